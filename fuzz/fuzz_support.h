// Shared by the fuzz targets: a quiet, self-contained process (content from the test fixtures, a data
// directory of its own, links logged rather than opened) and the one way a target reports a broken
// rule: print it and abort, so libFuzzer keeps the input.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/data/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"

namespace fuzz {

inline void SetUpProcess() {
  engine::Assets::SetContentRoot(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/data/content");
  char pattern[] = "/tmp/escape-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  engine::Storage::SetDataDir(pattern);
  (void)engine::Storage::EnsureDataDir();
  engine::Device::SetOpener([](const std::string&) { return true; });
  engine::Log::SetVerbose(false);
}

inline void Require(const std::string& wrong, const char* what) {
  if (wrong.empty()) return;
  std::fprintf(stderr, "%s: %s\n", what, wrong.c_str());
  std::abort();
}

}  // namespace fuzz
