// DebugManager: the stage author's panel in the game scene. It shows where the player is (the view
// in front, the last flag of the unbroken run from flag 1, the need-flags of the puzzle in view),
// switches the four persisted debug behaviours, jumps to any progress point and puts any item into
// the box. F1 shows and hides the panel; it starts hidden, so a scene that carries it plays as
// usual until an author asks for it. A scene without a DebugManager never calls into it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/render/sprite.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

class DebugManager : public engine::Component, public engine::SingleInstance<DebugManager> {
 public:
  static constexpr float JUMP_FADE_TIME = 0.3f;

  std::vector<engine::Ref<engine::GameObject>> safeAreas;
  engine::Ref<engine::Text> backID;
  engine::Ref<engine::Text> flagID;
  engine::Ref<engine::Text> answerNeedFlagID;
  engine::Ref<engine::GameObject> debugSettingsButton;
  std::shared_ptr<engine::Sprite> debugTouchSprite;
  engine::Ref<engine::Checkbox> forceCorrectToggle;
  engine::Ref<engine::Checkbox> forceUseItemToggle;
  engine::Ref<engine::Checkbox> openAllHintsToggle;
  engine::Ref<engine::Checkbox> debugTouchToggle;
  engine::Ref<engine::InputField> inputEnableFlagID;
  engine::Ref<engine::Dropdown> inputGetItem;
  // What F1 shows and hides: the whole panel.
  engine::Ref<engine::GameObject> panel;

  template <class V>
  void Fields(V& v) {
    v("safeAreas", safeAreas);
    v("backID", backID);
    v("flagID", flagID);
    v("answerNeedFlagID", answerNeedFlagID);
    v("debugSettingsButton", debugSettingsButton);
    v("debugTouchSprite", debugTouchSprite);
    v("forceCorrectToggle", forceCorrectToggle);
    v("forceUseItemToggle", forceUseItemToggle);
    v("openAllHintsToggle", openAllHintsToggle);
    v("debugTouchToggle", debugTouchToggle);
    v("inputEnableFlagID", inputEnableFlagID);
    v("inputGetItem", inputGetItem);
    v("panel", panel);
    v.Method("ToggleForceCorrect", &DebugManager::ToggleForceCorrect);
    v.Method("ToggleForceUseItem", &DebugManager::ToggleForceUseItem);
    v.Method("ToggleOpenAllHints", &DebugManager::ToggleOpenAllHints);
    v.Method("ToggleDebugTouch", &DebugManager::ToggleDebugTouch);
    v.Method("ApplyEnableFlagID", &DebugManager::ApplyEnableFlagID);
    v.Method("GetItem", &DebugManager::GetItem);
    v.Method("TogglePanel", &DebugManager::TogglePanel);
  }

  void ToggleForceCorrect();
  void ToggleForceUseItem();
  void ToggleOpenAllHints();
  void ToggleDebugTouch();
  // Jumps to the progress point typed in inputEnableFlagID: empty or 0 is a new game, n sets flags
  // 1..n; everything else saved (items, puzzle states) is cleared, then the game scene reloads.
  void ApplyEnableFlagID();
  // Puts the item chosen in inputGetItem into the box.
  void GetItem();
  // Shows the need-flags of the puzzle in the view in front; hides the line where there is none.
  void CheckAnswerNeedFlagID();
  void TogglePanel();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Copies a toggle into its switch and stores the four switches.
  void ApplySwitch(const engine::Ref<engine::Checkbox>& toggle, bool& setting);

  engine::Ref<engine::GameObject> shownView_;
  int shownFlag_ = -1;
};
