/*
 * Registers the four placements and implements the start and teardown they share.
 */
#include "game/ads/banners.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(TitleBannerTop);
ESCAPE_REGISTER_COMPONENT(TitleBannerBottom);
ESCAPE_REGISTER_COMPONENT(BannerTop);
ESCAPE_REGISTER_COMPONENT(BannerBottom);

void BannerPlacement::Start() {
  engine::PrimaryAdNetwork& network = engine::PrimaryAdNetwork::Current();
  network.Initialize([] {});
  const AdSwitches switches = AdLinks::Read(title_ ? adLinks().title : adLinks().stage);
  // The network is already initialised here; bannerView stays null, which OnDestroy allows for.
  if (switches.remove) return;
  const std::string unit = ChooseAdUnit(switches.test, engine::PrimaryAdNetwork::TEST_BANNER_UNIT, android);
  bannerView = network.CreateBanner(unit, engine::AdSize::SmartBanner(), position_);
  bannerView->LoadAd();
}

// The view is held by shared pointer, so it is destroyed explicitly rather than by dropping this
// reference alone.
void BannerPlacement::OnDestroy() {
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}
