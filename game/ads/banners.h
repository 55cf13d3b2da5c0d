// The banners of the title (TitleBannerTop, TitleBannerBottom) and of the stage (BannerTop,
// BannerBottom): one behaviour, four placements. At the first frame the primary network is
// initialised and, unless the scene's remove switch is on, a smart banner is requested at the
// placement's edge with the scene's unit; the network shows it once loaded. The banner goes with
// the component.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/services/primary_ad_network.h"
#include "game/ads/ad_switches.h"

class BannerPlacement : public engine::Component {
 public:
  std::string ios;
  std::string android;

  // The banner requested, or null (removed, or before the first frame).
  const engine::BannerView* banner() const { return bannerView.get(); }

  template <class V>
  void Fields(V& v) {
    v("ios", ios);
    v("android", android);
  }

 protected:
  BannerPlacement(engine::AdPosition position, bool title) : position_(position), title_(title) {}
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::BannerView> bannerView;
  engine::AdPosition position_;
  bool title_;
};

class TitleBannerTop : public BannerPlacement {
 public:
  TitleBannerTop() : BannerPlacement(engine::AdPosition::Top, true) {}
};

class TitleBannerBottom : public BannerPlacement, public engine::SingleInstance<TitleBannerBottom> {
 public:
  TitleBannerBottom() : BannerPlacement(engine::AdPosition::Bottom, true) {}

 protected:
  void Awake() override { ClaimInstance(this); }
};

class BannerTop : public BannerPlacement {
 public:
  BannerTop() : BannerPlacement(engine::AdPosition::Top, false) {}
};

class BannerBottom : public BannerPlacement {
 public:
  BannerBottom() : BannerPlacement(engine::AdPosition::Bottom, false) {}
};
