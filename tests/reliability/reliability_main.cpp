// Test main of the reliability program: gtest's own flags plus --long.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests/reliability/long_mode.h"

namespace {
bool longMode = false;
}

bool reliability::LongMode() { return longMode; }

int main(int argc, char** argv) {
  const char* env = std::getenv("ESCAPE_RELIABILITY_LONG");
  // Only the exact value "1" counts; "true" or an unset variable leaves the CI size unless --long
  // is given.
  longMode = env && std::strcmp(env, "1") == 0;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    // Other arguments slide down over each --long, so `prog --long --x` reaches gtest as `prog
    // --x` with kept = 2.
    if (std::strcmp(argv[i], "--long") == 0) longMode = true;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
