// The content that the stage measurements run on: the game's own once it has a stage scene
// (content/scenes/1_*.json), else the stand-in room under tests/fixtures/bench. ESCAPE_BENCH_CONTENT
// names any other content folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline std::string ContentRoot() {
  if (const char* dir = std::getenv("ESCAPE_BENCH_CONTENT"); dir && *dir) return dir;
  const std::string game = std::string(ESCAPE_SOURCE_DIR) + "/content";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(game + "/scenes", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("1_", 0) == 0) return game;
  return std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/bench/content";
}

}  // namespace bench
