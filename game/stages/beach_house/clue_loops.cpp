/*
 * Builds the three clue loops from the puzzle's answer. Each builder walks the digits that Digits
 * returns, appends one group of steps per digit and hands the whole list to Compose, so the answer
 * is read when the loop is built, not in each round.
 */
#include "game/stages/beach_house/clue_loops.h"

#include "engine/time/tween_manager.h"
#include "game/animations/answer_digits.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::SeaOtter, "BeachHouse.SeaOtter");
ESCAPE_ANIMATION_BUILDER(BeachHouse::SeaOtter, SeaOtter);
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::Shell, "BeachHouse.Shell");
ESCAPE_ANIMATION_BUILDER(BeachHouse::Shell, Shell);
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::Whale, "BeachHouse.Whale");
ESCAPE_ANIMATION_BUILDER(BeachHouse::Whale, Whale);

namespace BeachHouse {

using namespace timeline;

namespace {

void Append(Steps& to, std::initializer_list<Step> steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// The speed is a template argument because a step takes a plain function, which cannot carry a
// value of its own.
template <int SPEED>
void SpoutSpeed(TimelineRun& run, engine::Sequence*) {
  if (engine::GameObject* spout = run.ObjectAt(Particles(0)))
    if (auto* emitter = spout->GetComponent<engine::ParticleSystem>()) emitter->startSpeed = SPEED;
}

// The fade of the digit before ends at the very moment the next digit starts: killed here, it
// cannot write its last 0 over this 1 later in the same frame.
void FullVolume(TimelineRun& run, engine::Sequence*) {
  if (engine::AudioSource* blow = run.SoundAt(0)) {
    engine::TweenManager::Main().KillByTarget(blow->handle());
    blow->volume = 1;
  }
}

const std::string& NameOrEmpty(const engine::GameObject* object) {
  // A static string, so that the reference returned for a null object stays valid after the call.
  static const std::string NONE;
  return object ? object->name : NONE;
}

}  // namespace

void SeaOtter::SeaOtterAnim() {
  Steps steps = {Wait(1)};
  for (int n : Digits("", AnswerDigits::NO_LIST)) {
    // The count runs from 0 to n, so a 0 still shows as one flash; a 2 gives three, 0.9 s in all.
    for (int flash = 0; flash <= n; ++flash) Append(steps, {Se(0), FadeIn(Img(0), 0.15f), FadeOut(Img(0), 0.15f)});
    steps.push_back(Wait(0.7f));
  }
  steps.push_back(Wait(1));
  Compose(std::move(steps));
}

void Shell::ShellAnim() {
  auto timeline = std::make_unique<Timeline>(
      Timeline{.name = "",
               .steps = {Wait(1)},
               .atStart = {SetColor(Img(0), engine::Color::White()), SetColor(Img(1), engine::Color::White())}});
  Steps& steps = timeline->steps;
  for (int d : Digits("images", images.size())) {
    // Digit d needs images[d + 2]: with four pictures a 1 opens images[3], while a 2 would need
    // images[4] and is left out.
    if (size_t(d) + 2 >= images.size()) {
      ReportOnce(playAnimName + ": digit " + std::to_string(d) + " opens the shell images[" + std::to_string(d + 2) +
                 "], and images holds " + std::to_string(images.size()) + "; it is skipped");
      continue;
    }
    const Target closed = Img(d), open = Img(d + 2);
    Append(steps, {Se(0), FadeOut(closed, 0.8f), With(FadeIn(open, 0.8f)), Wait(0.6f), FadeIn(closed, 0.8f),
                   With(FadeOut(open, 0.8f)), Wait(0.2f)});
  }
  steps.push_back(Wait(1));
  // The reference steps points into the timeline given away here, so every step has to be added
  // before this call.
  Compose(std::move(timeline), -1, engine::LoopType::Restart);
}

void Whale::WhaleAnim() {
  if (engine::ParticleSystem* spout = particles.empty() ? nullptr : particles[0].Get()) {
    const engine::GameObject* parent = gameObject()->parent();
    const std::string& above = NameOrEmpty(parent ? parent->parent() : nullptr);
    // The root's name is tested first and wins over the grandparent's; under any other names the
    // spout keeps its gravity.
    if (NameOrEmpty(gameObject()->root()) == "SideMenu") spout->gravityModifier = ALBUM_GRAVITY;
    else if (above == "HintImage") spout->gravityModifier = HINT_GRAVITY;
    else if (above == "HintUpImage") spout->gravityModifier = HINT_UP_GRAVITY;
  }
  Steps steps = {Wait(1.1f)};
  for (int d : Digits("", AnswerDigits::NO_LIST)) {
    steps.push_back(DoOn(SeAt(0), FullVolume, "the blow at full volume"));
    // A digit above 2 adds no speed step, so it blows at the last speed set: in 25 the 5 goes out
    // at 4.
    if (d == 0) steps.push_back(DoOn(Particles(0), SpoutSpeed<11>, "the spout's speed"));
    if (d == 1) steps.push_back(DoOn(Particles(0), SpoutSpeed<8>, "the spout's speed"));
    if (d == 2) steps.push_back(DoOn(Particles(0), SpoutSpeed<4>, "the spout's speed"));
    // The fade started through Call runs beside the last wait, not before it, so a digit takes 4
    // s, not 6.
    Append(steps, {Se(0), PlayEmitter(Particles(0)), Wait(2), Call({VolumeTo(SeAt(0), 0, 2)}), Wait(2)});
  }
  steps.push_back(Wait(1));
  Compose(std::move(steps));
}

}  // namespace BeachHouse
