// PlatformStart: what the process sets up before anything else runs.
#pragma once

namespace engine {

class PlatformStart {
 public:
  // A write beyond the file size limit (ulimit -f) raises SIGXFSZ, whose default kills the process
  // mid-write; ignored, the write fails with EFBIG and is reported like any failed save. Safe to
  // call more than once.
  static void Init();
};

}  // namespace engine
