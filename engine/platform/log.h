// Log: the debug log. Every line goes to an in-memory sink (tests and play scripts read it back);
// errors always, and the other lines when verbose, go to stderr too. Lines are UTF-8 and kept exactly as given: the
// game quotes its own log lines and play scripts compare against them. Safe to call from any thread: ad callbacks log
// from their worker threads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warn, Error };

  struct Entry {
    Level level = Level::Info;
    std::string text;
  };

  // The sink keeps the most recent lines only, so that a long play session cannot grow it without
  // bound; play scripts look for lines written moments ago.
  static constexpr size_t MAX_LINES = 20000;

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warn(std::string_view text) { Write(Level::Warn, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }
  static void Write(Level level, std::string_view text);

  static void SetVerbose(bool verbose);
  static bool Verbose();

  // Copies, so that a reader never races a writer on another thread.
  static std::vector<std::string> Lines();
  static std::vector<Entry> Entries();
  // Whether any kept line contains text.
  static bool Contains(std::string_view text);
  static size_t Count();
  static void Clear();
};

}  // namespace engine
