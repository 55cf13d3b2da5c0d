// GuideManager: the illustrated guide of the gestures (tap, use an item, look at an item close-up,
// ask for a hint, swipe to turn), shown over the stage when the title started a new game, and again
// from the side menu. Each lesson has a looping hand; the scene's pages restart it when shown. The
// item lessons put a sample item into an empty box; it is shown in a slot but never owned, so it
// cannot reach the save file, and it is taken out when the lesson is left.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/tween.h"
#include "game/shared/item.h"

class GuideManager : public engine::Component, public engine::SingleInstance<GuideManager> {
 public:
  static constexpr const char* CLEAR_NAME = "Clear";

  engine::Ref<engine::GameObject> guide;
  engine::Ref<engine::GameObject> clear;
  engine::Ref<engine::GameObject> openingAnim;
  engine::Ref<engine::GameObject> tapHand;
  engine::Ref<engine::GameObject> useItemHand;
  engine::Ref<engine::GameObject> zoomItemHand;
  engine::Ref<engine::GameObject> swipeHand;
  engine::Ref<engine::GameObject> hintHand;
  Item item;
  engine::Ref<engine::GameObject> sideMenu;

  template <class V>
  void Fields(V& v) {
    v("guide", guide);
    v("openingAnim", openingAnim);
    v("tapHand", tapHand);
    v("useItemHand", useItemHand);
    v("zoomItemHand", zoomItemHand);
    v("swipeHand", swipeHand);
    v("hintHand", hintHand);
    v("item", item);
    v("sideMenu", sideMenu);
    v.Method("PlayTapGuideAnim", &GuideManager::PlayTapGuideAnim);
    v.Method("PlayUseItemGuideAnim", &GuideManager::PlayUseItemGuideAnim);
    v.Method("PlayZoomItemGuideAnim", &GuideManager::PlayZoomItemGuideAnim);
    v.Method("PlayUseHintGuideAnim", &GuideManager::PlayUseHintGuideAnim);
    v.Method("PlaySwipeGuideAnim", &GuideManager::PlaySwipeGuideAnim);
    v.Method("GetSampleItem", &GuideManager::GetSampleItem);
    v.Method("RemoveSampleItem", &GuideManager::RemoveSampleItem);
    v.Method("ShowGuide", &GuideManager::ShowGuide);
    v.Method("OpenSideMenu", &GuideManager::OpenSideMenu);
    v.Method("CloseGuide", &GuideManager::CloseGuide);
  }

  // One lesson plays at a time, from its start; the others stand still with their pages hidden.
  void PlayTapGuideAnim() { PlayOnly(tapGuideAnim_); }
  void PlayUseItemGuideAnim() { PlayOnly(useItemGuideAnim_); }
  void PlayZoomItemGuideAnim() { PlayOnly(zoomItemGuideAnim_); }
  void PlayUseHintGuideAnim() { PlayOnly(useHintGuideAnim_); }
  void PlaySwipeGuideAnim() { PlayOnly(swipeGuideAnim_); }
  // Only into an empty box: a slot showing the sample item, uncovered, that nobody owns.
  void GetSampleItem();
  void RemoveSampleItem();
  // The side menu's guide button: the menu gives way to the guide and comes back when it closes.
  void ShowGuide();
  void OpenSideMenu();
  // The guide's close and skip controls (and the back key): the guide goes, its pages start from the
  // first lesson next time, a sample item is taken out, and the side menu returns if it opened it.
  void CloseGuide();
  bool IsShown() const;

  // Whether the title started a new game (the title sits above this layer; wiring fills it in).
  struct Links {
    bool (*newGame)() = nullptr;
  };
  static Links& links();

 protected:
  void Awake() override { ClaimInstance(this); }
  void Start() override;

 private:
  void BuildAnimations();
  void PlayOnly(engine::Sequence& lesson);
  // A hidden guide animates nothing: a loop left playing would keep a window redrawing every frame.
  void PauseLessons();

  engine::Sequence tapGuideAnim_;
  engine::Sequence useItemGuideAnim_;
  engine::Sequence zoomItemGuideAnim_;
  engine::Sequence useHintGuideAnim_;
  engine::Sequence swipeGuideAnim_;
  bool removeSampleItem_ = false;
  bool sideMenuOpen_ = false;
};
