/*
 * These tests load small Stage, Title and Clear scenes from JSON and check what the ad placements
 * in them do against the desktop ad network. The network answers on its own worker and the answers
 * wait in a queue until a frame runs them, so the tests wait for the worker and then step a frame.
 * The remove and test switches reach the placements through process-wide links that the fixture
 * redirects to two local variables. Settings files decide whether loads fill, shows fail or
 * answers come, and they must be written before a scene is loaded. Tests that go through several
 * cases reset the process after each one.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/platform/app_pause.h"
#include "engine/services/desktop_ad_networks.h"
#include "game/ads/ad_switches.h"
#include "game/ads/banners.h"
#include "game/ads/interstitial.h"
#include "game/ads/main_thread_event_executor.h"
#include "game/ads/rewarded_placements.h"
#include "game/ads/vantor_ads.h"
#include "game/shell/clear_scene_manager.h"
#include "shell_scene_fixture.h"

// A reward's owner that only records what it was told (the hint dialog and the camera are the real
// owners).
class FakeRewardOwner : public engine::Component, public RewardOwner {
 public:
  std::vector<std::string> told;
  void OnRewardEarned() override { told.push_back("reward"); }
  void OnRewardFailedToShow() override { told.push_back("failed to show"); }
};
// The registration lets the Stage JSON create this component by its type name and point to it as
// "Owner#FakeRewardOwner".
ESCAPE_REGISTER_COMPONENT(FakeRewardOwner);

namespace {

// They sit at namespace scope so that the lambdas in SetUp need no capture. Each call returns the
// values of that moment, so a test sets a switch before it loads the scene that reads it.
AdSwitches stageSwitches;
AdSwitches titleSwitches;

// Both rewarded placements share one owner, so its list shows their reports in the order of
// arrival. The waiting panel starts inactive; finding it active later means that a resume switched
// it on.
const char* STAGE = R"({"name": "Stage", "objects": [
  {"name": "MainThreadEventExecutor", "components": [{"type": "MainThreadEventExecutor"}]},
  {"name": "Owner", "components": [{"type": "FakeRewardOwner"}]},
  {"name": "Hint", "components": [{"type": "HintReward", "android": "unit/hint", "owner": "Owner#FakeRewardOwner"}]},
  {"name": "Camera", "components": [{"type": "ScreenShotReward", "android": "unit/camera", "owner": "Owner#FakeRewardOwner"}]},
  {"name": "Top", "components": [{"type": "BannerTop", "android": "unit/stage-top"}]},
  {"name": "Bottom", "components": [{"type": "BannerBottom", "android": "unit/stage-bottom"}]},
  {"name": "Waiting", "active": false},
  {"name": "Vantor", "components": [{"type": "VantorAdsInitializer", "_androidGameId": "1234"},
                                    {"type": "VantorAdsInterstitial", "waitingPanel": "Waiting"}]}]})";

const char* TITLE = R"({"name": "Title", "objects": [
  {"name": "MainThreadEventExecutor", "components": [{"type": "MainThreadEventExecutor"}]},
  {"name": "Top", "components": [{"type": "TitleBannerTop", "android": "unit/title-top"}]},
  {"name": "Bottom", "components": [{"type": "TitleBannerBottom", "android": "unit/title-bottom"}]}]})";

const char* CLEAR = R"({"name": "Clear", "objects": [
  {"name": "MainThreadEventExecutor", "components": [{"type": "MainThreadEventExecutor"}]},
  {"name": "Manager", "components": [{"type": "ClearSceneManager", "removeInterstitial": false}]},
  {"name": "Interstitial", "components": [{"type": "Interstitial", "android": "unit/clear"}]}]})";

class AdPlacementsTest : public ShellSceneTest {
 protected:
  void SetUp() override {
    ShellSceneTest::SetUp();
    // The links outlive a single test, so the previous set is kept here and put back in TearDown,
    // after the base fixture has taken its own things down.
    saved = adLinks();
    stageSwitches = titleSwitches = {};
    adLinks().stage = [] { return stageSwitches; };
    adLinks().title = [] { return titleSwitches; };
  }
  void TearDown() override {
    ShellSceneTest::TearDown();
    adLinks() = saved;
  }
  // Written before the first placement asks for a network.
  void Settings(const std::string& json) { ASSERT_TRUE(engine::Storage::WriteAtomic("ads.json", json)); }
  // Lets the network answer, then runs the frame that takes its answers off the queue.
  void Answer() {
    // Both steps are needed, in this order. Without the wait, the frame could run before the
    // worker has queued its answer; without the frame, the answer would stay in the queue.
    engine::DesktopAds().worker().WaitIdle();
    Frame();
  }
  // The length of the absence is handed to Resume as a number, so no clock has to run for it. The
  // frame afterwards lets the scene react before the test looks.
  void Away(double seconds) {
    engine::AppPause::Pause();
    engine::AppPause::Resume(seconds);
    Frame();
  }
  FakeRewardOwner& owner() { return *Get<FakeRewardOwner>("Owner"); }
  bool Waiting() { return Find("Waiting")->activeSelf(); }

  AdLinks saved;
};

const char* INSTANT = R"({"loadDelaySeconds": 0, "showSeconds": 0})";

TEST_F(AdPlacementsTest, ResumeAfterTenSecondsShowsTheWaitingPanelThenTheInterstitialASecondLater) {
  struct Case {
    double away;
    bool shows;
  };
  // The cases sit on both sides of the limit: 9 s is too short, exactly 10 s already counts, and
  // 25 s is well past it.
  for (Case c : {Case{9, false}, Case{10, true}, Case{25, true}}) {
    Settings(INSTANT);
    Load(STAGE);
    Answer();
    // Clearing the log after the first load means that the single "Loading Ad" line counted
    // further down can only come from the load that follows the closed ad.
    engine::Log::Clear();
    Away(c.away);
    EXPECT_EQ(Waiting(), c.shows) << c.away;
    EXPECT_EQ(LogLinesContaining("interstitial!"), c.shows ? 1u : 0u) << c.away;
    // This stops one frame short of a full second, so the show line must still be absent. The
    // single frame that follows completes the second and must bring it.
    Seconds(1 - FRAME);
    EXPECT_EQ(LogLinesContaining("Showing Ad: "), 0u) << c.away;
    Frame();
    EXPECT_EQ(LogLinesContaining("Showing Ad: Interstitial_Android"), c.shows ? 1u : 0u) << c.away;
    engine::DesktopAds().worker().WaitIdle();
    EXPECT_EQ(engine::DesktopAds().Shown().has_value(), c.shows) << c.away;

    if (c.shows) {
      // The ad's own pause and resume show nothing; its end hides the panel and loads the next one.
      Away(40);
      EXPECT_FALSE(Get<VantorAdsInterstitial>("Vantor")->showInterstitial);
      engine::DesktopAds().CloseShown();
      Answer();
      EXPECT_FALSE(Waiting());
      EXPECT_EQ(LogLinesContaining("showComplete!"), 1u);
      EXPECT_EQ(LogLinesContaining("Loading Ad: Interstitial_Android"), 1u);
      EXPECT_EQ(LogLinesContaining("interstitial!"), 1u);
    }
    // The next case writes its settings file again and loads a new stage, so the state of this one
    // must be gone first.
    engine::ResetProcess();
  }
}

TEST_F(AdPlacementsTest, ComingBackFromARewardedAdShowsNothingAndClearsItsFlag) {
  Settings(INSTANT);
  Load(STAGE);
  Answer();
  HintReward& hint = *HintReward::instance;
  ASSERT_TRUE(hint.ShowReward());
  engine::AppPause::Pause();
  engine::DesktopAds().CloseShown();  // the reward is reported while the app is away
  // The wait comes before the resume so that the reward is already queued when the app returns.
  // The next frame then handles the reward and the return together, although 60 s away would
  // otherwise be enough for the interstitial.
  engine::DesktopAds().worker().WaitIdle();
  engine::AppPause::Resume(60);
  Frame();
  EXPECT_EQ(owner().told, (std::vector<std::string>{"reward"}));
  EXPECT_FALSE(hint.showHintReward) << "the resume clears it";
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(LogLinesContaining("interstitial!"), 0u);

  Away(10);
  EXPECT_TRUE(Waiting()) << "a later absence shows the interstitial again";
}

TEST_F(AdPlacementsTest, RemoveAdsRequestsNoStageBannerAndShowsNoResumeInterstitial) {
  Settings(INSTANT);
  stageSwitches.remove = true;
  Load(STAGE);
  Answer();
  EXPECT_EQ(Get<BannerTop>("Top")->banner(), nullptr);
  EXPECT_EQ(Get<BannerBottom>("Bottom")->banner(), nullptr);
  EXPECT_TRUE(engine::DesktopAds().Banners().empty());
  Away(30);
  EXPECT_FALSE(Waiting());
}

TEST_F(AdPlacementsTest, TestSwitchesPickTheTestUnitsOfTheirOwnScene) {
  Settings(INSTANT);
  stageSwitches.test = true;
  Load(STAGE);
  Answer();
  EXPECT_EQ(HintReward::instance->adUnitId, engine::PrimaryAdNetwork::TEST_REWARDED_UNIT);
  EXPECT_EQ(ScreenShotReward::instance->adUnitId, engine::PrimaryAdNetwork::TEST_REWARDED_UNIT);
  std::vector<std::string> units;
  for (auto& banner : engine::DesktopAds().Banners()) units.push_back(banner.unitId);
  // This vector constructor makes two equal entries, one each for the top and bottom banners,
  // since both use the same test unit.
  EXPECT_EQ(units, (std::vector<std::string>(2, engine::PrimaryAdNetwork::TEST_BANNER_UNIT)));

  // There is no process reset in between, so the exact list of two title units also shows that the
  // stage's banners left with their scene.
  Load(TITLE);  // the title follows its own switch, which is off
  Answer();
  units.clear();
  for (auto& banner : engine::DesktopAds().Banners()) units.push_back(banner.unitId);
  EXPECT_EQ(units, (std::vector<std::string>{"unit/title-top", "unit/title-bottom"}));
  EXPECT_EQ(TitleBannerBottom::instance.Get(), Get<TitleBannerBottom>("Bottom"));
}

TEST_F(AdPlacementsTest, RewardedFlowsReachTheOwnerOnTheMainThread) {
  Settings(R"({"loadDelaySeconds": 0, "showSeconds": 0, "fillRate": 0.5})");
  Load(STAGE);  // the hint's first load does not fill, the camera's does
  Answer();
  HintReward& hint = *HintReward::instance;
  EXPECT_EQ(LogLinesContaining("リワード広告読み込み失敗no fill"), 1u);

  auto first = hint.rewardedAd;
  EXPECT_FALSE(hint.ShowReward()) << "nothing loaded";
  EXPECT_NE(hint.rewardedAd, first) << "a new load started";
  Answer();
  ASSERT_TRUE(hint.ShowReward());
  engine::DesktopAds().CloseShown();
  // The worker is idle but no frame has run, so the reward sits in the queue and the owner must
  // not have heard of it yet.
  engine::DesktopAds().worker().WaitIdle();
  EXPECT_TRUE(owner().told.empty()) << "the reward waits for the main thread";
  auto shown = hint.rewardedAd;
  Frame();
  EXPECT_EQ(owner().told, (std::vector<std::string>{"reward"}));
  EXPECT_TRUE(hint.showHintReward);
  EXPECT_NE(hint.rewardedAd, shown) << "the next load starts after a reward";
}

TEST_F(AdPlacementsTest, AFailedShowSwitchesTheOwnersPanels) {
  Settings(R"({"loadDelaySeconds": 0, "showSeconds": 0, "showFailure": true})");
  Load(STAGE);
  Answer();
  // The call returns true because an ad was loaded and its show was started. The failure comes
  // later as an answer, which is why the owner hears of it only after Answer().
  EXPECT_TRUE(ScreenShotReward::instance->ShowReward());
  Answer();
  EXPECT_EQ(owner().told, (std::vector<std::string>{"failed to show"}));
  EXPECT_EQ(LogLinesContaining("広告表示失敗"), 1u);
  EXPECT_FALSE(ScreenShotReward::instance->showScreenShotReward);
}

// The player leaves the stage while a network's answer is on its way: the answer reaches the main
// thread after the placement is gone, touches nothing and says so once.
TEST_F(AdPlacementsTest, AnAnswerArrivingAfterItsSceneUnloadedIsDroppedWithOneLine) {
  struct Case {
    const char* name;
    const char* settings;
    std::function<void()> cause;  // in the stage, up to the network's answer
    const char* dropped;          // the log line's end
  };
  const Case cases[] = {
      {"a reward", INSTANT,
       [] {
         // A failed ASSERT in a lambda leaves only the lambda, not the test; the log counts in the
         // loop would then fail as well.
         ASSERT_TRUE(HintReward::instance->ShowReward());
         engine::DesktopAds().CloseShown();
       },
       "dropped its reward"},
      {"a failed show", R"({"loadDelaySeconds": 0, "showSeconds": 0, "showFailure": true})",
       [] { ASSERT_TRUE(ScreenShotReward::instance->ShowReward()); }, "dropped its failed to show"},
      {"the resume interstitial's end", INSTANT,
       [this] {
         // Ten seconds away opens the waiting panel and one more second starts the show. The
         // worker must be idle before the ad is looked up and closed.
         Away(10);
         Seconds(1);
         engine::DesktopAds().worker().WaitIdle();
         ASSERT_TRUE(engine::DesktopAds().Shown());
         engine::DesktopAds().CloseShown();
       },
       "dropped a show completion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.settings);
    Load(STAGE);
    Answer();
    engine::Log::Clear();
    c.cause();
    // The answer has to be in the queue before the stage is unloaded. Loading the title first and
    // waiting afterwards would not fix which of the two happened first.
    engine::DesktopAds().worker().WaitIdle();
    Load(TITLE);  // the stage goes before the answer reaches the main thread
    Answer();
    EXPECT_EQ(LogLinesContaining(c.dropped), 1u);
    // The line matched above contains this word too, so a total of one means that no other
    // placement dropped an answer.
    EXPECT_EQ(LogLinesContaining("dropped"), 1u) << "nothing else was on its way";
    EXPECT_EQ(HintReward::instance.Get(), nullptr);
    engine::ResetProcess();
  }
}

TEST_F(AdPlacementsTest, LeavingTheClearSceneShowsItsInterstitialOrGoesOnWithoutIt) {
  for (bool loaded : {true, false}) {
    // With neverAnswer the load stays open, so the button is pressed with no ad ready. The player
    // must still get out of the scene.
    Settings(loaded ? INSTANT : R"({"neverAnswer": true})");
    Load(CLEAR);
    Answer();
    ClearSceneManager::instance->OnTitleButton();
    ASSERT_EQ(engine::DesktopAds().Shown().has_value(), loaded);
    if (loaded) {
      EXPECT_EQ(engine::DesktopAds().Shown()->label, "Interstitial unit/clear");
    }
    EXPECT_EQ(LogLinesContaining("広告ロード出来てないよ"), loaded ? 0u : 1u);
    EXPECT_TRUE(FadeManager::isFadeOut) << "the scene is left either way";
    engine::ResetProcess();
  }
}

}  // namespace
