// SessionRecorder: writes a played session as a play script that `escape run` replays frame for
// frame. It watches what the runtime delivers, so it sees the input exactly as the game did:
//
//   - a press released without moving in between is `tap PATH` of the object it hit (the path the
//     script runner finds, and whose centre the hit-testing gives back the same object), else
//     `tapxy X Y`; a press held longer than one frame adds `hold F`;
//   - anything else the pointer does (a drag, a press with a key in between) is `down`, `move` and
//     `up` in canvas coordinates;
//   - keys, typed text, the app going away and coming back, and the screenshot key (`shot`);
//   - the frames between them as `wait` (seconds that are a whole number of steps).
//
// Each line is flushed as it is written: a session that crashes keeps what was played up to there.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/runtime.h"

namespace app {

class SessionRecorder : public InputObserver {
 public:
  // Every line goes to `sink`, newline included.
  using Sink = std::function<void(const std::string& line)>;
  SessionRecorder(Runtime& runtime, double step, Sink sink);

  // Writes lines as they are (the header comments).
  void WriteRaw(const std::string& text) { sink_(text); }
  // The session ends: what is pending is written and the frames since the last input waited out,
  // so that the replay stops on the same frame.
  void Finish();

  // A wait of `frames` steps, as `wait` writes it (whole steps, so that the replay counts them back).
  static std::string WaitSeconds(long long frames, double step);

 private:
  void FrameBegins(long long frame) override;
  void WentAway() override;
  void CameBack(double secondsAway) override;
  void Delivering(const InputEvent& event) override;
  void ScreenshotTaken(const std::string& path) override;

  // Writes `command`, played at frame `at` and taking `frames` frames, after the wait it needs.
  void Emit(long long at, const std::string& command, long long frames);
  void FlushMoves();
  // A press still held becomes `down`: something came between it and its release.
  void FlushPress();
  // The object a press at `point` hits, when `tap PATH` reaches that object again.
  std::optional<std::string> TapPath(engine::Vec2 point);

  struct Press {
    long long frame;
    engine::Vec2 point;
    std::optional<std::string> path;
  };

  Runtime& runtime_;
  double step_;
  Sink sink_;
  long long frame_ = -1;  // the frame the runtime is in (none yet)
  long long cursor_ = 0;  // the frames a replay of what was written runs
  std::optional<Press> press_;
  std::string moves_;  // the points moved to in `movesFrame_`
  long long movesFrame_ = 0;
  bool finished_ = false;
};

// A recording into a file, flushed line by line. Null with `error` when the file cannot be written.
struct RecordingFile {
  std::FILE* file = nullptr;
  ~RecordingFile();
  bool Open(const std::string& path, std::string& error);
  void Write(const std::string& text);
};

}  // namespace app
