/*
 * Runs the simulated desktop ad networks without a real ad service and checks what they report, in
 * which order and on which thread. A network makes its ads on a shared DesktopAdCore, which holds
 * the ad on screen, the banners and a worker that delivers the answers. A test therefore issues a
 * call, waits for the worker with WaitIdle, and only then reads the recorded events. Countdown
 * time moves only through Advance, so it is stepped frame by frame instead of slept through. The
 * last tests cover how the settings are put together from defaults, a JSON file and command
 * overrides.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "engine/services/desktop_ad_networks.h"
#include "engine/services/desktop_ad_overlay.h"
#include "test_temp_dir.h"

namespace {

using engine::DesktopAdCore;
using engine::DesktopAdSettings;

// What the network told, in order, and whether any of it came on the test's own thread.
struct Recorder {
  // Guards Add, which the worker calls. The tests read events without the lock, but only after
  // WaitIdle, when no answer is still being delivered.
  std::mutex mutex;
  std::vector<std::string> events;
  // Stays true once a single event arrived on the test's thread, so one check at the end covers
  // the whole run.
  bool onTestThread = false;
  // Taken when the recorder is constructed, so a Recorder has to be created on the thread that
  // runs the test.
  std::thread::id testThread = std::this_thread::get_id();
  void Add(const std::string& event) {
    std::lock_guard lock(mutex);
    events.push_back(event);
    onTestThread = onTestThread || std::this_thread::get_id() == testThread;
  }
};

// Settings without any waiting: a load is answered as soon as the worker gets to it, and a shown
// ad can be closed at once.
DesktopAdSettings Instant() {
  DesktopAdSettings settings;
  settings.loadDelaySeconds = 0;
  settings.showSeconds = 0;
  return settings;
}

// The callbacks hold the recorder by reference, so it must outlive any answer still on its way. A
// successful load records nothing here; tests ask IsLoaded for that.
std::shared_ptr<engine::RewardedAd> Rewarded(engine::DesktopPrimaryAdNetwork& network, Recorder& r,
                                             const std::string& unit = "unit/hint") {
  auto ad = network.CreateRewarded(unit);
  ad->OnAdFailedToLoad = [&r](const std::string& error) { r.Add("failed to load: " + error); };
  ad->OnAdFailedToShow = [&r] { r.Add("failed to show"); };
  ad->OnUserEarnedReward = [&r] { r.Add("reward"); };
  return ad;
}

TEST(DesktopAdNetworks, RewardedLoadShowAndCloseAnswerOnTheWorker) {
  auto core = std::make_shared<DesktopAdCore>(Instant());
  engine::DesktopPrimaryAdNetwork network(core);
  Recorder r;
  auto ad = Rewarded(network, r);
  ad->LoadAd();
  core->worker().WaitIdle();
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  ASSERT_TRUE(core->Shown());
  EXPECT_EQ(core->Shown()->label, "Rewarded unit/hint");
  EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
  core->CloseShown();
  // The reward is delivered by the worker after the close, so events may still be empty until this
  // wait returns.
  core->worker().WaitIdle();
  EXPECT_FALSE(core->Shown());
  EXPECT_EQ(r.events, (std::vector<std::string>{"reward"}));
  EXPECT_FALSE(r.onTestThread);
}

TEST(DesktopAdNetworks, TheCloseBoxOpensWhenTheCountdownEndsOnTheFrameClock) {
  DesktopAdSettings settings = Instant();
  settings.showSeconds = 5;
  auto core = std::make_shared<DesktopAdCore>(settings);
  engine::DesktopPrimaryAdNetwork network(core);
  Recorder r;
  auto ad = Rewarded(network, r);
  ad->LoadAd();
  core->worker().WaitIdle();
  ad->Show();
  const double step = 1.0 / 60;
  struct Mark {
    int frames;   // frames stepped since the show
    int display;  // what the close box shows; 0: the cross, it takes a tap
  };
  int stepped = 0;
  // The number shown is the remaining time rounded up: after 1 frame 4.98 s are left and it reads
  // 5, after 299 frames 0.017 s are left and it still reads 1. Frames 60, 240 and 300 land on
  // whole seconds, where an error in the summed sixtieths would show first.
  for (Mark m : {Mark{0, 5}, Mark{1, 5}, Mark{60, 4}, Mark{240, 1}, Mark{299, 1}, Mark{300, 0}}) {
    // stepped carries over between marks, so each mark advances only the difference, such as 59
    // frames from 1 to 60.
    for (; stepped < m.frames; ++stepped) core->Advance(step);
    ASSERT_TRUE(core->Shown());
    EXPECT_EQ(engine::CountdownSecondsShown(*core->Shown()), m.display) << m.frames << " frames";
    if (m.display > 0) {
      EXPECT_FALSE(core->TapClose()) << m.frames << " frames";
    }
  }
  EXPECT_TRUE(core->TakesAppAway());
  EXPECT_TRUE(core->TapClose());
  EXPECT_FALSE(core->Shown());
  core->worker().WaitIdle();
  EXPECT_FALSE(core->TakesAppAway()) << "back once the close was answered";
  EXPECT_EQ(r.events, (std::vector<std::string>{"reward"}));
}

TEST(DesktopAdNetworks, TheAppIsAwayUntilTheCloseWasAnswered) {
  auto core = std::make_shared<DesktopAdCore>(Instant());
  std::mutex mutex;
  std::condition_variable wake;
  bool release = false;
  bool awayDuringAnswer = false;
  // The close callback blocks until the test releases it, which holds the answer open long enough
  // to look at the state in between. It has to run on the worker: on the test's thread CloseShown
  // would never return.
  ASSERT_TRUE(core->Show({"Interstitial unit"}, [&] {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return release; });
  }));
  EXPECT_FALSE(core->Show({"Interstitial other"}, [] {})) << "one ad at a time";
  core->CloseShown();
  EXPECT_FALSE(core->Shown());
  awayDuringAnswer = core->TakesAppAway();
  {
    // The flag is set under the mutex so the change cannot fall between the callback's check and
    // its sleep. If the callback starts later, the predicate is already true and it does not wait.
    // The release must come before WaitIdle, which would otherwise wait forever.
    std::lock_guard lock(mutex);
    release = true;
  }
  wake.notify_all();
  core->worker().WaitIdle();
  EXPECT_TRUE(awayDuringAnswer) << "the answer (a reward) has not run yet";
  EXPECT_FALSE(core->TakesAppAway());
}

TEST(DesktopAdNetworks, SettingsDecideFillFailureAndSilence) {
  struct Case {
    const char* name;
    DesktopAdSettings settings;
    // The reward that follows the close is not listed; the loop adds it for the one case that gets
    // as far as showing an ad.
    std::vector<std::string> events;  // after two loads and a show
  };
  DesktopAdSettings half = Instant();
  half.fillRate = 0.5;
  DesktopAdSettings failing = Instant();
  failing.loadFailure = true;
  DesktopAdSettings showFails = Instant();
  showFails.showFailure = true;
  DesktopAdSettings silent = Instant();
  silent.neverAnswer = true;
  // With a fill rate of 0.5 the first load misses and the second fills, in a fixed order and not
  // by chance. Under load failure the show fails as well, because nothing was loaded. Under show
  // failure both loads pass without an event.
  const Case cases[] = {
      {"half fill", half, {"failed to load: no fill"}},  // the second load fills; the show then works
      {"load failure", failing, {"failed to load: network error", "failed to load: network error", "failed to show"}},
      {"show failure", showFails, {"failed to show"}},
      {"never answers", silent, {}},
  };
  for (const Case& c : cases) {
    // Every case has its own core, so no loaded or shown ad carries over from the case before.
    auto core = std::make_shared<DesktopAdCore>(c.settings);
    engine::DesktopPrimaryAdNetwork network(core);
    Recorder r;
    auto ad = Rewarded(network, r);
    ad->LoadAd();
    core->worker().WaitIdle();
    ad->LoadAd();
    core->worker().WaitIdle();
    ad->Show();
    // Runs in the cases where no ad came up too, so closing with nothing shown must add no event.
    core->CloseShown();
    core->worker().WaitIdle();
    std::vector<std::string> expected = c.events;
    if (std::string(c.name) == "half fill") expected.push_back("reward");
    EXPECT_EQ(r.events, expected) << c.name;
  }
}

TEST(DesktopAdNetworks, TestUnitsAlwaysFill) {
  DesktopAdSettings settings = Instant();
  // At a rate of 0 no ordinary unit fills. Both ads share the core and its settings, so only the
  // unit id can make the difference.
  settings.fillRate = 0;
  auto core = std::make_shared<DesktopAdCore>(settings);
  engine::DesktopPrimaryAdNetwork network(core);
  Recorder r;
  auto production = Rewarded(network, r);
  auto test = Rewarded(network, r, engine::PrimaryAdNetwork::TEST_REWARDED_UNIT);
  production->LoadAd();
  test->LoadAd();
  core->worker().WaitIdle();
  EXPECT_FALSE(production->IsLoaded());
  EXPECT_TRUE(test->IsLoaded());
}

TEST(DesktopAdNetworks, ADroppedAdIsNeverAnsweredAndABannerLeavesTheScreenWithIt) {
  auto core = std::make_shared<DesktopAdCore>(Instant());
  engine::DesktopPrimaryAdNetwork network(core);
  Recorder r;
  Rewarded(network, r)->LoadAd();  // dropped at once; its load is on its way
  auto banner = network.CreateBanner("unit/banner", engine::AdSize::SmartBanner(), engine::AdPosition::Bottom);
  banner->LoadAd();
  core->worker().WaitIdle();
  EXPECT_TRUE(r.events.empty());
  ASSERT_EQ(core->Banners().size(), 1u);
  EXPECT_EQ(core->Banners()[0].position, engine::AdPosition::Bottom);
  // No WaitIdle follows: Destroy has to take the banner off the list before it returns.
  banner->Destroy();
  EXPECT_TRUE(core->Banners().empty());
}

// One object listens to initialization, loads and shows, so a single list gives the order across
// all three. Only the id and error code are kept, not the message text. Clicks and failed
// initialization are recorded too, so an unexpected one breaks the comparison.
struct SecondaryRecorder : engine::SecondaryInitializationListener,
                           engine::SecondaryLoadListener,
                           engine::SecondaryShowListener {
  Recorder r;
  void OnInitializationComplete() override { r.Add("initialized"); }
  void OnInitializationFailed(const std::string& e, const std::string& m) override { r.Add("init failed " + e); }
  void OnAdLoaded(const std::string& id) override { r.Add("loaded " + id); }
  void OnAdFailedToLoad(const std::string& id, const std::string& e, const std::string&) override {
    r.Add("load failed " + id + " " + e);
  }
  void OnShowFailure(const std::string& id, const std::string& e, const std::string&) override {
    r.Add("show failed " + id + " " + e);
  }
  void OnShowStart(const std::string& id) override { r.Add("start " + id); }
  void OnShowClick(const std::string& id) override { r.Add("click " + id); }
  void OnShowComplete(const std::string& id, engine::ShowCompletionState) override { r.Add("complete " + id); }
};

TEST(DesktopAdNetworks, SecondaryInitializesLoadsAndShowsOnce) {
  auto core = std::make_shared<DesktopAdCore>(Instant());
  engine::DesktopSecondaryAdNetwork network(core);
  auto listener = std::make_shared<SecondaryRecorder>();
  network.Initialize("game", true, listener);
  // Issued before the initialization was waited for; the expected list still has "initialized"
  // first, so answers come in the order of the calls.
  network.Show("Interstitial_Android", listener);  // nothing loaded yet
  core->worker().WaitIdle();
  EXPECT_TRUE(network.IsInitialized());
  network.Load("Interstitial_Android", listener);
  core->worker().WaitIdle();
  network.Show("Interstitial_Android", listener);
  core->worker().WaitIdle();
  // The label is the kind of ad followed by the unit id, hence the doubled word. The worker must
  // be idle first, or Shown could still be empty when it is dereferenced.
  EXPECT_EQ(core->Shown()->label, "Interstitial Interstitial_Android");
  core->CloseShown();
  core->worker().WaitIdle();
  EXPECT_EQ(listener->r.events, (std::vector<std::string>{"initialized", "show failed Interstitial_Android NOT_READY",
                                                          "loaded Interstitial_Android", "start Interstitial_Android",
                                                          "complete Interstitial_Android"}));
  EXPECT_FALSE(listener->r.onTestThread);
}

TEST(DesktopAdSettings, ABrokenFieldIsNamedAndKeepsItsDefault) {
  std::vector<std::string> problems;
  DesktopAdSettings s = DesktopAdSettings::Parse(
      R"({"loadDelaySeconds": 2, "fillRate": 1.5, "neverAnswer": "yes", "fill": 1})", "/data/ads.json", problems);
  EXPECT_EQ(s.loadDelaySeconds, 2);
  EXPECT_EQ(s.fillRate, 1.0);
  EXPECT_FALSE(s.neverAnswer);
  // One problem for each bad entry, while the valid loadDelaySeconds beside them is still taken.
  // The unknown "fill" is reported first although it stands last in the text.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("/data/ads.json: \"fill\": not a setting"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("/data/ads.json: \"fillRate\": expected a number from 0"), std::string::npos)
      << problems[1];
  EXPECT_NE(problems[2].find("\"neverAnswer\": expected true or false"), std::string::npos) << problems[2];

  // Cleared so that a message left from the first parse cannot satisfy the checks below. The text
  // is cut off and does not parse at all, so the defaults must come back along with a problem
  // naming the file.
  problems.clear();
  s = DesktopAdSettings::Parse("[1, 2", "/data/ads.json", problems);
  EXPECT_EQ(s.showSeconds, 5.0);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("/data/ads.json"), std::string::npos) << problems[0];
}

TEST(DesktopAdSettings, LoadReadsTheDataDirectoryAndTheFlagsWinOverIt) {
  engine::testing::TempDir dir;
  engine::Storage::SetDataDir(dir.path());
  ASSERT_TRUE(engine::Storage::WriteAtomic("ads.json", R"({"showFailure": true, "showSeconds": 0, "fillRate": 0.5})"));
  DesktopAdSettings s = DesktopAdSettings::Load();
  EXPECT_TRUE(s.showFailure);
  EXPECT_EQ(s.showSeconds, 0);

  engine::DesktopAdOverrides flags;
  flags.fillRate = 0.25;
  flags.neverAnswer = true;
  engine::DesktopAdOverrides::Set(flags);
  s = DesktopAdSettings::Load();
  EXPECT_EQ(s.fillRate, 0.25);
  EXPECT_TRUE(s.neverAnswer);
  EXPECT_TRUE(s.showFailure) << "what the flags leave alone comes from the file";
  EXPECT_EQ(s.loadDelaySeconds, 0.5) << "and what the file leaves alone is the default";
  // The overrides and the data directory are set through static calls and outlast this test, so
  // both are put back for the tests that run after it.
  engine::DesktopAdOverrides::Set({});
  engine::Storage::SetDataDir("");
}

}  // namespace
