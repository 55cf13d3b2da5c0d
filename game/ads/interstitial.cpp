/*
 * Creates and loads one full-screen ad in Start and shows it on request if it has loaded by then.
 */
#include "game/ads/interstitial.h"

#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "game/ads/ad_switches.h"

ESCAPE_REGISTER_COMPONENT(Interstitial);

void Interstitial::Start() {
  engine::PrimaryAdNetwork& network = engine::PrimaryAdNetwork::Current();
  network.Initialize([] {});
  const AdSwitches clear = AdLinks::Read(adLinks().clear);
  adUnitId = ChooseAdUnit(clear.test, engine::PrimaryAdNetwork::TEST_INTERSTITIAL_UNIT, android);
  interstitialAd = network.CreateInterstitial(adUnitId);
  interstitialAd->OnAdClosed = [] {};
  interstitialAd->LoadAd();
}

void Interstitial::ShowIntersititial() {
  // The null test covers a call that comes before Start has created the ad.
  if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
  else engine::Log::Info("広告ロード出来てないよ");
}
