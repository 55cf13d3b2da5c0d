// ClearSceneManager: the clear scene shown after the escape. It plays the clear jingle (unless sound
// effects are off, which also silences its button click), asks the store for a review, returns to
// the title, opens the store page and shares a capture of the screen.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"
#include "game/shared/scene_numbers.h"

class ClearSceneManager : public engine::Component, public engine::SingleInstance<ClearSceneManager> {
 public:
  static constexpr int TITLE_SCENE = SceneNumber::TITLE;
  static constexpr float FADE_TIME = 1.0f;
  static constexpr const char* SHARE_IMAGE = "image.png";
  // A capture or a removal that has not shown on disk after this many frames has failed.
  static constexpr int SHARE_FRAME_LIMIT = 300;

  engine::Ref<engine::AudioSource> clearSound;
  engine::Ref<engine::AudioSource> buttonSound;
  engine::Ref<engine::GameObject> titleButton;
  bool removeInterstitial = false;
  bool testAd = false;

  void OnTitleButton();
  void OnAppStoreButton();
  void OnShareButton();

  // The share routine: a fresh capture into the data directory, then the share sheet.
  engine::Routine ShareRoutine();
  // What is shared with the capture, in the player's language.
  static std::string ShareText();

  template <class V>
  void Fields(V& v) {
    v("clearSound", clearSound);
    v("buttonSound", buttonSound);
    v("titleButton", titleButton);
    v("removeInterstitial", removeInterstitial);
    v("testAd", testAd);
    v.Method("OnTitleButton", &ClearSceneManager::OnTitleButton);
    v.Method("OnAppStoreButton", &ClearSceneManager::OnAppStoreButton);
    v.Method("OnShareButton", &ClearSceneManager::OnShareButton);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
  void Start() override;

 private:
  bool sharing_ = false;
};
