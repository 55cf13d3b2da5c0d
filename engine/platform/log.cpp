#include "engine/platform/log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct Sink {
  std::mutex mutex;
  std::deque<Log::Entry> entries;
};

Sink& TheSink() {
  // Never destroyed: worker threads may still log while static destructors run at exit.
  static Sink* sink = new Sink;
  return *sink;
}

std::atomic<bool> verbose{false};

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warn: return "warning: ";
    case Log::Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.entries.push_back({level, std::string(text)});
  if (sink.entries.size() > MAX_LINES) sink.entries.pop_front();
  // Errors always reach the terminal: a save that failed or a file refused must not hide in a log
  // only --verbose shows.
  if (level == Level::Error || verbose.load(std::memory_order_relaxed)) {
    // Under the lock, so that lines from several threads never interleave on the terminal.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
}

void Log::SetVerbose(bool value) { verbose.store(value); }
bool Log::Verbose() { return verbose.load(); }

std::vector<std::string> Log::Lines() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  std::vector<std::string> lines;
  lines.reserve(sink.entries.size());
  for (const Entry& e : sink.entries) lines.push_back(e.text);
  return lines;
}

std::vector<Log::Entry> Log::Entries() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  return {sink.entries.begin(), sink.entries.end()};
}

bool Log::Contains(std::string_view text) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  for (const Entry& e : sink.entries) {
    if (e.text.find(text) != std::string::npos) return true;
  }
  return false;
}

size_t Log::Count() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  return sink.entries.size();
}

void Log::Clear() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.entries.clear();
}

}  // namespace engine
