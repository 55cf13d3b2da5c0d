// The secondary network: VantorAdsInitializer starts it for the stage; VantorAdsInterstitial shows
// its interstitial when the player comes back after VantorAdsInterstitial::AWAY_SECONDS or more.
//
// Coming back from an ad of the game's own (a rewarded ad, this interstitial) shows nothing: those
// set their flag before the app resumes, and the resume clears them all. The resume is judged on
// the main-thread queue, behind every network answer that arrived before it, so a reward reported
// just before the app came back is not missed. Listener answers reach the component through a Ref
// and are dropped with one log line once it is gone.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

class VantorAdsInitializer : public engine::Component, public engine::SingleInstance<VantorAdsInitializer> {
 public:
  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;

  void InitializeAds();

  template <class V>
  void Fields(V& v) {
    v("_androidGameId", _androidGameId);
    v("_iOSGameId", _iOSGameId);
    v("_testMode", _testMode);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
};

class VantorAdsInterstitial : public engine::Component {
 public:
  static constexpr double AWAY_SECONDS = 10;
  static constexpr float SHOW_DELAY = 1;  // real time between the waiting panel and the ad

  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;
  engine::Ref<engine::GameObject> waitingPanel;
  double savedTime = 0;  // AppPause::RealTimeSinceStart at the last pause
  bool showInterstitial = false;

  void LoadAd();
  void ShowAd();

  // The app's pause and resume (main thread).
  void OnApplicationPause(bool paused);

  template <class V>
  void Fields(V& v) {
    v("_androidAdUnitId", _androidAdUnitId);
    v("_iOsAdUnitId", _iOsAdUnitId);
    v("waitingPanel", waitingPanel);
  }

 protected:
  void Awake() override;
  void Start() override { LoadAd(); }
  void OnDestroy() override;

 private:
  void Resume(double now);
  engine::Routine ShowLater();

  int pauseSubscription_ = 0;
};
