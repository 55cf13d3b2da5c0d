#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/ads/main_thread_event_executor.h"

namespace {

class MainThreadEventExecutorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Scene::SetActive(&scene);
    MainThreadEventExecutor::Initialize();
    engine::Log::Clear();
  }
  void TearDown() override {
    MainThreadEventExecutor::RunQueued();
    engine::Scene::SetActive(nullptr);
  }
  engine::Scene scene;
};

TEST_F(MainThreadEventExecutorTest, InitializeKeepsOneQueueObjectWhileItLives) {
  MainThreadEventExecutor::Initialize();
  int objects = 0;
  for (auto& root : scene.roots()) objects += root->name == "MainThreadEventExecutor";
  EXPECT_EQ(objects, 1);
  EXPECT_EQ(MainThreadEventExecutor::instance->gameObject(), scene.Find("MainThreadEventExecutor"));
}

TEST_F(MainThreadEventExecutorTest, ActionsRunOnTheNextFrameInQueueOrderAndTheirOwnQueueingWaitsAFrame) {
  std::vector<std::string> ran;
  MainThreadEventExecutor::Execute([&] {
    ran.push_back("a");
    MainThreadEventExecutor::Execute([&] { ran.push_back("queued by a"); });
  });
  MainThreadEventExecutor::Execute([&] { ran.push_back("b"); });
  EXPECT_TRUE(ran.empty()) << "nothing runs at the call";
  scene.Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  scene.Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "queued by a"}));
  scene.Update();
  EXPECT_EQ(ran.size(), 3u);
}

// Several threads queue within one frame, taking turns so that the order they queued in is known:
// the next frame runs the actions in exactly that order, whichever thread queued each.
TEST_F(MainThreadEventExecutorTest, ActionsQueuedFromSeveralThreadsInOneFrameRunInQueueOrder) {
  constexpr int THREADS = 4, TURNS = 25;
  std::mutex turnLock;
  std::condition_variable turnChanged;
  int turn = 0;               // the next ticket to queue, round robin over the threads
  std::vector<int> ran;       // tickets, in the order their actions ran
  std::vector<int> threadOf;  // ticket -> the thread that queued it
  threadOf.resize(THREADS * TURNS);
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < TURNS; ++i) {
        std::unique_lock lock(turnLock);
        turnChanged.wait(lock, [&] { return turn % THREADS == t; });
        const int ticket = turn;
        threadOf[size_t(ticket)] = t;
        MainThreadEventExecutor::Execute([&ran, ticket] { ran.push_back(ticket); });
        ++turn;
        turnChanged.notify_all();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(ran.empty());
  scene.Update();
  ASSERT_EQ(ran.size(), size_t(THREADS * TURNS)) << "one frame takes them all";
  for (int i = 0; i < THREADS * TURNS; ++i) ASSERT_EQ(ran[size_t(i)], i) << "queued by thread " << threadOf[size_t(i)];
}

TEST_F(MainThreadEventExecutorTest, AFailingActionIsLoggedAndTheRestOfTheBatchRuns) {
  int after = 0;
  MainThreadEventExecutor::Execute([] { throw std::runtime_error("no reward"); });
  MainThreadEventExecutor::Execute([&] { ++after; });
  scene.Update();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(engine::Log::Contains("a queued action failed: no reward"));
}

// Built and run under the thread sanitizer as well (scripts/test): 16 threads queue 10,000 actions
// each while the main thread runs frames.
TEST_F(MainThreadEventExecutorTest, ManyThreadsQueueingWhileFramesRunLoseNothing) {
  constexpr int THREADS = 16;
  constexpr int PER_THREAD = 10000;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(THREADS);  // touched only by actions, on the main thread
  int offMain = 0;
  std::atomic<int> finished{0};

  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < PER_THREAD; ++i) {
        MainThreadEventExecutor::Execute([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[static_cast<size_t>(t)].push_back(i);
        });
      }
      finished.fetch_add(1);
    });
  }
  int frames = 0;
  while (finished.load() < THREADS) {
    scene.Update();
    ++frames;
  }
  for (auto& thread : threads) thread.join();
  scene.Update();  // whatever was queued after the last check

  EXPECT_EQ(MainThreadEventExecutor::PendingCount(), 0u);
  EXPECT_EQ(offMain, 0);
  for (int t = 0; t < THREADS; ++t) {
    const auto& order = seen[static_cast<size_t>(t)];
    ASSERT_EQ(order.size(), static_cast<size_t>(PER_THREAD)) << "thread " << t;
    for (int i = 0; i < PER_THREAD; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i) << "thread " << t;
  }
  RecordProperty("frames", frames);
}

}  // namespace
