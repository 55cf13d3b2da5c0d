#include "engine/render/detail/raster_pool.h"

#include <algorithm>
#include <system_error>

#include "engine/render/sprite.h"

namespace engine {

bool RasterJob::Ready() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void RasterJob::Run() {
  std::string error;
  SurfacePtr surface = Sprite::RasterizeDocument(*document_, naturalSize_, name_, width_, height_, error);
  // In the renderers' own order of channels, so that the frame's thread only copies rows.
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (converted) surface = std::move(converted);
  }
  // Read here, on the worker: a scan of a full-screen picture would cost the frame milliseconds.
  bool opaque = IsOpaque(surface.get());
  std::lock_guard lock(mutex_);
  surface_ = std::move(surface);
  opaque_ = opaque;
  error_ = std::move(error);
  done_ = true;
  finished_.notify_all();
}

SurfacePtr RasterJob::Take(std::string& error, bool& opaque) {
  std::unique_lock lock(mutex_);
  if (!claimed_) {
    claimed_ = true;
    lock.unlock();
    Run();
    lock.lock();
  }
  finished_.wait(lock, [this] { return done_; });
  error = error_;
  opaque = opaque_;
  return std::move(surface_);
}

RasterPool& RasterPool::Shared() {
  static RasterPool pool;
  return pool;
}

RasterPool::~RasterPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::shared_ptr<RasterJob> RasterPool::Submit(const Sprite& sprite, int width, int height, bool urgent) {
  auto job = std::make_shared<RasterJob>();
  job->document_ = sprite.svg();
  job->naturalSize_ = sprite.NaturalSize();
  job->name_ = sprite.path();
  job->width_ = width;
  job->height_ = height;
  {
    std::lock_guard lock(mutex_);
    if (threads_.empty() && !threadless_) {
      // Half the cores: the frame's own thread and the rest of the machine keep theirs.
      unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
      try {
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        threadless_ = threads_.empty();  // a browser page has no threads
      }
    }
    // Without workers a job runs when it is taken, and the queue would only hold it.
    if (threadless_) return job;
    if (urgent) queue_.push_front(job);
    else queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

void RasterPool::Work() {
  for (;;) {
    std::shared_ptr<RasterJob> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // Nobody else holds it: the picture was forgotten before its turn came.
    if (job.use_count() == 1) continue;
    {
      std::lock_guard lock(job->mutex_);
      if (job->claimed_) continue;
      job->claimed_ = true;
    }
    job->Run();
  }
}

}  // namespace engine
