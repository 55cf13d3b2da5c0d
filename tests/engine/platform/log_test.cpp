/*
 * Checks the in-memory log sink: the order and level of its lines, substring search, writing from
 * several threads at once, and the limit on how many lines it keeps. The sink is static and shared
 * by the whole program, so each test clears it before logging and again at the end.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(LogTest, KeepsLinesInOrderWithTheirLevels) {
  Log::Clear();
  Log::Info("downnnnnnnnnnn");
  Log::Warn("ヒントを表示します");
  Log::Error("Not Found StoreReviewManager.");
  EXPECT_EQ(Log::Lines(),
            (std::vector<std::string>{"downnnnnnnnnnn", "ヒントを表示します", "Not Found StoreReviewManager."}));
  std::vector<Log::Entry> entries = Log::Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].level, Log::Level::Warn);
  EXPECT_EQ(entries[2].level, Log::Level::Error);
  EXPECT_TRUE(Log::Contains("ヒント"));
  EXPECT_TRUE(Log::Contains("StoreReview"));
  EXPECT_FALSE(Log::Contains("absent"));
  Log::Clear();
  EXPECT_EQ(Log::Count(), 0u);
  EXPECT_FALSE(Log::Contains("downn"));
}

TEST(LogTest, LinesFromManyThreadsArriveWhole) {
  Log::Clear();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i) + " 完了");
    });
  }
  for (auto& th : threads) th.join();
  std::vector<std::string> lines = Log::Lines();
  ASSERT_EQ(lines.size(), 4000u);
  std::vector<int> next(8, 0);
  for (const std::string& line : lines) {
    int t = -1, i = -1;
    // These must be ASSERTs: a line that fails to parse would leave t at -1, and next[t] below
    // would be read out of bounds.
    ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
    ASSERT_TRUE(line.ends_with(" 完了")) << line;
    EXPECT_EQ(i, next[t]++) << "each thread's lines stay in its order";
  }
  Log::Clear();
}

TEST(LogTest, TheSinkKeepsTheMostRecentLines) {
  Log::Clear();
  // The lines run from n0 to n(MAX_LINES + 4), so the oldest five, n0 to n4, must go. The
  // semicolon keeps a search for "n4;" from matching n40.
  for (size_t i = 0; i < Log::MAX_LINES + 5; ++i) Log::Info("n" + std::to_string(i) + ";");
  EXPECT_EQ(Log::Count(), Log::MAX_LINES);
  EXPECT_FALSE(Log::Contains("n4;"));
  EXPECT_TRUE(Log::Contains("n5;"));
  EXPECT_TRUE(Log::Contains("n" + std::to_string(Log::MAX_LINES + 4) + ";"));
  Log::Clear();
}

}  // namespace
}  // namespace engine
