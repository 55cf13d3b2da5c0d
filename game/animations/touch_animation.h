// TouchAnimation: the short scripted animation a touch target plays before its effect is applied
// (an item brought to the object and used on it), and the base of every item-use animation.
//
// The completion convention of every animation component of the game: the caller starts the
// animation, then stores its callback in onComplete (replacing what was there); the animation
// ends no earlier than the next frame and calls onComplete exactly once at its end (the field is
// not cleared). The animation never blocks input itself: the caller raises the input-blocking
// panel before the start and lowers it from the callback.
//
// Play() is what a touch target starts; the base does nothing and each item-use subclass plays its
// own timeline. The named animations of the base (Set ... Sake) are scene-bound entry points that
// follow the same convention. Their timelines are data (timeline.h, touch_animation_library.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/fx/particle_system.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/timeline.h"
#include "game/animations/timeline_host.h"
#include "game/rooms/door.h"

// The base library, in the order the scene editor lists it. Scene data binds these by name, so
// "Pazzle" keeps its spelling.
// The formatter does not settle on one layout for a list macro.
// clang-format off
#define ESCAPE_TOUCH_ANIMATIONS(X)                                                                   \
  X(Set) X(Simple) X(Scoop) X(Cocoa) X(Carrot) X(Ax) X(Wrench) X(Cheese) X(MagicHand) X(Screwdriver) \
  X(Cloth) X(Butterknife) X(Scissors) X(Pazzle) X(BathHandle) X(Mouse) X(Katana) X(Hammer) X(Key)   \
  X(Koto) X(Chopsticks) X(Coin) X(Hook) X(Tongs) X(Controller) X(Match) X(Fish) X(Rod) X(Sake)
// clang-format on

class TouchAnimation : public engine::Component, public TimelineHost {
 public:
  using OnCompleteDelegate = std::function<void()>;

  OnCompleteDelegate onComplete;
  bool itemDialogAnim = false;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::GameObject>> transforms;
  std::vector<engine::Vec3> path;
  float pathDuration = 0;
  std::vector<engine::Ref<engine::AudioSource>> ses;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  std::vector<engine::Ref<Door>> doors;
  std::vector<engine::Ref<engine::GameObject>> objects;
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups2;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  std::vector<engine::Ref<engine::ParticleSystem>> particleRenderers;
  bool disableBackAfterAnim = false;
  engine::Ref<engine::AudioSource> setItemSound;
  engine::Ref<engine::AudioSource> useItemSound;
  engine::Ref<engine::GameObject> itemDialogCloseButton;

  // Creates one player on "_SE" per clip of `audios`, once: nothing when `ses` already has players.
  void ReadySE();
  // Starts this kind's animation; the base has none.
  virtual void Play() {
    if (const timeline::Timeline* own = PlayedTimeline()) PlayTimeline(*own);
  }
  // The timeline Play runs: null for the base, whose named animations the scene binds directly.
  const timeline::Timeline* PlayedTimeline() const override { return nullptr; }
  // The entries `timeline` addresses that this component lacks ("images[3] is missing", "objects[0]
  // has no CanvasGroup"), for the linter; both branches of a condition count. Empty when all exist.
  virtual std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const;

#define ESCAPE_DECLARE_NAMED(Name) void Name();
  ESCAPE_TOUCH_ANIMATIONS(ESCAPE_DECLARE_NAMED)
#undef ESCAPE_DECLARE_NAMED

  // Flag-driven visibility must not undo the animation's fades while it runs.
  void DisableSupplementsManager();
  void EnableSupplementsManager();
  // Every image white and transparent, every group of canvasGroups transparent: ready for a replay.
  void InvisibleAnimImage();

  // Plays `timeline` on this component's lists (what Play and the named animations do).
  void PlayTimeline(const timeline::Timeline& timeline);
  // The timeline of a named animation of the base ("Simple"), or null.
  static const timeline::Timeline* Named(std::string_view name);

  engine::Component& HostComponent() override { return *this; }
  timeline::Lists HostLists() const override;
  void CompleteTimeline() override;

  template <class V>
  void Fields(V& v) {
    v("itemDialogAnim", itemDialogAnim);
    v("images", images);
    v("transforms", transforms);
    v("path", path);
    v("pathDuration", pathDuration);
    v("ses", ses);
    v("audios", audios);
    v("doors", doors);
    v("objects", objects);
    v("canvasGroups", canvasGroups);
    v("particles", particles);
    v("particleRenderers", particleRenderers);
    v("disableBackAfterAnim", disableBackAfterAnim);
#define ESCAPE_BIND_NAMED(Name) v.Method(#Name, &TouchAnimation::Name);
    ESCAPE_TOUCH_ANIMATIONS(ESCAPE_BIND_NAMED)
#undef ESCAPE_BIND_NAMED
  }

 protected:
  void Start() override;

 private:
  friend class TimelineRun;
  // Waits for the next fixed step, then tests once per fixed step whether `player` still plays;
  // the first time it does not (a missing player counts as silent), calls `callback` and ends.
  static engine::Routine Checking(engine::Ref<engine::AudioSource> player, std::function<void()> callback);
};
