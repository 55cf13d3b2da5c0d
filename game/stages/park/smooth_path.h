// The park's loops move along smooth curves (an airship across the sky, a bubble floating up); the
// shared runner's path step goes in straight segments. These steps append the curve through a
// loop's way-points, linear over its pathDuration, moving transforms[0]. A missing object or an
// empty path is reported and its time kept, so the rest of the loop keeps its rhythm.
#pragma once

#include "engine/time/tween.h"

class TimelineRun;

namespace Park::smooth_path {

// Along the loop's `path`.
void AlongPath(TimelineRun& run, engine::Sequence* building);
// Along `pathArrays[0].path`.
void AlongFirstPathArray(TimelineRun& run, engine::Sequence* building);

}  // namespace Park::smooth_path
