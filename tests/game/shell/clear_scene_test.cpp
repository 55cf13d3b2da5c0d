/*
 * Runs the clear scene from an inline JSON description and checks what entering it sets off
 * (jingle, fade-in, review request) and what its share and title buttons do. The review store is a
 * fake that leaves each request open until the test answers it, so the waiting routine can be
 * stepped by frames. Settings and the capture function are put in place before the step that
 * depends on them.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/services/review_service.h"
#include "game/shell/clear_scene_manager.h"
#include "game/shell/store_review_manager.h"
#include "shell_scene_fixture.h"

namespace {

// Both sources have playOnAwake off, so a jingle heard after loading was started by code and not
// by the source itself.
const char* CLEAR_SCENE = R"({"name": "Clear", "objects": [
  {"name": "SE", "children": [
    {"name": "clear", "components": [{"type": "AudioSource", "clip": "sfx/clear.json", "playOnAwake": false}]},
    {"name": "click", "components": [{"type": "AudioSource", "clip": "sfx/click.json", "playOnAwake": false}]}]},
  {"name": "Manager", "components": [{"type": "ClearSceneManager", "clearSound": "SE/clear#AudioSource",
    "buttonSound": "SE/click#AudioSource", "removeInterstitial": true}]}]})";

// A store that answers later, as a phone's does; it records what it was asked.
class FakeStore : public engine::ReviewService {
 public:
  std::string error;
  std::vector<std::shared_ptr<engine::ReviewRequest>> requests;
  std::vector<std::string> launched;

  std::shared_ptr<engine::ReviewRequest> RequestReviewFlow() override {
    // The request is both kept and returned: the waiting routine and the test share one object,
    // which is how Answer can complete it later.
    requests.push_back(std::make_shared<engine::ReviewRequest>());
    return requests.back();
  }
  std::shared_ptr<engine::ReviewLaunch> LaunchReviewFlow(const engine::ReviewInfo& info) override {
    launched.push_back(info.token);
    auto launch = std::make_shared<engine::ReviewLaunch>();
    // The launch is finished before it is returned, so only the request stage needs an answer from
    // the test.
    launch->isDone = true;
    return launch;
  }
  // Completes request i, counted from 0 in the order asked; it must already exist. The current
  // value of error is copied in here, so a test sets it before answering. isDone comes last, once
  // the error and token are filled in.
  void Answer(size_t i, const std::string& token) {
    requests[i]->error = error;
    requests[i]->result.token = token;
    requests[i]->isDone = true;
  }
};

class ClearSceneTest : public ShellSceneTest {
 protected:
  void SetUp() override {
    ShellSceneTest::SetUp();
    // Installed before any Load, because entering the clear scene already asks for a review.
    engine::ReviewService::Install(store);
  }
  void TearDown() override {
    // Takes the fake out again so that it does not stay installed for later tests.
    engine::ReviewService::Install(nullptr);
    ShellSceneTest::TearDown();
  }
  ClearSceneManager& clear() { return *ClearSceneManager::instance; }
  std::string ImagePath() const { return dir + "/image.png"; }
  void CaptureWrites(std::string bytes) {
    // The bytes are captured by value because the function runs later, after this call has
    // returned. Returning true reports a successful capture.
    engine::Device::SetCaptureFunction([bytes](const std::string& path) {
      std::ofstream(path, std::ios::binary) << bytes;
      return true;
    });
  }

  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
};

TEST_F(ClearSceneTest, TheJinglePlaysAndTheClickIsHeardWhenSoundEffectsAreOn) {
  Load(CLEAR_SCENE);
  EXPECT_TRUE(Get<engine::AudioSource>("SE/clear")->isPlaying());
  EXPECT_FALSE(Get<engine::AudioSource>("SE/click")->mute);
  EXPECT_TRUE(FadeManager::isFadeIn);
}

TEST_F(ClearSceneTest, WithSoundEffectsOffNoJingleAndTheClickIsMuted) {
  SaveData::SetBool("SE", false);
  Load(CLEAR_SCENE);
  EXPECT_FALSE(Get<engine::AudioSource>("SE/clear")->isPlaying());
  EXPECT_TRUE(Get<engine::AudioSource>("SE/click")->mute);
}

TEST_F(ClearSceneTest, EachEntryAsksForAReviewThroughTheOneSurvivingManager) {
  Load(CLEAR_SCENE);
  StoreReviewManager* first = StoreReviewManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, StoreReviewManager::OBJECT_NAME);
  // The manager lives in a scene of its own, which is why the second Load below leaves it in place
  // while the clear scene is replaced.
  EXPECT_EQ(first->scene(), &StoreReviewManager::PersistentScene());
  Load(CLEAR_SCENE);  // the clear scene again, later in the same run
  EXPECT_EQ(StoreReviewManager::Instance(), first);
  ASSERT_EQ(store->requests.size(), 2u);

  store->Answer(0, "token-1");
  EXPECT_TRUE(store->launched.empty());  // the routine sees the answer on its next pass
  Frame();
  // Two requests are open but only the first was answered, so exactly one launch is expected,
  // carrying that answer's token.
  EXPECT_EQ(store->launched, std::vector<std::string>{"token-1"});
}

TEST_F(ClearSceneTest, AReviewRequestThatFailsEndsQuietly) {
  store->error = "quota";
  Load(CLEAR_SCENE);
  store->Answer(0, "");
  Frames(3);
  EXPECT_TRUE(store->launched.empty());
  // The missing first letter lets the search match both "Error" and "error".
  EXPECT_EQ(LogLinesContaining("rror"), 0u);
}

TEST_F(ClearSceneTest, TheDesktopStoreHasNoReviewFlow) {
  // Replaces the fake from SetUp with no store at all; the count of 0 below shows that no routine
  // is left waiting for an answer.
  engine::ReviewService::Install(nullptr);
  Load(CLEAR_SCENE);
  Frames(2);
  EXPECT_EQ(engine::RoutineScheduler::Main().Count(), 0u);
}

TEST_F(ClearSceneTest, ShareReplacesAnOldCaptureAndSharesTheNewOne) {
  // An older capture is already at the path, so finding a file there proves nothing; the test
  // compares its contents.
  std::ofstream(ImagePath()) << "old";
  CaptureWrites("new");
  Load(CLEAR_SCENE);
  clear().OnShareButton();
  Frames(2);
  std::ifstream in(ImagePath());
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "new");
  EXPECT_EQ(LogLinesContaining("Share: image " + ImagePath()), 1u);
  EXPECT_EQ(LogLinesContaining("open https://twitter.com/intent/tweet?text="), 1u);
}

TEST_F(ClearSceneTest, AFailedCaptureSharesNothingAndAllowsAnotherTry) {
  engine::Device::SetCaptureFunction([](const std::string&) { return false; });
  Load(CLEAR_SCENE);
  clear().OnShareButton();
  Frames(2);
  EXPECT_EQ(LogLinesContaining("Share: image"), 0u);
  CaptureWrites("png");
  clear().OnShareButton();
  Frames(2);
  // The count covers both presses: the failed one added no line, so the single line comes from the
  // second.
  EXPECT_EQ(LogLinesContaining("Share: image"), 1u);
}

TEST_F(ClearSceneTest, TheTitleButtonClicksAndFadesToTheTitle) {
  Load(CLEAR_SCENE);
  Seconds(1.1);  // the fade-in is over
  clear().OnTitleButton();
  EXPECT_TRUE(Get<engine::AudioSource>("SE/click")->isPlaying());
  EXPECT_TRUE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::nextScene, ClearSceneManager::TITLE_SCENE);
  EXPECT_FLOAT_EQ(FadeManager::fadeTime, 1);
  EXPECT_EQ(LogLinesContaining("interstitial"), 0u);
}

}  // namespace
