/*
 * Runs the secondary network's interstitial around the app's pause and resume. Awake starts the
 * network and subscribes to pauses, and Start loads the first ad. A long enough absence leads from
 * OnApplicationPause through Resume and ShowLater to ShowAd, whose listener hides the waiting
 * panel and loads the next ad. The listeners' answers come back through the main-thread queue, and
 * showInterstitial together with the two reward flags lets Resume tell a pause caused by an ad
 * from the player leaving.
 */
#include "game/ads/vantor_ads.h"

#include <memory>

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/log.h"
#include "engine/services/secondary_ad_network.h"
#include "game/ads/ad_switches.h"
#include "game/ads/main_thread_event_executor.h"
#include "game/ads/rewarded_placements.h"

ESCAPE_REGISTER_COMPONENT(VantorAdsInitializer);
ESCAPE_REGISTER_COMPONENT(VantorAdsInterstitial);

namespace {

// Runs `reaction` on the main thread if `target` still exists, else logs that `what` was dropped.
template <class T, class F>
void OnMainThread(engine::Ref<T> target, std::string what, F reaction) {
  MainThreadEventExecutor::Execute([target, what = std::move(what), reaction = std::move(reaction)] {
    if (T* t = target.Get()) reaction(*t);
    else engine::Log::Info("secondary ad network: the component is gone with its scene; dropped " + what);
  });
}

// Holds no component, since it only logs, so its lines do not depend on the initializer still
// being there.
class InitializationListener : public engine::SecondaryInitializationListener {
 public:
  void OnInitializationComplete() override {
    MainThreadEventExecutor::Execute([] { engine::Log::Info("Vantor Ads initialization complete."); });
  }
  void OnInitializationFailed(const std::string& error, const std::string& message) override {
    MainThreadEventExecutor::Execute(
        [error, message] { engine::Log::Info("Vantor Ads Initialization Failed: " + error + " - " + message); });
  }
};

// Serves both Load and Show, with a new instance for each call. Only the show answers use the
// owner; the load answers just log and are queued without it.
class InterstitialListener : public engine::SecondaryLoadListener, public engine::SecondaryShowListener {
 public:
  explicit InterstitialListener(engine::Ref<VantorAdsInterstitial> owner) : owner_(owner) {}

  void OnAdLoaded(const std::string&) override {
    MainThreadEventExecutor::Execute([] { engine::Log::Info("Vantor Ads loading complete."); });
  }
  void OnAdFailedToLoad(const std::string& id, const std::string& error, const std::string& message) override {
    MainThreadEventExecutor::Execute(
        [id, error, message] { engine::Log::Info("Error loading Ad Unit: " + id + " - " + error + " - " + message); });
  }
  void OnShowFailure(const std::string& id, const std::string& error, const std::string& message) override {
    // The strings are captured by value, because the references need not last until the queued
    // action runs.
    OnMainThread(owner_, "a show failure", [id, error, message](VantorAdsInterstitial& ads) {
      engine::Log::Info("Error showing Ad Unit " + id + ": " + error + " - " + message);
      // Resume switched this panel on before the show; both show outcomes have to hide it, or it
      // would stay on screen.
      if (engine::GameObject* panel = ads.waitingPanel.Get()) panel->SetActive(false);
      ads.LoadAd();
    });
  }
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}
  // The completion state is ignored, so a skipped ad and a fully watched one are handled alike.
  void OnShowComplete(const std::string&, engine::ShowCompletionState) override {
    OnMainThread(owner_, "a show completion", [](VantorAdsInterstitial& ads) {
      engine::Log::Info("showComplete!");
      if (engine::GameObject* panel = ads.waitingPanel.Get()) panel->SetActive(false);
      ads.LoadAd();
    });
  }

 private:
  engine::Ref<VantorAdsInterstitial> owner_;
};

}  // namespace

void VantorAdsInitializer::InitializeAds() {
  _gameId = _androidGameId;
  engine::SecondaryAdNetwork& network = engine::SecondaryAdNetwork::Current();
  // Each VantorAdsInterstitial that wakes calls this, so a network that is already initialised is
  // left alone.
  if (!network.IsInitialized() && network.IsSupported())
    network.Initialize(_gameId, _testMode, std::make_shared<InitializationListener>());
}

void VantorAdsInterstitial::Awake() {
  // Relies on wake order: the initializer must have claimed its instance in its own Awake before
  // this runs. Without it the problem is reported, and Start still asks for a load.
  if (VantorAdsInitializer* initializer = VantorAdsInitializer::instance.Get()) initializer->InitializeAds();
  else engine::ReportProblem(*this, "no VantorAdsInitializer earlier in the scene; the network is not initialised");
  _adUnitId = _androidAdUnitId;
  engine::Ref<VantorAdsInterstitial> self(this);
  // The callback captures a Ref instead of this, and the returned id is kept so that OnDestroy can
  // end the subscription.
  pauseSubscription_ = engine::AppPause::Subscribe([self](bool paused) {
    if (VantorAdsInterstitial* ads = self.Get()) ads->OnApplicationPause(paused);
  });
}

void VantorAdsInterstitial::OnDestroy() { engine::AppPause::Unsubscribe(pauseSubscription_); }

void VantorAdsInterstitial::LoadAd() {
  engine::Log::Info("Loading Ad: " + _adUnitId);
  engine::SecondaryAdNetwork::Current().Load(_adUnitId, std::make_shared<InterstitialListener>(engine::Ref(this)));
}

void VantorAdsInterstitial::ShowAd() {
  engine::Log::Info("Showing Ad: " + _adUnitId);
  engine::SecondaryAdNetwork::Current().Show(_adUnitId, std::make_shared<InterstitialListener>(engine::Ref(this)));
}

void VantorAdsInterstitial::OnApplicationPause(bool paused) {
  // Read before the resume is queued, so the time it spends waiting in the queue does not count as
  // time away.
  const double now = engine::AppPause::RealTimeSinceStart();
  if (paused) {
    engine::Log::Info("pause!");
    savedTime = now;
    return;
  }
  engine::Log::Info("resume!");
  // Behind every answer the networks gave before the app came back: a reward among them sets its
  // flag first.
  OnMainThread(engine::Ref(this), "a resume", [now](VantorAdsInterstitial& ads) { ads.Resume(now); });
}

void VantorAdsInterstitial::Resume(double now) {
  HintReward* hint = HintReward::instance.Get();
  ScreenShotReward* shot = ScreenShotReward::instance.Get();
  // showInterstitial is still set from the Resume that started the ad, so coming back from that ad
  // does not lead to another one.
  const bool ownAd = (hint && hint->showHintReward) || (shot && shot->showScreenShotReward) || showInterstitial;
  if (ownAd || AdLinks::Read(adLinks().stage).remove) {
    // All flags are cleared together, so an ad excuses one resume and the next one is judged by
    // time again.
    if (hint) hint->showHintReward = false;
    if (shot) shot->showScreenShotReward = false;
    showInterstitial = false;
    return;
  }
  // A pause at 100 s and a resume at 109.5 s give 9.5, which is under 10, so nothing shows; a
  // resume at 110 s gives exactly 10 and goes on.
  if (now - savedTime < AWAY_SECONDS) return;
  engine::Log::Info("interstitial!");
  // Set before the delay and the show, because the ad can pause the app and the resume after it
  // must find the flag.
  showInterstitial = true;
  if (engine::GameObject* panel = waitingPanel.Get()) panel->SetActive(true);
  StartCoroutine(ShowLater());
}

engine::Routine VantorAdsInterstitial::ShowLater() {
  co_await engine::WaitRealtime(SHOW_DELAY);
  ShowAd();
}
