#include "app/session_recorder.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/play_script.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/services/desktop_ad_networks.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_system.h"

namespace app {

using engine::Vec2;

namespace {

// Canvas coordinates are floats: nine significant digits give back the same float.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Point(Vec2 p) { return Number(p.x) + " " + Number(p.y); }

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  return path;
}

// A word the script reads back as it is: quoted when it has a space, a quote, a backslash or '#'.
std::string Word(const std::string& text) {
  if (!text.empty() && text.find_first_of(" \t\"\\#") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

SessionRecorder::SessionRecorder(Runtime& runtime, double step, Sink sink)
    : runtime_(runtime), step_(step), sink_(std::move(sink)) {}

std::string SessionRecorder::WaitSeconds(long long frames, double step) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", double(frames) * step);
  return text;
}

void SessionRecorder::Emit(long long at, const std::string& command, long long frames) {
  // A wait is at most MAX_WAIT_SECONDS; a longer pause of the player is several.
  const long long longest = std::max(1LL, (long long)std::floor(MAX_WAIT_SECONDS / step_));
  while (cursor_ < at) {
    const long long n = std::min(longest, at - cursor_);
    sink_("wait " + WaitSeconds(n, step_) + "\n");
    cursor_ += n;
  }
  // The app going away, or the screenshot key, in the frame of rest after a key: the replay can
  // only do it a frame later, and says so rather than pretend.
  if (at < cursor_ && !command.empty())
    sink_("# the next line comes " + std::to_string(cursor_ - at) + " frame(s) later than in the session\n");
  if (!command.empty()) sink_(command + "\n");
  cursor_ += frames;
}

std::optional<std::string> SessionRecorder::TapPath(Vec2 point) {
  engine::Scene* scene = runtime_.scene();
  // A shown ad covers the game: its boxes are no object of the scene.
  if (!scene || engine::DesktopAds().Shown()) return std::nullopt;
  engine::EventSystem& events = runtime_.events();
  engine::GameObject* hit = events.Raycast(point);
  if (!hit) return std::nullopt;
  std::string path = PathOf(*hit);
  // The runner taps the first object of that path at its centre: both must lead back here (a
  // sibling of the same name earlier in the tree, or a target whose centre lies under another,
  // is played by its coordinates instead).
  if (path.find_first_of(" \t\"#") != std::string::npos || scene->Find(path) != hit) return std::nullopt;
  if (events.Raycast(engine::EventSystem::CenterOf(*hit)) != hit) return std::nullopt;
  return path;
}

void SessionRecorder::FrameBegins(long long frame) {
  frame_ = frame;
  FlushMoves();
}

void SessionRecorder::FlushMoves() {
  if (moves_.empty()) return;
  Emit(movesFrame_, "move" + moves_, 1);
  moves_.clear();
}

void SessionRecorder::FlushPress() {
  if (!press_) return;
  std::string command = "down " + Point(press_->point);
  if (press_->path) command += "  # " + *press_->path;
  Emit(press_->frame, command, 1);
  press_.reset();
}

void SessionRecorder::WentAway() {
  FlushMoves();
  FlushPress();
  Emit(frame_, "pause", 0);
}

void SessionRecorder::CameBack(double secondsAway) {
  FlushMoves();
  FlushPress();
  Emit(frame_, "resume " + Number(std::min(std::max(secondsAway, 0.0), MAX_WAIT_SECONDS)), 0);
}

void SessionRecorder::ScreenshotTaken(const std::string& path) {
  FlushMoves();
  FlushPress();
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  if (IsPlainFileName(name)) Emit(frame_, "shot " + name, 0);
}

void SessionRecorder::Delivering(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  if (e.kind == Kind::Move) {
    FlushPress();
    movesFrame_ = frame_;
    moves_ += " " + Point(e.canvas);
    return;
  }
  FlushMoves();
  switch (e.kind) {
    case Kind::Down:
      FlushPress();
      // Hit-testing reads the layout, which a scene loaded at the end of the last frame lacks yet;
      // the runner lays it out before it looks for a target too.
      if (engine::Scene* scene = runtime_.scene()) engine::LayoutSystem::Run(*scene);
      press_ = Press{frame_, e.canvas, TapPath(e.canvas)};
      return;
    case Kind::Up:
      if (press_ && press_->point.x == e.canvas.x && press_->point.y == e.canvas.y) {
        const long long hold = frame_ - press_->frame;
        std::string command = press_->path ? "tap " + *press_->path : "tapxy " + Point(press_->point);
        if (hold != 1) command += " hold " + std::to_string(hold);
        Emit(press_->frame, command, hold + 1);
        press_.reset();
        return;
      }
      FlushPress();
      Emit(frame_, "up " + Point(e.canvas), 1);
      return;
    case Kind::Key:
      FlushPress();
      if (const char* name = ScriptKeyName(e.key)) Emit(frame_, std::string("key ") + name, 2);
      return;
    case Kind::Text:
      FlushPress();
      Emit(frame_, "type " + Word(e.text), 2);
      return;
    case Kind::Move: return;
  }
}

void SessionRecorder::Finish() {
  if (finished_) return;
  finished_ = true;
  FlushMoves();
  FlushPress();
  // The replay runs as many frames as the session did: up to and including the last one.
  Emit(frame_ + 1, "", 0);
}

RecordingFile::~RecordingFile() {
  if (file) std::fclose(file);
}

bool RecordingFile::Open(const std::string& path, std::string& error) {
  file = std::fopen(path.c_str(), "w");
  if (!file) error = "cannot write the recording " + path + ": " + std::strerror(errno);
  return file != nullptr;
}

void RecordingFile::Write(const std::string& text) {
  if (!file) return;
  // Flushed line by line: what the process had written survives its crash.
  if (std::fputs(text.c_str(), file) < 0 || std::fflush(file) != 0) {
    engine::Log::Error("the recording could not be written on: " + std::string(std::strerror(errno)));
    std::fclose(file);
    file = nullptr;
  }
}

}  // namespace app
