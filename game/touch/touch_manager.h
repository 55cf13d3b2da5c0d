// TouchManager: a touch target, anything the player can tap in a view. Its authored fields say what
// the tap needs (a flag, a selected item) and what it does (a flag, an item, a door, a move), and
// whether an animation plays first; OnClickObj decides, in a fixed order. Touchability follows the
// flags every frame: the target's image receives taps once needFlagID is set and stops once
// removeFlagID is (enableFlagID, when set, becomes removeFlagID at the first frame, so a target
// that sets a flag goes quiet after it). Nothing here hides the target; its image is a hit area,
// invisible unless the author overlay (DebugTouch) is on.
//
// From the start of an animation to the end of its completion handler the input-blocking panel is
// up; the paths without animation do not block input.
#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/animations/cloud_animation.h"
#include "game/animations/touch_animation.h"
#include "game/shared/item.h"

namespace engine {
class Image;
}

class TouchManager : public engine::Component {
 public:
  static constexpr const char* GAME_CANVAS = "CanvasGame";
  static constexpr const char* DEBUG_TEXT = "DebugText";

  bool invalid = false;
  int enableFlagID = 0;
  int needFlagID = 0;
  int removeFlagID = 0;
  Item::Name useItemName = Item::Name::None;
  std::shared_ptr<Item> useItem;
  bool remainItemAfterUse = false;
  Item::Name getItemName = Item::Name::None;
  std::shared_ptr<Item> getItem;
  engine::Ref<engine::AudioSource> correctSound;
  engine::Ref<engine::AudioSource> getItemSound;
  engine::Ref<engine::AudioSource> changeSound;
  engine::Ref<engine::GameObject> warpID;
  engine::Ref<TouchAnimation> touchAnimation;
  engine::Ref<CloudAnimation> cloudAnimation;
  bool goBack = false;
  engine::Ref<engine::GameObject> openTouch;
  // The label of the author overlay, from the packaged asset "DebugText"; kept outside the scene.
  std::shared_ptr<engine::GameObject> debugTextTemplate;

  // The overlay's frame picture; the debug panel hands it over when it starts.
  static inline std::shared_ptr<engine::Sprite> debugTouchSprite;

  void OnClickObj();
  void Move();
  void Appear();
  void Disappear();
  // The author overlay of this target (blue: waiting for its need-flag; red: touchable, with the
  // flag it waits to set; invisible otherwise). With the overlay off, an invisible hit area.
  void DebugTouch();

  template <class V>
  void Fields(V& v) {
    v("invalid", invalid);
    v("enableFlagID", enableFlagID);
    v("needFlagID", needFlagID);
    v("removeFlagID", removeFlagID);
    v("useItemName", useItemName);
    v("remainItemAfterUse", remainItemAfterUse);
    v("getItemName", getItemName);
    v("warpID", warpID);
    v("goBack", goBack);
    v("openTouch", openTouch);
    v.Method("OnClickObj", &TouchManager::OnClickObj);
    v.Method("Move", &TouchManager::Move);
    v.Method("DebugTouch", &TouchManager::DebugTouch);
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Image* HitArea() const;
  void LogTap() const;
  // The effect of an item use after its animation, and of a plain animation.
  void OnItemUseComplete();
  void OnPlainComplete();
  // Gives getItem: into the box, the close-up shows it (from its new slot).
  void GiveItem(bool resetDialog);
  void OpenDoor();
  void RefreshViewBelow();
  void PlayParentLoop();
  void PlaceLabel(const std::string& text, const engine::Vec3* at);

  engine::Ref<engine::GameObject> debugLabel_;
};
