// SvgDocument: an SVG parsed once and kept, so that every size it is drawn at rasterises from the
// same parsed shapes instead of reading the text again. Rasterising is const and keeps no state
// in the document, so worker threads may rasterise one document at several sizes at once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct NSVGimage;

namespace engine {

class SurfacePtr;  // engine/render/detail/sdl_handles.h

class SvgDocument {
 public:
  // Parses `source` (the text of the file `name`). Null with `error` set when it is not an SVG the
  // rasteriser can read.
  static std::shared_ptr<const SvgDocument> Parse(std::string source, const std::string& name, std::string& error);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // The size the rasteriser reads from the document, in CSS pixels.
  Vec2 Size() const;
  // A rasterisation fitting width x height with the aspect kept; a zero dimension is free (only the
  // other one constrains). 32-bit RGBA. Null with `error` set when the surface cannot be made.
  SurfacePtr Rasterize(int width, int height, std::string& error) const;

 private:
  explicit SvgDocument(NSVGimage* image) : image_(image) {}
  NSVGimage* image_;
};

}  // namespace engine
