// Animation: the base of the tween-driven ambient loops of the scenery (a fan turning, an object
// bobbing, a clue blinking out a puzzle's answer). The loop is built once, when the object first
// becomes active, as a paused sequence in `seq`; every activation restarts it (subject to its
// flags) and every deactivation rewinds it and silences its players.
//
// A loop class names its build operation after itself: the class Ball builds in BallAnim, declared
// beside the class with ESCAPE_ANIMATION_BUILDER(Ball, Ball). A class without a builder (the base
// itself) builds nothing. A builder usually just describes its steps and hands them to Compose:
//
//   void Ball::BallAnim() {
//     Compose({MoveBy(Tr(0), 0, 40, 2, LIN)}, -1, engine::LoopType::Yoyo);
//   }
//
// The named loops of the base (Fan ... Light) are data rows (ambient_loops.cpp); a scene object of
// the base class picks one in `baseLoop`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/data/type_registry.h"
#include "engine/fx/particle_system.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/animations/ambient_loop_control.h"
#include "game/animations/ambient_replay.h"
#include "game/animations/timeline.h"
#include "game/animations/timeline_host.h"

class TimelineRun;

// Several way-point lists for a loop with more than one path.
struct PathArray {
  std::vector<engine::Vec3> path;

  template <class V>
  void Fields(V& v) {
    v("path", path);
  }
};

// The base library, in the order the scene editor lists it.
// clang-format off
#define ESCAPE_AMBIENT_LOOPS(X) X(Fan) X(Sleep) X(Steam) X(Toilet) X(Owl) X(Mochi) X(Light)
// clang-format on

class Animation : public engine::Component, public AmbientReplay, public AmbientLoopControl, public TimelineHost {
 public:
  std::string playAnimName;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::GameObject>> transforms;
  std::vector<engine::Vec3> startPositions;
  std::vector<engine::Vec3> startScales;
  std::vector<engine::Vec3> path;
  std::vector<PathArray> pathArrays;
  float pathDuration = 0;
  std::vector<engine::Ref<engine::AudioSource>> ses;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  int needFlagID = 0;
  int removeFlagID = 0;
  engine::Ref<engine::GameObject> refObj;
  // The named loop of the base built at creation when the class has no builder of its own.
  std::string baseLoop;
  engine::Sequence seq;

  ~Animation() override;

  // One player on "_SE" per clip of `audios`, once: nothing when `ses` already has players.
  void ReadySE();
  // (Re)starts the loop when its flags allow it; also what a touch target calls after an item use.
  void Play() override;

#define ESCAPE_DECLARE_LOOP(Name) void Name();
  ESCAPE_AMBIENT_LOOPS(ESCAPE_DECLARE_LOOP)
#undef ESCAPE_DECLARE_LOOP

  // The answer of the puzzle on `refObj` that a clue loop spells out; empty when it has none.
  std::string RefAnswer() const;
  // For the linter: builds the loop without making it (no sequence, nothing played) and returns
  // what it addresses that the lists lack, and the answer characters it cannot show.
  std::vector<std::string> Problems();
  // The lists the loop's steps address.
  engine::Component& HostComponent() override { return *this; }
  timeline::Lists HostLists() const override;
  // A loop never completes.
  void CompleteTimeline() override {}

  // What an answer animation that takes the loop over asks of it.
  void StopLoop() override { seq.Kill(); }
  engine::Image* FirstLoopImage() const override { return images.empty() ? nullptr : images[0].Get(); }

  // What the animations ask of the puzzles above them, filled in game/wiring.cpp.
  struct Links {
    // The `answer` of the puzzle on `object`; null when it carries none.
    const std::string* (*answerOf)(const engine::GameObject& object) = nullptr;
  };
  static Links& links();

  template <class V>
  void Fields(V& v) {
    v("playAnimName", playAnimName);
    v("images", images);
    v("transforms", transforms);
    v("startPositions", startPositions);
    v("startScales", startScales);
    v("path", path);
    v("pathArrays", pathArrays);
    v("pathDuration", pathDuration);
    // Not `ses`: ReadySE makes the players, and a copy of the view (the hint dialog's, the clue
    // camera's) must make its own rather than share the original's.
    v("audios", audios);
    v("particles", particles);
    v("needFlagID", needFlagID);
    v("removeFlagID", removeFlagID);
    v("refObj", refObj);
    v("baseLoop", baseLoop);
    v.Method("Play", &Animation::Play);
#define ESCAPE_BIND_LOOP(Name) v.Method(#Name, &Animation::Name);
    ESCAPE_AMBIENT_LOOPS(ESCAPE_BIND_LOOP)
#undef ESCAPE_BIND_LOOP
  }

 protected:
  void Awake() override;
  void OnEnable() override { Play(); }
  void OnDisable() override;

  // Makes `seq` from `steps`: a sequence linked to this object, paused, played `loops` times
  // (-1: forever). Replaces a loop built before. The steps address this component's lists.
  void Compose(timeline::Steps steps, int loops = -1, engine::LoopType type = engine::LoopType::Restart);
  // The same for a whole timeline: its atStart moments run at once, its steps make the loop.
  void Compose(std::unique_ptr<timeline::Timeline> timeline, int loops, engine::LoopType type);
  // The digits of the answer for a loop that picks `list[D]` from a list of `size` entries: a
  // character that is not a digit, or a digit past the end, is left out and logged once.
  std::vector<int> Digits(const char* list, size_t size);
  // A problem of the scene data, logged once (or, while the linter builds, handed to it).
  void ReportOnce(const std::string& problem);
  // True while the linter builds the loop: a builder that plays at once must not.
  bool Linting() const { return dryRun_ != nullptr; }

 private:
  void Build();
  void BuildNamed(std::string_view name);

  std::unique_ptr<timeline::Timeline> built_;
  std::shared_ptr<TimelineRun> run_;
  std::vector<std::string> reported_;
  // While the linter builds: problems are collected here instead of logged.
  std::vector<std::string>* dryRun_ = nullptr;
};

// The build operations of the loop classes, by the name the dispatch computes ("BallAnim").
class AnimationBuilders {
 public:
  // Runs the builder on `component` when it is of the builder's class; false when it is not.
  using Builder = bool (*)(engine::Component& component);
  static bool Add(std::string name, Builder builder);
  // Runs the builder named `name` on the first component of `object` that has one; false when none.
  static bool Invoke(engine::GameObject& object, std::string_view name);
  static bool Has(std::string_view name);
};

// Registers Type::ShortAnim as the builder of the class named ShortName; the method must exist.
#define ESCAPE_ANIMATION_BUILDER(Type, ShortName)                              \
  static const bool ESCAPE_CONCAT(escapeAnimationBuilder_, __LINE__) =         \
      ::AnimationBuilders::Add(#ShortName "Anim", [](::engine::Component& c) { \
        auto* self = dynamic_cast<Type*>(&c);                                  \
        if (self) self->ShortName##Anim();                                     \
        return self != nullptr;                                                \
      })
