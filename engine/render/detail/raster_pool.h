// RasterPool: worker threads that rasterise SVG documents ahead of need, so that a frame which must
// be shown finds its pictures made. A job holds the parsed document, never the sprite: a sprite's
// end touches every renderer's textures and must happen on the thread that draws.
//
// Whoever needs a job's surface now takes it: a job not yet started runs on the taker's thread
// rather than wait behind the queue; one in progress is waited for. Where no thread can be started
// (a browser page) every job runs so, when taken.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/detail/sdl_handles.h"

namespace engine {

class Sprite;
class SvgDocument;

class RasterJob {
 public:
  // Finished, with or without a surface.
  bool Ready() const;
  // The surface (null with `error` set on failure) and whether it is fully opaque, running or
  // waiting for the job as needed. Once only.
  SurfacePtr Take(std::string& error, bool& opaque);

 private:
  friend class RasterPool;
  void Run();  // the caller has claimed the job

  std::shared_ptr<const SvgDocument> document_;
  Vec2 naturalSize_;
  std::string name_;
  int width_ = 0, height_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  bool claimed_ = false;
  bool done_ = false;
  SurfacePtr surface_;
  bool opaque_ = false;
  std::string error_;
};

class RasterPool {
 public:
  static RasterPool& Shared();
  ~RasterPool();

  // Queues a rasterisation of vector `sprite` as Sprite::Rasterize(width, height) would make it;
  // `urgent` jobs go before the others (pictures the frame being drawn needs).
  std::shared_ptr<RasterJob> Submit(const Sprite& sprite, int width, int height, bool urgent);

 private:
  RasterPool() = default;
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<RasterJob>> queue_;
  std::vector<std::thread> threads_;
  bool threadless_ = false;
  bool stopping_ = false;
};

}  // namespace engine
