// The ambient loops, the particle clues and the lifts: the list entries each addresses, and the
// answers a clue spells out (a character that is not a digit, or a digit past the end of the list
// it picks from, would be skipped while the game runs).
#include <set>

#include "engine/ui/canvas_group.h"
#include "game/animations/animation.h"
#include "game/animations/answer_digits.h"
#include "game/animations/lift.h"
#include "game/animations/particle_animation.h"
#include "game/debug/lint_report.h"
#include "game/puzzles/answer.h"

namespace {

// "images[3] is missing" -> "images", "canvasGroup is missing" -> "canvasGroup": the field a
// problem belongs to, or none.
std::string ListOf(const std::string& problem) {
  const size_t colon = problem.find(": ");
  const std::string rest = colon == std::string::npos ? problem : problem.substr(colon + 2);
  const size_t bracket = rest.find('['), space = rest.find(' ');
  if (bracket < space) return rest.substr(0, bracket);
  // "canvasGroup is missing": a field that holds one entry.
  if (space != std::string::npos && rest.compare(space, 11, " is missing") == 0) return rest.substr(0, space);
  return "";
}

void CheckLoop(LintReport& report, Animation& loop) {
  for (const std::string& problem : loop.Problems()) report.Add(loop.gameObject(), &loop, ListOf(problem), problem);
}

// What each clue routine picks from its lists, for an answer of these digits.
void CheckClue(LintReport& report, ParticleAnimation& clue) {
  const std::string& name = clue.playAnimName;
  if (name.empty()) return;
  static const std::set<std::string> routines{"Star", "Steam", "Smoke", "WhaleParticle"};
  if (!routines.count(name)) {
    report.Add(clue.gameObject(), &clue, "playAnimName",
               "\"" + name + "\" names no routine (Star, Steam, Smoke, WhaleParticle)");
    return;
  }
  const Answer* puzzle = clue.refObj ? clue.refObj->GetComponent<Answer>() : nullptr;
  if (!puzzle) {
    report.Add(clue.gameObject(), &clue, "refObj",
               name + " spells out the answer of a puzzle on refObj, and " +
                   (clue.refObj ? "it carries none" : "none is set"));
    return;
  }
  std::vector<std::string> problems;
  const std::vector<int> digits =
      name == "Star" ? AnswerDigits::Read(puzzle->answer, "particles", clue.particles.size(), &problems)
                     : AnswerDigits::Read(puzzle->answer, &problems);
  for (const std::string& p : problems) report.Add(clue.gameObject(), &clue, "refObj", name + ": " + p);

  size_t particles = 0, sounds = 0;
  if (name == "Steam") particles = 3, sounds = 1;
  if (name == "WhaleParticle") particles = 1;
  if (name == "Smoke")
    for (int d : digits)
      if (d <= 1) particles = std::max(particles, size_t(d) + 1), sounds = 1;
  if (name == "Star")
    for (int d : digits) particles = std::max(particles, size_t(d) + 1);
  for (size_t i = 0; i < particles; ++i)
    if (i >= clue.particles.size() || !clue.particles[i])
      report.Add(clue.gameObject(), &clue, "particles", name + ": particles[" + std::to_string(i) + "] is missing");
  for (size_t i = 0; i < sounds; ++i)
    if (i >= clue.ses.size() || !clue.ses[i])
      report.Add(clue.gameObject(), &clue, "ses", name + ": ses[" + std::to_string(i) + "] is missing");
}

void CheckLift(LintReport& report, Lift& lift) {
  for (size_t i = 0; i < lift.liftArray.size(); ++i) {
    const Lift::LiftArray& layer = lift.liftArray[i];
    const std::string at = "liftArray[" + std::to_string(i) + "]";
    if (!layer.image) report.Add(lift.gameObject(), &lift, "liftArray", at + ".image is missing");
    else if (!layer.image->gameObject()->GetComponent<engine::CanvasGroup>())
      report.Add(lift.gameObject(), &lift, "liftArray",
                 at + ".image " + layer.image->gameObject()->Path() + " has no CanvasGroup to fade");
    for (size_t j = 0; j < layer.enableTouches.size(); ++j)
      if (!layer.enableTouches[j])
        report.Add(lift.gameObject(), &lift, "liftArray", at + ".enableTouches[" + std::to_string(j) + "] is missing");
  }
}

}  // namespace

namespace stage_lint {

void CheckAmbient(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject&, engine::Component& component) {
    if (auto* loop = dynamic_cast<Animation*>(&component)) CheckLoop(report, *loop);
    if (auto* clue = dynamic_cast<ParticleAnimation*>(&component)) CheckClue(report, *clue);
    if (auto* lift = dynamic_cast<Lift*>(&component)) CheckLift(report, *lift);
  });
}

}  // namespace stage_lint
