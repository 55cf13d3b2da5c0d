// AnswerAnimation: what a solved puzzle plays before its reward (a door opening, the puzzle fading
// away, a picture fading in). The check prepares the sounds (ReadySE), starts Play, and then sets
// onComplete; the animation calls onComplete exactly once when it ends, and the reward follows the
// usual real-time pause. A member that never calls it (one that changes scene itself) leaves the
// input-blocking panel to the scene change.
//
// Members are scene components found on the puzzle's object; the base plays nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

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

  template <class V>
  void VisitLists(V& v) {
    v("images", images);
    v("ses", ses);
    v("audios", audios);
    v("objects", objects);
    v("canvasGroups", canvasGroups);
  }
};

class AnswerAnimation : public engine::Component, public AnswerAnimationLists {
 public:
  using OnCompleteDelegate = std::function<void()>;

  OnCompleteDelegate onComplete;

  void ReadySE() { AnswerAnimationLists::ReadySE(*this); }
  // Starts the animation and returns at once. The base has no animation of its own: placed bare on
  // a puzzle it says so once and completes on the next tween pass, so the reward still comes.
  virtual void Play();

  template <class V>
  void Fields(V& v) {
    VisitLists(v);
  }

 protected:
  // Calls onComplete once; a second call (a member ending twice) does nothing.
  void Complete();
  // Complete on the next tween pass: onComplete is set only after Play returns.
  void CompleteSoon();
};
