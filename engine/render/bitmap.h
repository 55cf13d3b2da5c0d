// Bitmap: pixels in memory as 32-bit ARGB words (0xAARRGGBB), rows top to bottom, no padding. What a
// raster sprite holds and what a captured frame is; back ends wrap it without copying.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Bitmap {
 public:
  Bitmap() = default;
  // Transparent black.
  Bitmap(int width, int height)
      : width_(width > 0 && height > 0 ? width : 0),
        height_(width > 0 && height > 0 ? height : 0),
        pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  // Bytes from one row to the next.
  int pitch() const { return width_ * 4; }

  uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, uint32_t argb) { pixels_[Index(x, y)] = argb; }
  void Fill(uint32_t argb) { pixels_.assign(pixels_.size(), argb); }

  uint32_t* data() { return pixels_.data(); }
  const uint32_t* data() const { return pixels_.data(); }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace engine
