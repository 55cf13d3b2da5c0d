// Interstitial: the primary network's interstitial of the clear scene, shown when the player
// returns to the title. Loaded at the first frame with the clear scene's unit; not reloaded after
// it closed, since the scene is left right away.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/services/primary_ad_network.h"

class Interstitial : public engine::Component, public engine::SingleInstance<Interstitial> {
 public:
  std::string ios;
  std::string android;
  std::string adUnitId;
  std::shared_ptr<engine::InterstitialAd> interstitialAd;

  // Shows the ad when it is loaded; otherwise only a debug line, and the caller goes on.
  void ShowIntersititial();

  template <class V>
  void Fields(V& v) {
    v("ios", ios);
    v("android", android);
    v.Method("ShowIntersititial", &Interstitial::ShowIntersititial);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
  void Start() override;
};
