// The desktop stand-ins for the two ad networks. They answer like real ones: on a worker thread,
// after the configured delay, with fills, failures or silence as DesktopAdSettings says. A shown
// ad (what the overlay draws) counts down on the frame clock; once its countdown is over the
// player may close it, and only then does the network report the close, the reward or the
// completion.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/desktop_ad_settings.h"
#include "engine/services/desktop_ad_worker.h"
#include "engine/services/primary_ad_network.h"
#include "engine/services/secondary_ad_network.h"

namespace engine {

// What both desktop networks share: the settings, the fill count, the ad on screen and the worker.
class DesktopAdCore {
 public:
  struct ShownAd {
    std::string label;       // "Interstitial test-unit/interstitial"
    double seconds = 0;      // the countdown's length
    double secondsLeft = 0;  // until the close box takes a tap
    bool closable() const { return secondsLeft <= 0; }
  };
  struct Banner {
    AdPosition position;
    std::string unitId;
  };

  explicit DesktopAdCore(DesktopAdSettings settings) : settings_(settings) {}

  const DesktopAdSettings& settings() const { return settings_; }
  DesktopAdWorker& worker() { return worker_; }

  // Decides one load: empty when it fills, else the error. Test units ignore the fill rate.
  std::optional<std::string> DecideLoad(const std::string& unitId);

  // Puts an ad on screen with a countdown of `ad.seconds`; `closed` runs on the worker once it is
  // closed. A second ad while one is shown is refused (false).
  bool Show(ShownAd ad, std::function<void()> closed);
  // Main thread, once a frame: counts the shown ad's countdown down by `dt` real seconds. The
  // frame clock, not the worker's, so that scripts and tests see the countdown end to the frame.
  void Advance(double dt);
  // The player's close: closes the shown ad when its countdown is over (true), else nothing.
  bool TapClose();
  // Any thread: closes the shown ad whatever its countdown says (no-op when none).
  void CloseShown();
  std::optional<ShownAd> Shown() const;
  // A full-screen ad takes the app away, as a real network's own screen does: from its show until
  // the network has answered its close (the reward is on its way before the app is back).
  bool TakesAppAway() const;

  void AddBanner(const void* owner, Banner banner);
  void RemoveBanner(const void* owner);
  std::vector<Banner> Banners() const;
  // Whether a banner is up at that edge: what the overlay asks every frame, without copying.
  bool HasBanner(AdPosition position) const;

 private:
  DesktopAdSettings settings_;
  mutable std::mutex mutex_;
  double fillCredit_ = 0;
  std::optional<ShownAd> shown_;
  std::function<void()> closed_;
  int closing_ = 0;  // closes whose answer has not run yet
  std::vector<std::pair<const void*, Banner>> banners_;
  DesktopAdWorker worker_;  // last: joined first, while the rest is still alive
};

class DesktopPrimaryAdNetwork : public PrimaryAdNetwork {
 public:
  explicit DesktopPrimaryAdNetwork(std::shared_ptr<DesktopAdCore> core) : core_(std::move(core)) {}

  void Initialize(std::function<void()> done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;

  DesktopAdCore& core() { return *core_; }

 private:
  std::shared_ptr<DesktopAdCore> core_;
};

class DesktopSecondaryAdNetwork : public SecondaryAdNetwork {
 public:
  explicit DesktopSecondaryAdNetwork(std::shared_ptr<DesktopAdCore> core) : core_(std::move(core)) {}

  bool IsInitialized() const override { return initialized_->load(); }
  bool IsSupported() const override { return true; }
  void Initialize(const std::string& gameId, bool testMode,
                  std::shared_ptr<SecondaryInitializationListener> listener) override;
  void Load(const std::string& placementId, std::shared_ptr<SecondaryLoadListener> listener) override;
  void Show(const std::string& placementId, std::shared_ptr<SecondaryShowListener> listener) override;

  DesktopAdCore& core() { return *core_; }

 private:
  std::shared_ptr<DesktopAdCore> core_;
  std::shared_ptr<std::atomic<bool>> initialized_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::mutex> loadedLock_ = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> loaded_ = std::make_shared<std::vector<std::string>>();
};

// The desktop networks of the process (created with the settings in the data directory on first
// use). Tests and the play scripts reach the worker and the shown ad through it.
DesktopAdCore& DesktopAds();
// Drops the desktop networks (joining their worker); the next use reads the settings again.
void ResetDesktopAds();

}  // namespace engine
