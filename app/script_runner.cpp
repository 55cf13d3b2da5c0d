#include "app/script_runner.h"

#include <cmath>
#include <cstdlib>

#include "app/game_probes.h"
#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/log.h"
#include "engine/services/desktop_ad_networks.h"
#include "engine/services/desktop_ad_overlay.h"
#include "engine/ui/layout_system.h"

namespace app {

using engine::Vec2;
using Kind = ScriptCommand::Kind;

namespace {
// A drag moves this many frames per segment, so handlers see a gesture rather than a jump.
constexpr int DRAG_FRAMES_PER_SEGMENT = 8;
}  // namespace

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, std::string& failure) {
  for (const ScriptCommand& command : commands) {
    std::string why;
    if (!Execute(command, why)) {
      failure = scriptName_ + ":" + std::to_string(command.line) + ": " + command.text + ": " + why;
      return false;
    }
    if (runtime_.sceneRefused()) {
      failure = scriptName_ + ":" + std::to_string(command.line) + ": " + command.text + ": a scene was refused";
      return false;
    }
  }
  return true;
}

void ScriptRunner::Frames(long long count) {
  for (long long i = 0; i < count; ++i) runtime_.Frame(step_);
}

bool ScriptRunner::Tap(Vec2 point, long long hold) {
  runtime_.QueuePointer({PointerEvent::Kind::Down, point});
  Frames(hold);
  runtime_.QueuePointer({PointerEvent::Kind::Up, point});
  Frames(1);
  return true;
}

void ScriptRunner::Pointer(PointerEvent::Kind kind, const std::vector<double>& numbers) {
  for (size_t i = 0; i + 1 < numbers.size(); i += 2)
    runtime_.QueuePointer({kind, {float(numbers[i]), float(numbers[i + 1])}});
  Frames(1);
}

void ScriptRunner::LayOut() {
  // A scene loaded at the end of the last frame has not been laid out yet; a press lands where the
  // player sees things (a recorded session laid it out before it hit-tested the press too).
  if (engine::Scene* scene = runtime_.scene()) engine::LayoutSystem::Run(*scene);
}

bool ScriptRunner::ResolvePoint(const std::string& path, Vec2& point, std::string& why) {
  engine::Scene* scene = runtime_.scene();
  engine::GameObject* object = scene ? scene->Find(path) : nullptr;
  if (!object) {
    why = "no object at \"" + path + "\"";
    return false;
  }
  if (!object->activeInHierarchy()) {
    why = "\"" + path + "\" is not shown";
    return false;
  }
  // A scene loaded at the end of the last frame has not been laid out yet.
  engine::LayoutSystem::Run(*scene);
  point = engine::EventSystem::CenterOf(*object);
  return true;
}

bool ScriptRunner::Idle(std::string& why) {
  double waited = 0;
  // One frame first: what the last command started must get the chance to raise the panel. A scene
  // that arrived at the end of a frame is not idle either: its Start (and the fade-in it begins)
  // runs in the next frame.
  for (;;) {
    uint64_t loads = runtime_.sceneLoads();
    Frames(1);
    const bool sceneArrived = runtime_.sceneLoads() != loads;
    waited += step_;
    if (waited > IDLE_LIMIT) {
      why = "still busy after " + std::to_string(int(IDLE_LIMIT)) + " s";
      return false;
    }
    const bool busy = sceneArrived || GameProbes::Busy() || GameProbes::SceneChangePending() ||
                      engine::SceneManager::HasPendingLoad();
    if (!busy) return true;
    // The game stands still behind a shown ad: waiting would never end.
    if (engine::DesktopAds().TakesAppAway()) {
      why = "an ad is shown and the game waits behind it (adclose closes it)";
      return false;
    }
  }
}

bool ScriptRunner::Execute(const ScriptCommand& c, std::string& why) {
  const auto& a = c.args;
  // Every ad-network answer to the calls made so far is on the queue before the command: where a
  // load stood when the player paused does not depend on the machine's speed.
  engine::DesktopAds().worker().WaitIdle();
  switch (c.kind) {
    case Kind::Tap: {
      Vec2 p;
      return ResolvePoint(a[0], p, why) && Tap(p, std::llround(c.numbers[0]));
    }
    case Kind::TapXY: LayOut(); return Tap({float(c.numbers[0]), float(c.numbers[1])}, std::llround(c.numbers[2]));
    case Kind::Down:
      LayOut();
      Pointer(PointerEvent::Kind::Down, c.numbers);
      return true;
    case Kind::Move: Pointer(PointerEvent::Kind::Move, c.numbers); return true;
    case Kind::Up: Pointer(PointerEvent::Kind::Up, c.numbers); return true;
    case Kind::Drag: {
      std::vector<Vec2> points;
      for (const std::string& path : a) {
        Vec2 p;
        if (!ResolvePoint(path, p, why)) return false;
        points.push_back(p);
      }
      runtime_.QueuePointer({PointerEvent::Kind::Down, points[0]});
      Frames(1);
      for (size_t i = 1; i < points.size(); ++i)
        for (int f = 1; f <= DRAG_FRAMES_PER_SEGMENT; ++f) {
          float t = float(f) / DRAG_FRAMES_PER_SEGMENT;
          runtime_.QueuePointer({PointerEvent::Kind::Move, points[i - 1] + (points[i] - points[i - 1]) * t});
          Frames(1);
        }
      runtime_.QueuePointer({PointerEvent::Kind::Up, points.back()});
      Frames(1);
      return true;
    }
    case Kind::Key: {
      engine::Key key;
      ScriptKey(a[0], key);
      runtime_.QueueKey(key);
      Frames(2);
      return true;
    }
    case Kind::Type:
      runtime_.QueueText(a[0]);
      Frames(2);
      return true;
    case Kind::Wait: Frames(std::llround(c.numbers[0] / step_)); return true;
    case Kind::Idle: return Idle(why);
    case Kind::ExpectFlag: {
      int id = int(c.numbers[0]);
      auto value = GameProbes::Flag(id);
      if (!value) {
        why = "this scene has no flag table";
        return false;
      }
      bool wanted = a[1] == "set";
      if (*value != wanted) why = "flag " + a[0] + " is " + (*value ? "set" : "unset");
      return *value == wanted;
    }
    case Kind::ExpectScene: {
      engine::Scene* scene = runtime_.scene();
      int index = scene ? scene->buildIndex() : -1;
      if (index != int(c.numbers[0])) why = "the scene is " + std::to_string(index);
      return index == int(c.numbers[0]);
    }
    case Kind::ExpectView: {
      auto view = GameProbes::CurrentView();
      if (!view) why = "this scene has no room";
      else if (*view != a[0]) why = "the view is \"" + *view + "\"";
      return view && *view == a[0];
    }
    case Kind::ExpectItem: {
      auto has = GameProbes::HasItem(a[0]);
      if (!has) why = "this scene has no item box";
      else if (!*has) why = "the item box has no " + a[0];
      return has && *has;
    }
    case Kind::ExpectLog:
      if (!engine::Log::Contains(a[0])) why = "the log has no such line";
      return engine::Log::Contains(a[0]);
    case Kind::ExpectShown:
    case Kind::ExpectHidden: {
      engine::Scene* scene = runtime_.scene();
      engine::GameObject* object = scene ? scene->Find(a[0]) : nullptr;
      if (!object) {
        why = "no object at \"" + a[0] + "\"";
        return false;
      }
      bool wanted = c.kind == Kind::ExpectShown;
      if (object->activeInHierarchy() != wanted) why = std::string("it is ") + (wanted ? "hidden" : "shown");
      return object->activeInHierarchy() == wanted;
    }
    case Kind::Shot: {
      if (shotsDir_.empty()) return true;  // screenshots were not asked for
      if (!IsPlainFileName(a[0])) {        // never outside the shots folder, however the command was made
        why = "a shot name is a plain file name";
        return false;
      }
      std::string path = shotsDir_ + "/" + a[0] + ".png";
      return runtime_.SaveScreenshot(path, why);
    }
    case Kind::Relaunch:
      if (!runtime_.Relaunch()) why = "the launch scene was refused";
      return !runtime_.sceneRefused();
    case Kind::Pause: engine::AppPause::Pause(); return true;
    case Kind::Resume: engine::AppPause::Resume(c.numbers[0]); return true;
    case Kind::AdClose: {
      const auto shown = engine::DesktopAds().Shown();
      if (!shown) {
        why = "no ad is shown";
        return false;
      }
      // The player's close: the box opens only when the countdown is over.
      if (!shown->closable()) {
        why = "the ad still counts down (" + std::to_string(engine::CountdownSecondsShown(*shown)) + " s left)";
        return false;
      }
      // The network's answer to the close is on the queue before the next frame, as it would be
      // after a player's tap that took a moment.
      engine::DesktopAds().TapClose();
      engine::DesktopAds().worker().WaitIdle();
      return true;
    }
    case Kind::ExpectAd: {
      const bool shown = engine::DesktopAds().Shown().has_value();
      const bool wanted = a[0] == "shown";
      if (shown != wanted) why = shown ? "an ad is shown: " + engine::DesktopAds().Shown()->label : "no ad is shown";
      return shown == wanted;
    }
  }
  return false;
}

}  // namespace app
