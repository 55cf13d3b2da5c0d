/*
 * Builds a component's timeline, turns it into a sequence and decides when that may play. Awake
 * readies the sound players and calls Build, which tries the builders registered for the class and
 * then the named baseLoop; either way Compose leaves the sequence paused, and Play or a loop that
 * starts at once sets it going. Problems repeats the build as a dry run: while dryRun_ is set,
 * reports go to a list and Compose stops before it touches the sequence.
 */
#include "game/animations/animation.h"

#include <algorithm>
#include <map>

#include "engine/core/problem.h"
#include "game/animations/ambient_loops.h"
#include "game/animations/answer_digits.h"
#include "game/animations/timeline_run.h"
#include "game/animations/touch_animation.h"
#include "game/rooms/scenery_flags.h"
#include "game/shared/sound_players.h"

ESCAPE_REGISTER_COMPONENT(Animation);

namespace {

// A function-local static exists by the first Add, even one made during static initialisation of
// another source file. Names may repeat, hence the multimap, and std::less<> allows lookup by
// string_view without building a string.
std::multimap<std::string, AnimationBuilders::Builder, std::less<>>& Builders() {
  static std::multimap<std::string, AnimationBuilders::Builder, std::less<>> table;
  return table;
}

// "BeachHouse.Crab" -> "Crab": the dispatch goes by the class name without its stage.
std::string_view ShortName(std::string_view type) {
  const size_t dot = type.rfind('.');
  return dot == std::string_view::npos ? type : type.substr(dot + 1);
}

}  // namespace

bool AnimationBuilders::Add(std::string name, Builder builder) {
  Builders().emplace(std::move(name), builder);
  return true;
}

bool AnimationBuilders::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

// Offers each component to every builder of that name until one returns true; false means that no
// builder has the name or none took a component.
bool AnimationBuilders::Invoke(engine::GameObject& object, std::string_view name) {
  auto [from, to] = Builders().equal_range(name);
  if (from == to) return false;
  for (const auto& component : object.components())
    for (auto it = from; it != to; ++it)
      if (it->second(*component)) return true;
  return false;
}

Animation::Links& Animation::links() {
  static Links links;
  return links;
}

Animation::~Animation() = default;

// The lists are passed as pointers into this component, so the result must not outlive it.
timeline::Lists Animation::HostLists() const {
  return {.images = &images,
          .transforms = &transforms,
          .ses = &ses,
          .audios = &audios,
          .particles = &particles,
          .path = &path,
          .pathDuration = pathDuration};
}

// A missing refObj, an answerOf link that is not set and an object without an answer all give an
// empty string.
std::string Animation::RefAnswer() const {
  const engine::GameObject* object = refObj.Get();
  const std::string* answer = object && links().answerOf ? links().answerOf(*object) : nullptr;
  return answer ? *answer : std::string();
}

void Animation::ReadySE() {
  // Players already assigned are kept. Otherwise one is added per clip in the same order, so
  // ses[i] belongs to audios[i].
  if (!ses.empty()) return;
  for (const auto& clip : audios) ses.push_back(SoundPlayers::AddRuntime(*this, clip));
}

void Animation::Awake() {
  // Comes before Build because the composed steps address the players by their index in ses.
  ReadySE();
  Build();
}

void Animation::Build() {
  // A type "BeachHouse.Crab" looks up "CrabAnim".
  playAnimName = std::string(ShortName(TypeName())) + "Anim";
  // The base looks for "AnimationAnim", which no class builds: only the named loops are left.
  AnimationBuilders::Invoke(*gameObject(), playAnimName);
  // Compose fills built_, so a class builder that composed something takes precedence over
  // baseLoop.
  if (!baseLoop.empty() && !built_) BuildNamed(baseLoop);
}

void Animation::ReportOnce(const std::string& problem) {
  // Dry-run problems are not entered in reported_, so a later real build can still report them.
  if (dryRun_) {
    dryRun_->push_back(problem);
    return;
  }
  if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
  reported_.push_back(problem);
  engine::ReportProblem(*this, problem);
}

std::vector<int> Animation::Digits(const char* list, size_t size) {
  std::vector<std::string> problems;
  std::vector<int> digits = AnswerDigits::Read(RefAnswer(), list, size, &problems);
  for (const std::string& p : problems) ReportOnce(playAnimName + ": " + p + "; it is skipped");
  return digits;
}

std::vector<std::string> Animation::Problems() {
  std::vector<std::string> problems;
  // Setting the live timeline aside lets the trial build start with an empty built_, as in Awake.
  // Moving the unique_ptr keeps the timeline at the address that run_ was given.
  std::unique_ptr<timeline::Timeline> kept = std::move(built_);
  dryRun_ = &problems;
  Build();
  // It points at a local list, so it must be cleared before returning.
  dryRun_ = nullptr;
  if (built_) {
    // Timelines composed from a plain step list have an empty name; the class's animation name
    // stands in for it.
    const std::string what = *built_->name ? built_->name : playAnimName;
    for (std::string& missing : timeline::MissingEntries(*built_, HostLists()))
      problems.push_back(what + ": " + missing);
  }
  built_ = std::move(kept);
  return problems;
}

void Animation::BuildNamed(std::string_view name) {
  std::optional<ambient_loops::Built> loop = ambient_loops::Build(name, RefAnswer());
  if (!loop) {
    ReportOnce("baseLoop \"" + std::string(name) + "\" is no loop of the base; nothing plays");
    return;
  }
  Compose(std::move(loop->timeline), loop->loops, engine::LoopType::Restart);
  // In a dry run Compose made no new sequence, so seq is still the live one and must not be
  // started.
  if (loop->startAtOnce && !dryRun_) seq.Play();
}

#define ESCAPE_DEFINE_LOOP(Name) \
  void Animation::Name() { BuildNamed(#Name); }
// Each entry's name is also the table key, so one without a matching row ends in BuildNamed's
// report.
ESCAPE_AMBIENT_LOOPS(ESCAPE_DEFINE_LOOP)
#undef ESCAPE_DEFINE_LOOP

void Animation::Compose(timeline::Steps steps, int loops, engine::LoopType type) {
  auto timeline = std::make_unique<timeline::Timeline>(timeline::Timeline{.name = "", .steps = std::move(steps)});
  Compose(std::move(timeline), loops, type);
}

void Animation::Compose(std::unique_ptr<timeline::Timeline> timeline, int loops, engine::LoopType type) {
  built_ = std::move(timeline);
  if (dryRun_) return;
  // The old sequence is killed before its successor is composed, so that two never drive the same
  // objects.
  seq.Kill();
  run_ = std::make_shared<TimelineRun>(*this, *built_);
  seq = engine::Sequence::Create();
  seq.SetLink(gameObject()->handle());
  run_->Compose(seq);  // runs the atStart moments first
  // A loop that takes no time would repeat without end inside one frame.
  if (loops < 0 && seq.Duration(false) <= 0) {
    ReportOnce("the loop takes no time; it plays once");
    loops = 1;
  }
  seq.SetLoops(loops, type);
  seq.Pause();
}

void Animation::Play() {
  engine::GameObject* root = gameObject()->root();
  const std::string& rootName = root ? root->name : gameObject()->name;
  // Comes before the hint and flag checks, so those cannot hold back an animation on the title.
  if (rootName == "TitleCanvas") seq.Restart();
  // Loops made for the hint dialog play only in its copy of a view.
  if (playAnimName.find("Hint") != std::string::npos && rootName != "Hint") return;
  for (auto& ref : particles)
    if (engine::ParticleSystem* emitter = ref.Get()) {
      // Emitters are cleared ahead of the flag checks, so old particles vanish even if the loop
      // then does not start.
      emitter->Stop(true);
      emitter->Clear(true);
    }
  // A needFlagID of 0 means no condition. With both flags in use, the loop restarts only while the
  // needed one is set and the removing one is not.
  if (needFlagID != 0 && !SceneryFlags::IsSet(needFlagID)) return;
  if (!SceneryFlags::IsSet(removeFlagID)) seq.Restart();
}

void Animation::OnDisable() {
  seq.Rewind();
  for (auto& ref : ses)
    if (engine::AudioSource* player = ref.Get()) {
      player->Stop();
      // A loop can be cut off in the middle of a volume fade, as in the Toilet row, and would
      // leave the player quiet for its next use.
      player->volume = 1;
    }
}
