// AnswerAnimation: what a solved puzzle plays before its reward (a door opening, the puzzle fading
// away, a picture fading in). The check prepares the sounds (ReadySE), starts Play, and then sets
// onComplete; the animation calls onComplete exactly once when it ends, and the reward follows the
// usual real-time pause. A member that never calls it (one that changes scene itself) leaves the
// input-blocking panel to the scene change.
//
// Members are scene components found on the puzzle's object; the base's Play plays nothing. Their
// timelines are data played by the touch animations' runner (timeline.h), the answer animation being
// its host. The base also offers six named animations (Door ... Kakeziku) that only scene bindings
// start (answer_animation_library.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/timeline_host.h"
#include "game/shared/scene_numbers.h"

class TimelineRun;
namespace engine {
class Sequence;
}

// The named animations of the base, in the order the scene editor lists them.
// clang-format off
#define ESCAPE_ANSWER_ANIMATIONS(X) X(Door) X(Clock) X(Fan) X(Boiler) X(Hokora) X(Kakeziku)
// clang-format on

// The six list fields both animation bases share, and the sound preparation they share.
struct AnswerAnimationLists {
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::AudioSource>> ses;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  std::vector<engine::Ref<engine::GameObject>> objects;
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;

  // One sound player per clip of `audios` on `owner`'s own object (players are added when there are
  // fewer), clip i on player i, not playing on creation, muted when the sound-effect setting is off.
  // Called again, it reuses the players and refreshes their mute state.
  void ReadySE(engine::Component& owner);
  timeline::Lists Lists() const;

  template <class V>
  void VisitLists(V& v) {
    v("images", images);
    v("ses", ses);
    v("audios", audios);
    v("objects", objects);
    v("canvasGroups", canvasGroups);
  }
};

class AnswerAnimation : public engine::Component, public AnswerAnimationLists, public TimelineHost {
 public:
  using OnCompleteDelegate = std::function<void()>;

  // The first wait of the stage members.
  static constexpr float MEMBER_LEAD_IN = 0.7f;
  static constexpr float CLEAR_FADE_TIME = 1.5f;
  static constexpr int CLEAR_SCENE = SceneNumber::CLEAR;

  OnCompleteDelegate onComplete;

  void ReadySE() { AnswerAnimationLists::ReadySE(*this); }
  // Starts the animation and returns at once: the member's timeline. The base has no animation of
  // its own: placed bare on a puzzle it says so once and completes on the next tween pass, so the
  // reward still comes.
  virtual void Play();

#define ESCAPE_DECLARE_NAMED(Name) void Name();
  ESCAPE_ANSWER_ANIMATIONS(ESCAPE_DECLARE_NAMED)
#undef ESCAPE_DECLARE_NAMED

  // The timeline of a named animation of the base ("Door"), or null.
  static const timeline::Timeline* Named(std::string_view name);
  // The entries `timeline` addresses that this component lacks, for the linter.
  virtual std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const;

  engine::Component& HostComponent() override { return *this; }
  timeline::Lists HostLists() const override { return Lists(); }
  void CompleteTimeline() override { Complete(); }

  // Moments the members' timelines share: the class name without its namespace to the debug log
  // (the timeline's name), and the fade to the clear scene that ends a stage.
  static void LogClassName(TimelineRun& run, engine::Sequence*);
  static void FadeToClear(TimelineRun& run, engine::Sequence*);

  template <class V>
  void Fields(V& v) {
    VisitLists(v);
#define ESCAPE_BIND_NAMED(Name) v.Method(#Name, &AnswerAnimation::Name);
    ESCAPE_ANSWER_ANIMATIONS(ESCAPE_BIND_NAMED)
#undef ESCAPE_BIND_NAMED
  }

 protected:
  // Calls onComplete once; a second call (a member ending twice) does nothing.
  void Complete();
  // Complete on the next tween pass: onComplete is set only after Play returns.
  void CompleteSoon();
  // Prepares the players (a named animation may start before any check did) and plays `timeline`.
  void PlayTimeline(const timeline::Timeline& timeline);
};
