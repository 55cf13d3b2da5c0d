// GameManager: the game scene's settings (the stage's authoring switches and the text language)
// and its start-up.
//
// Creation (Awake): claim the instance; at a debug start wipe the save store in memory and set
// flags 1..maxEnableFlagID; load the flag table; create the main-thread queue. SaveManager must
// have claimed its instance before this runs, so it comes earlier in the scene's document order
// (CheckStartupOrder reports a scene where it does not).
// First frame (Start): fade in from white, resolve the language from the device; at a debug start,
// give the items of `items` once the item box has restored the saved ones (at the end of the first
// frame, so the box's own first frame has run wherever it stands in the scene).
//
// The fade and the item box sit above state; GameManager reaches them through links(), which
// game/wiring.cpp fills in.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/platform/device.h"
#include "engine/time/routine.h"
#include "game/shared/item.h"
#include "game/shared/language.h"
#include "game/shared/scene_numbers.h"

class GameManager : public engine::Component, public engine::SingleInstance<GameManager> {
 public:
  static constexpr int GAME_SCENE = SceneNumber::STAGE;
  static constexpr float FADE_IN_TIME = 1.0f;
  static constexpr float RESTART_FADE_TIME = 1.0f;

  bool debug = false;
  bool ignoreNeedFlag = false;
  bool forceCorrect = false;
  bool forceUseItem = false;
  bool openAllHints = false;
  bool showSafeArea = false;
  bool debugTouch = false;
  std::vector<Item::Name> items;
  int maxEnableFlagID = 0;
  Language::Name language = Language::Name::SYSTEM;
  // Development switches: both must be off in a released build.
  bool removeAds = false;
  bool testAd = false;

  // Sets flags 1..maxEnableFlagID in the table and saves after each one; none of the other effects
  // of setting a flag.
  void SetEnableFlags(int maxEnableFlagID);
  // Wipes the saved progress and reloads the game scene; the preference store is kept.
  void Restart();

  // SYSTEM follows the device (Japanese, Korean, Simplified and Traditional Chinese; everything
  // else, Chinese without a script included, is English); a fixed language stays.
  static Language::Name ResolveLanguage(Language::Name authored, engine::SystemLanguage device);

  // Calls into the screen fade and the item box; an empty slot is skipped.
  struct Links {
    void (*fadeIn)(float time) = nullptr;
    // Fades out, then loads scene `scene`.
    void (*fadeOut)(float time, int scene) = nullptr;
    // Gives the debug start's items in order, as if picked up.
    void (*giveDebugItems)(const GameManager& game, const std::vector<Item::Name>& items) = nullptr;
  };
  static Links& links();

  template <class V>
  void Fields(V& v) {
    v("debug", debug);
    v("ignoreNeedFlag", ignoreNeedFlag);
    v("forceCorrect", forceCorrect);
    v("forceUseItem", forceUseItem);
    v("openAllHints", openAllHints);
    v("showSafeArea", showSafeArea);
    v("debugTouch", debugTouch);
    v("items", items);
    v("maxEnableFlagID", maxEnableFlagID);
    v("language", language);
    v("removeAds", removeAds);
    v("testAd", testAd);
    v.Method("Restart", &GameManager::Restart);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine GiveDebugItems();
};
