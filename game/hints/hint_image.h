// HintImage: the hint dialog of the game scene. The hint button picks the lowest unset flag and
// opens the dialog, which lists one button per hint the authors prepared for that flag; an
// unlocked hint lays a tile over its button (a masked, scaled live copy of the view it is about,
// or an item, with its hands, badge and answer demonstration), and a tap on a tile opens it large.
// Tiles stay while the player works on the same flag and are discarded as soon as that flag is set
// (SaveManager asks through FlagHintHolder). Nothing of it is saved.
//
// The answer hint is held back by the answer guard, a dark veil over its button, until every
// other hint of the list is open.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hints/hint_animations.h"
#include "game/hints/hint_records.h"
#include "game/hints/hint_tile_kit.h"
#include "game/state/flag_observers.h"

class HintImage : public engine::Component, public FlagHintHolder {
 public:
  static constexpr const char* HINT_MASK = "HintMask";
  static constexpr const char* HINT_ITEM = "HINT_ITEM";
  static constexpr const char* ANSWER_GUARD = "ANSWER_GUARD";
  static constexpr const char* ANSWER_HINT = "AnswerHint";
  static constexpr float CLOSE_DELAY = 0.2f;     // real time before the close button works
  static constexpr float ALL_OPEN_DELAY = 0.1f;  // real time before openAllHints opens them
  static constexpr engine::Color GUARD_COLOR{0, 0, 0, 0.3f};
  static constexpr float NAME_LABEL_FONT_SIZE = 70;
  static constexpr float NAME_LABEL_INSET = 10;
  static constexpr float UP_CORNER_RADIUS = 3.33f;

  engine::Ref<engine::AudioSource> hintButtonSE;
  engine::Ref<engine::GameObject> hintDialog;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> hintBack;
  std::vector<engine::Ref<engine::GameObject>> hintButtons;
  engine::Ref<engine::GameObject> hintImage;
  engine::Ref<engine::GameObject> back1;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::GameObject> answerDialog;
  engine::Ref<engine::GameObject> hintUpDialog;
  engine::Ref<engine::GameObject> hintUpObj;
  engine::Ref<engine::GameObject> hintUpImage;
  engine::Ref<engine::Text> hintUpText;
  engine::Ref<engine::GameObject> warpButton;
  engine::Ref<engine::GameObject> particleObj;
  HintAnimations anims;
  engine::Ref<engine::GameObject> imageTemplate;
  engine::Ref<engine::GameObject> roundedImageTemplate;
  engine::Ref<engine::GameObject> patternAnswerHand;
  std::shared_ptr<engine::Sprite> hintMaskSprite;
  std::shared_ptr<engine::Sprite> hintUpMaskSprite;
  engine::Ref<engine::GameObject> itemInputs;
  engine::Ref<engine::GameObject> debugManager;
  engine::Ref<engine::GameObject> backName;
  int hintID = 0;
  std::vector<Hint> hints;

  // The flag whose hints the dialog holds; 0 until the hint button is first pressed.
  static inline int hintFlag = 0;
  // At most one in the scene, on the answer hint's button.
  static inline engine::Ref<engine::GameObject> answerGuard;

  template <class V>
  void Fields(V& v) {
    v("hintButtonSE", hintButtonSE);
    v("hintDialog", hintDialog);
    v("closeButton", closeButton);
    v("hintBack", hintBack);
    v("hintButtons", hintButtons);
    v("hintImage", hintImage);
    v("dialog", dialog);
    v("answerDialog", answerDialog);
    v("hintUpDialog", hintUpDialog);
    v("hintUpImage", hintUpImage);
    v("hintUpText", hintUpText);
    v("warpButton", warpButton);
    v("imageTemplate", imageTemplate);
    v("roundedImageTemplate", roundedImageTemplate);
    v("patternAnswerHand", patternAnswerHand);
    v("hintMaskSprite", hintMaskSprite);
    v("hintUpMaskSprite", hintUpMaskSprite);
    v("itemInputs", itemInputs);
    v("debugManager", debugManager);
    v("backName", backName);
    v("hints", hints);
    v.Method("HintButton", &HintImage::HintButton);
    v.Method("AllOpen", &HintImage::AllOpen);
    v.Method("ShowHint", &HintImage::ShowHint);
    v.Method("CloseHintDialog", &HintImage::CloseHintDialog);
    v.Method("AnimRestart", &HintImage::AnimRestart);
    v.Method("OpenDialog", &HintImage::OpenDialog);
    v.Method("OpenAnswerDialog", &HintImage::OpenAnswerDialog);
    v.Method("CloseHintUpDialog", &HintImage::CloseHintUpDialog);
    v.Method("Warp", &HintImage::Warp);
  }

  // Bound to the game screen's hint button.
  void HintButton();
  // Opens every hint of the list when none is open yet.
  void AllOpen();
  // Builds and shows the tile of hint i of the current list.
  void ShowHint(int i);
  // Bound to the dialog's close button.
  void CloseHintDialog();
  void AnimRestart();

  // Bound to hint button i: asks to confirm the unlock of that hint.
  void OpenDialog(int i);
  void SetAnswerGuard(engine::GameObject& hintButton);
  static void RemoveAnswerGuard();
  void OpenAnswerDialog();

  // The enlarged view of the tile `obj` of hint i (a tap on the tile).
  void UpHint(engine::GameObject* obj, int i);
  void CloseHintUpDialog();
  // Takes the player to the view the enlarged picture was copied from.
  void Warp();

  // The hint details of `hintFlag`: an empty list, with one log line naming the flag, when the
  // table has no entry for it.
  const std::vector<HintDetail>& CurrentList();
  // The tiles opened for the current flag (those being destroyed do not count).
  size_t OpenedCount() const;
  // What the demonstrations build tiles with.
  HintTileKit Kit() const;
  float ratio() const { return ratio_; }

  int HeldHintFlag() const override { return hintFlag; }
  void DiscardBuiltHints() override;

 protected:
  void Awake() override;
  // The listing of the buttons, each time the dialog is shown.
  void OnEnable() override;

 private:
  friend class HintTileBuilder;

  // back1 is found when the component wakes, which a dialog authored hidden does only when first
  // shown; a hint opened before that (openAllHints, a reward) looks it up then.
  void FindBack1();
  engine::Routine EnableCloseLater();
  engine::Routine AllOpenLater();
  // The detail and button of hint i, or nulls with one log line.
  const HintDetail* Detail(int i, const char* operation);
  engine::GameObject* ButtonFor(int i, const char* operation);
  void ReportOnce(const std::string& key, const std::string& what);

  float ratio_ = 1;
  std::set<std::string> reported_;
};
