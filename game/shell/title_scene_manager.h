// TitleSceneManager: the title scene. Start continues the saved game when there is one ("FlagData"
// in the save store) and otherwise starts a new one, which wipes the save store and turns both sound
// settings on. Either way the start jingle plays and fades out over `delay` seconds, then the screen
// fades to the stage. `showGuide` tells the stage whether it was entered through a new game.
//
// With a game in progress the tap continues it; `newGameButton` (shown only then) offers the way to
// start over, through a confirmation of the scene's own that calls ToGameScene.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"
#include "game/shared/scene_numbers.h"

class TitleSceneManager : public engine::Component, public engine::SingleInstance<TitleSceneManager> {
 public:
  static constexpr int GAME_SCENE = SceneNumber::STAGE;
  static constexpr float FADE_IN_TIME = 0.5f;
  static constexpr float FADE_OUT_TIME = 0.5f;
  static constexpr const char* SE_OBJECT = "SE";
  static constexpr const char* FLAG_DATA_KEY = "FlagData";

  // Survives scene loads; false until the first start from the title.
  static inline bool showGuide = false;
  static inline engine::Ref<engine::GameObject> se;

  engine::Ref<engine::GameObject> tapStart;
  engine::Ref<engine::GameObject> newGameButton;
  engine::Ref<engine::AudioSource> start_1;
  float delay = 0;
  bool testAd = false;
  bool removeAd = false;

  // Mutes (false) or unmutes every sound player below the title's "SE" object.
  static void PlaySE(bool playValue);

  void OnStartButton();
  void OnContinueButton();
  void ToGameScene();
  void OnAppStoreButton();

  // The stage has been asked for but its fade has not begun yet (the jingle's `delay`): nothing on
  // screen says so, yet the scene is about to change.
  bool SceneChangePending() const { return fadeScheduled_; }

  template <class V>
  void Fields(V& v) {
    v("tapStart", tapStart);
    v("newGameButton", newGameButton);
    v("start_1", start_1);
    v("delay", delay);
    v("testAd", testAd);
    v("removeAd", removeAd);
    v.Method("OnStartButton", &TitleSceneManager::OnStartButton);
    v.Method("OnContinueButton", &TitleSceneManager::OnContinueButton);
    v.Method("ToGameScene", &TitleSceneManager::ToGameScene);
    v.Method("OnAppStoreButton", &TitleSceneManager::OnAppStoreButton);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
  void Start() override;

 private:
  // The jingle fades over `delay` while the routine waits, then the screen fades to the stage.
  void LeaveForStage();
  engine::Routine DelayedFadeOut();

  bool leaving_ = false;
  bool fadeScheduled_ = false;
};
