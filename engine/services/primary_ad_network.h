// PrimaryAdNetwork: the ad network that serves banners, interstitials and rewarded ads. A phone
// build puts the network's SDK behind this interface; the desktop has its own stand-in
// (DesktopPrimaryAdNetwork).
//
// Events may arrive on any thread, at any time after the call that caused them, or never. A
// subscriber must not touch scene objects from an event: it hands its reaction to the main thread.
// An ad object stays valid while anyone holds it; dropping it cancels nothing that is already on
// its way, so events can still arrive after the owner has gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdPosition { Top, Bottom };

// The size of a smart banner: the full width of the screen, a height that follows the screen's.
struct AdSize {
  int width = 0;  // 0: the full width
  int height = 0;
  static AdSize SmartBanner() { return {0, 0}; }
  // The height a smart banner takes on a screen `screenHeight` device pixels tall.
  static int SmartBannerHeight(float screenHeight) {
    if (screenHeight <= 400) return 32;
    if (screenHeight <= 720) return 50;
    return 90;
  }
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  // With a default request; the network shows the banner once it is loaded.
  virtual void LoadAd() = 0;
  virtual void Destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  std::function<void()> OnAdClosed;

  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  std::function<void(const std::string& error)> OnAdFailedToLoad;
  std::function<void()> OnAdFailedToShow;
  std::function<void()> OnUserEarnedReward;

  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class PrimaryAdNetwork {
 public:
  // The network's test units, one per format: they always fill with a sample ad and earn nothing.
  static constexpr const char* TEST_BANNER_UNIT = "test-unit/banner";
  static constexpr const char* TEST_INTERSTITIAL_UNIT = "test-unit/interstitial";
  static constexpr const char* TEST_REWARDED_UNIT = "test-unit/rewarded";

  virtual ~PrimaryAdNetwork() = default;

  // Repeated calls are harmless; `done` may run on any thread.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;

  // The process's network: the desktop one unless a platform (or a test) installed another.
  static PrimaryAdNetwork& Current();
  // Null returns to the desktop network.
  static void Install(std::shared_ptr<PrimaryAdNetwork> network);
};

}  // namespace engine
