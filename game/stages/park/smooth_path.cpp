/*
 * Two timeline steps that find the Animation hosting the run, pick one list of way-points from it
 * and hand that to a shared helper, which appends either a Catmull-Rom tween or a plain interval.
 */
#include "game/stages/park/smooth_path.h"

#include <string>

#include <vector>

#include "engine/time/rect_tweens.h"
#include "game/animations/animation.h"
#include "game/animations/timeline_run.h"

namespace Park::smooth_path {

namespace {

Animation* LoopOf(TimelineRun& run) {
  TimelineHost* host = run.host();
  return host ? dynamic_cast<Animation*>(&host->HostComponent()) : nullptr;
}

// A null `points` is reported as empty under the name in `what`. Without an Animation the duration
// is 0.
void Along(TimelineRun& run, engine::Sequence* building, const std::vector<engine::Vec3>* points, const char* what) {
  Animation* loop = LoopOf(run);
  const float duration = loop ? loop->pathDuration : 0.0f;
  engine::GameObject* mover = run.ObjectAt(timeline::Tr(0));
  if (!points || points->empty()) run.Missing(std::string(what) + " is empty");
  if (!mover || !points || points->empty()) {
    // With pathDuration 4 and no way-points, the next step still starts 4 s later.
    building->AppendInterval(duration);
    return;
  }
  building->Append(engine::RectTweens::LocalPath(mover->transform, *points, duration, engine::PathType::CatmullRom)
                       .SetEase(engine::Ease::Linear));
}

}  // namespace

void AlongPath(TimelineRun& run, engine::Sequence* building) {
  Animation* loop = LoopOf(run);
  Along(run, building, loop ? &loop->path : nullptr, "path");
}

void AlongFirstPathArray(TimelineRun& run, engine::Sequence* building) {
  Animation* loop = LoopOf(run);
  // Checked for emptiness first, since element 0 of an empty list must not be read.
  Along(run, building, loop && !loop->pathArrays.empty() ? &loop->pathArrays[0].path : nullptr, "pathArrays[0].path");
}

}  // namespace Park::smooth_path
