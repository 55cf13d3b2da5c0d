/*
 * Simulates two ad networks inside the process. An ad object or network posts each load to the
 * shared core's worker with the configured delay, and DecideLoad then settles it as a fill or an
 * error. A successful Show uses up the load and puts the ad in the core's single on-screen slot,
 * where Advance runs its countdown down until TapClose may close it, and the close posts the
 * stored callback to the worker. The core's mutex guards its slot, banner list and fill credit,
 * since both the worker and callers on other threads reach them. Current() hands out an installed
 * network first and otherwise creates the desktop one on first use.
 */
#include "engine/services/desktop_ad_networks.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace engine {

namespace {

// Ids starting with this always fill unless loadFailure is set, and they leave the fill credit
// untouched.
constexpr const char* TEST_UNIT_PREFIX = "test-unit/";

// Returned by reference so that Core() can fill the slot and ResetDesktopAds() can empty it.
std::shared_ptr<DesktopAdCore>& SharedCore() {
  static std::shared_ptr<DesktopAdCore> core;
  return core;
}

// The settings are loaded once, when the core is made; later changes to them show only after
// ResetDesktopAds().
std::shared_ptr<DesktopAdCore> Core() {
  auto& core = SharedCore();
  if (!core) core = std::make_shared<DesktopAdCore>(DesktopAdSettings::Load());
  return core;
}

// Initialising this constant is what registers the reset during static initialisation.
const bool resetsWithTheProcess = ProcessState::OnReset(&ResetDesktopAds, ResetStage::Schedules);

// Ad objects hold the core weakly: the last holder of an ad may be a worker task, and the core
// (which joins the worker) must never be destroyed on its own worker.
class DesktopBanner : public BannerView, public std::enable_shared_from_this<DesktopBanner> {
 public:
  DesktopBanner(std::weak_ptr<DesktopAdCore> core, std::string unitId, AdPosition position)
      : core_(std::move(core)), unitId_(std::move(unitId)), position_(position) {}
  ~DesktopBanner() override { Destroy(); }

  // The task holds the banner weakly, so a pending load does not keep it alive. The raw core
  // pointer is good inside the task because the core joins its worker before its other members go.
  // weak_from_this needs a shared_ptr owner, which CreateBanner provides.
  void LoadAd() override {
    auto core = core_.lock();
    if (!core || destroyed_ || core->settings().neverAnswer) return;
    std::weak_ptr<DesktopBanner> self = weak_from_this();
    DesktopAdCore* raw = core.get();
    core->worker().After(core->settings().loadDelaySeconds, [self, raw] {
      auto banner = self.lock();
      if (!banner || banner->destroyed_) return;
      // DecideLoad returns the error, so an empty result means a fill. A failed banner load is
      // silent.
      if (!raw->DecideLoad(banner->unitId_)) raw->AddBanner(banner.get(), {banner->position_, banner->unitId_});
    });
  }
  void Destroy() override {
    // The exchange lets only the first call through, so the destructor does nothing after an
    // explicit Destroy().
    if (destroyed_.exchange(true)) return;
    if (auto core = core_.lock()) core->RemoveBanner(this);
  }

 private:
  std::weak_ptr<DesktopAdCore> core_;
  std::string unitId_;
  AdPosition position_;
  std::atomic<bool> destroyed_{false};
};

class DesktopInterstitial : public InterstitialAd, public std::enable_shared_from_this<DesktopInterstitial> {
 public:
  DesktopInterstitial(std::weak_ptr<DesktopAdCore> core, std::string unitId)
      : core_(std::move(core)), unitId_(std::move(unitId)) {}

  // A failed load gives no callback here; callers see it only as IsLoaded() staying unchanged.
  void LoadAd() override {
    auto core = core_.lock();
    if (!core || core->settings().neverAnswer) return;
    std::weak_ptr<DesktopInterstitial> self = weak_from_this();
    DesktopAdCore* raw = core.get();
    core->worker().After(core->settings().loadDelaySeconds, [self, raw] {
      if (auto ad = self.lock(); ad && !raw->DecideLoad(ad->unitId_)) ad->loaded_ = true;
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    auto core = core_.lock();
    // The exchange uses up the load, so one load allows at most one Show. It comes before the
    // showFailure test, so a simulated failure costs the load too.
    if (!core || !loaded_.exchange(false) || core->settings().showFailure) return;
    std::weak_ptr<DesktopInterstitial> self = weak_from_this();
    core->Show({"Interstitial " + unitId_, core->settings().showSeconds}, [self] {
      if (auto ad = self.lock(); ad && ad->OnAdClosed) ad->OnAdClosed();
    });
  }

 private:
  std::weak_ptr<DesktopAdCore> core_;
  std::string unitId_;
  std::atomic<bool> loaded_{false};
};

class DesktopRewarded : public RewardedAd, public std::enable_shared_from_this<DesktopRewarded> {
 public:
  DesktopRewarded(std::weak_ptr<DesktopAdCore> core, std::string unitId)
      : core_(std::move(core)), unitId_(std::move(unitId)) {}

  void LoadAd() override {
    auto core = core_.lock();
    if (!core || core->settings().neverAnswer) return;
    std::weak_ptr<DesktopRewarded> self = weak_from_this();
    DesktopAdCore* raw = core.get();
    core->worker().After(core->settings().loadDelaySeconds, [self, raw] {
      auto ad = self.lock();
      if (!ad) return;
      // Unlike the other two ad types, a rewarded ad reports a failed load to its callback.
      if (auto error = raw->DecideLoad(ad->unitId_)) {
        if (ad->OnAdFailedToLoad) ad->OnAdFailedToLoad(*error);
      } else {
        ad->loaded_ = true;
      }
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    auto core = core_.lock();
    if (!core || core->settings().neverAnswer) return;
    std::weak_ptr<DesktopRewarded> self = weak_from_this();
    // Showing without a load and a configured show failure end alike: OnAdFailedToShow on the
    // worker after the load delay.
    if (!loaded_.exchange(false) || core->settings().showFailure) {
      core->worker().After(core->settings().loadDelaySeconds, [self] {
        if (auto ad = self.lock(); ad && ad->OnAdFailedToShow) ad->OnAdFailedToShow();
      });
      return;
    }
    // The reward is the close callback, so it is earned when the ad closes, not when it appears.
    const bool shown = core->Show({"Rewarded " + unitId_, core->settings().showSeconds}, [self] {
      if (auto ad = self.lock(); ad && ad->OnUserEarnedReward) ad->OnUserEarnedReward();
    });
    // Refused because another ad is on screen. The failure goes through the worker even with no
    // delay, so it does not run inside the caller's Show().
    if (!shown) {
      core->worker().After(0, [self] {
        if (auto ad = self.lock(); ad && ad->OnAdFailedToShow) ad->OnAdFailedToShow();
      });
    }
  }

 private:
  std::weak_ptr<DesktopAdCore> core_;
  std::string unitId_;
  std::atomic<bool> loaded_{false};
};

// Installed networks have slots apart from the desktop ones below, so ResetDesktopAds() leaves
// them in place.
std::shared_ptr<PrimaryAdNetwork>& InstalledPrimary() {
  static std::shared_ptr<PrimaryAdNetwork> network;
  return network;
}
std::shared_ptr<SecondaryAdNetwork>& InstalledSecondary() {
  static std::shared_ptr<SecondaryAdNetwork> network;
  return network;
}
std::shared_ptr<DesktopPrimaryAdNetwork>& DesktopPrimary() {
  static std::shared_ptr<DesktopPrimaryAdNetwork> network;
  return network;
}
std::shared_ptr<DesktopSecondaryAdNetwork>& DesktopSecondary() {
  static std::shared_ptr<DesktopSecondaryAdNetwork> network;
  return network;
}

}  // namespace

// Runs on the worker for both networks, which draw on the same credit. loadFailure is tested first
// and so overrules test units.
std::optional<std::string> DesktopAdCore::DecideLoad(const std::string& unitId) {
  if (settings_.loadFailure) return "network error";
  if (unitId.rfind(TEST_UNIT_PREFIX, 0) == 0) return std::nullopt;
  // A running credit instead of a random draw: the same settings give the same fills on every run.
  std::lock_guard lock(mutex_);
  // With fillRate 0.4 the credit runs 0.4, 0.8, 1.2: the third load fills and leaves 0.2, then
  // 0.6, 1.0: the fifth fills.
  fillCredit_ += settings_.fillRate;
  // The tolerance absorbs rounding: 0.1 added ten times falls just short of 1, and the tenth load
  // must still fill.
  if (fillCredit_ >= 1 - 1e-9) {
    fillCredit_ -= 1;
    return std::nullopt;
  }
  return "no fill";
}

bool DesktopAdCore::Show(ShownAd ad, std::function<void()> closed) {
  std::lock_guard lock(mutex_);
  if (shown_) return false;
  // The countdown starts from `seconds` whatever the caller put in secondsLeft; a length of 0 can
  // be closed at once.
  ad.secondsLeft = ad.seconds;
  shown_ = ad;
  closed_ = std::move(closed);
  return true;
}

void DesktopAdCore::Advance(double dt) {
  std::lock_guard lock(mutex_);
  if (!shown_ || dt <= 0) return;
  // Steps of 1/60 s do not add up to whole seconds exactly: what is left of a step's rounding
  // is no time at all.
  const double left = shown_->secondsLeft - dt;
  // Overshoot is clamped to 0 as well, so closable() turns true on exactly this step.
  shown_->secondsLeft = left < 1e-9 ? 0 : left;
}

bool DesktopAdCore::TapClose() {
  {
    // The lock must end with this block: CloseShown() takes the same non-recursive mutex.
    std::lock_guard lock(mutex_);
    if (!shown_ || !shown_->closable()) return false;
  }
  CloseShown();
  return true;
}

void DesktopAdCore::CloseShown() {
  std::function<void()> closed;
  {
    std::lock_guard lock(mutex_);
    // Checked again because another thread may have closed the ad since TapClose() looked.
    if (!shown_) return;
    shown_.reset();
    closed = std::move(closed_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    closed_ = nullptr;
    // Counted under the same lock that clears shown_, so TakesAppAway() sees no gap between the ad
    // and its answer.
    ++closing_;
  }
  // The network answers a close on its own thread, whoever closed it; the app is back only once
  // that answer has run.
  worker_.After(0, [this, closed = std::move(closed)] {
    // Runs without the mutex, so the callback may call back into the core, even to show the next
    // ad. closing_ drops only afterwards.
    if (closed) closed();
    std::lock_guard lock(mutex_);
    --closing_;
  });
}

std::optional<DesktopAdCore::ShownAd> DesktopAdCore::Shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

bool DesktopAdCore::TakesAppAway() const {
  std::lock_guard lock(mutex_);
  return shown_ || closing_ > 0;
}

// `owner` is only a key and is not dereferenced. A banner that loads twice has two entries, and
// RemoveBanner() drops both.
void DesktopAdCore::AddBanner(const void* owner, Banner banner) {
  std::lock_guard lock(mutex_);
  banners_.emplace_back(owner, std::move(banner));
}

void DesktopAdCore::RemoveBanner(const void* owner) {
  std::lock_guard lock(mutex_);
  std::erase_if(banners_, [owner](const auto& entry) { return entry.first == owner; });
}

std::vector<DesktopAdCore::Banner> DesktopAdCore::Banners() const {
  std::lock_guard lock(mutex_);
  std::vector<Banner> banners;
  for (const auto& entry : banners_) banners.push_back(entry.second);
  return banners;
}

bool DesktopAdCore::HasBanner(AdPosition position) const {
  std::lock_guard lock(mutex_);
  for (const auto& entry : banners_)
    if (entry.second.position == position) return true;
  return false;
}

void DesktopPrimaryAdNetwork::Initialize(std::function<void()> done) {
  // With no callback there is nothing to answer, so no task is posted.
  if (core_->settings().neverAnswer || !done) return;
  core_->worker().After(core_->settings().loadDelaySeconds, std::move(done));
}

std::shared_ptr<BannerView> DesktopPrimaryAdNetwork::CreateBanner(const std::string& unitId, AdSize,
                                                                  AdPosition position) {
  return std::make_shared<DesktopBanner>(core_, unitId, position);
}

std::shared_ptr<InterstitialAd> DesktopPrimaryAdNetwork::CreateInterstitial(const std::string& unitId) {
  return std::make_shared<DesktopInterstitial>(core_, unitId);
}

std::shared_ptr<RewardedAd> DesktopPrimaryAdNetwork::CreateRewarded(const std::string& unitId) {
  return std::make_shared<DesktopRewarded>(core_, unitId);
}

void DesktopSecondaryAdNetwork::Initialize(const std::string&, bool,
                                           std::shared_ptr<SecondaryInitializationListener> listener) {
  if (core_->settings().neverAnswer) return;
  // Copying the shared flag keeps `this` out of the task, which can then outlive the network
  // object.
  auto initialized = initialized_;
  core_->worker().After(core_->settings().loadDelaySeconds, [initialized, listener] {
    // Set before the callback, so a listener that asks IsInitialized() gets true.
    initialized->store(true);
    if (listener) listener->OnInitializationComplete();
  });
}

void DesktopSecondaryAdNetwork::Load(const std::string& placementId, std::shared_ptr<SecondaryLoadListener> listener) {
  if (core_->settings().neverAnswer) return;
  DesktopAdCore* core = core_.get();
  auto lock = loadedLock_;
  auto loaded = loaded_;
  core_->worker().After(core_->settings().loadDelaySeconds, [core, lock, loaded, placementId, listener] {
    if (auto error = core->DecideLoad(placementId)) {
      if (listener) listener->OnAdFailedToLoad(placementId, *error == "no fill" ? "NO_FILL" : "INTERNAL_ERROR", *error);
      return;
    }
    {
      std::lock_guard guard(*lock);
      // Each fill adds an entry, so two loads of one placement allow two shows.
      loaded->push_back(placementId);
    }
    // Called after the guard is released, because the listener may call Show(), which takes the
    // same lock.
    if (listener) listener->OnAdLoaded(placementId);
  });
}

void DesktopSecondaryAdNetwork::Show(const std::string& placementId, std::shared_ptr<SecondaryShowListener> listener) {
  if (core_->settings().neverAnswer) return;
  bool wasLoaded;
  {
    std::lock_guard guard(*loadedLock_);
    auto it = std::find(loaded_->begin(), loaded_->end(), placementId);
    wasLoaded = it != loaded_->end();
    // Erases one entry only, and before showFailure is looked at, so a failed show still costs a
    // load.
    if (wasLoaded) loaded_->erase(it);
  }
  // `this` is used only while Show() runs. The posted task keeps bare char pointers, so pass
  // string literals.
  auto fail = [this, placementId, listener](const char* error, const char* message) {
    core_->worker().After(0, [placementId, listener, error, message] {
      if (listener) listener->OnShowFailure(placementId, error, message);
    });
  };
  if (!wasLoaded) return fail("NOT_READY", "the placement is not loaded");
  if (core_->settings().showFailure) return fail("INTERNAL_ERROR", "the ad could not be shown");
  const bool shown =
      core_->Show({"Interstitial " + placementId, core_->settings().showSeconds}, [placementId, listener] {
        if (listener) listener->OnShowComplete(placementId, ShowCompletionState::Completed);
      });
  if (!shown) return fail("ALREADY_SHOWING", "another ad is on screen");
  // Posted only once the core has accepted the ad; a refused show reports a failure and no start.
  core_->worker().After(0, [placementId, listener] {
    if (listener) listener->OnShowStart(placementId);
  });
}

// The reference points into a static slot, so do not keep it across Install() or
// ResetDesktopAds().
PrimaryAdNetwork& PrimaryAdNetwork::Current() {
  if (auto& network = InstalledPrimary()) return *network;
  auto& desktop = DesktopPrimary();
  if (!desktop) desktop = std::make_shared<DesktopPrimaryAdNetwork>(Core());
  return *desktop;
}

// Installing null brings the desktop network back.
void PrimaryAdNetwork::Install(std::shared_ptr<PrimaryAdNetwork> network) { InstalledPrimary() = std::move(network); }

SecondaryAdNetwork& SecondaryAdNetwork::Current() {
  if (auto& network = InstalledSecondary()) return *network;
  auto& desktop = DesktopSecondary();
  if (!desktop) desktop = std::make_shared<DesktopSecondaryAdNetwork>(Core());
  return *desktop;
}

void SecondaryAdNetwork::Install(std::shared_ptr<SecondaryAdNetwork> network) {
  InstalledSecondary() = std::move(network);
}

DesktopAdCore& DesktopAds() { return *Core(); }

// Both networks own the core, so their slots are emptied first and the core's slot last. Do not
// call this from a worker task: the worker would have to join itself. Ads still held elsewhere
// lose their weak core and stop responding.
void ResetDesktopAds() {
  DesktopPrimary().reset();
  DesktopSecondary().reset();
  SharedCore().reset();
}

}  // namespace engine
