#include "engine/ui/rounded_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/render/draw_list.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(RoundedImage);

float RoundedImage::DrawnRadius(Vec2 size) const {
  float limit = std::max(0.0f, std::min(size.x, size.y) * 0.5f);
  if (!(cornerRadius > 0)) return 0;  // NaN too
  return std::min(cornerRadius, limit);
}

int RoundedImage::DrawnSegments() const { return std::clamp(cornerSegments, MIN_SEGMENTS, MAX_SEGMENTS); }

namespace {

// cos and sin of k quarter turns split in n, exact at the quarter turns themselves, so that the
// arcs of neighbouring corners end exactly on the straight sides.
Vec2 OnArc(int quarter, int k, int n) {
  if (k == 0 || k == n) {
    const int q = (quarter + (k == n ? 1 : 0)) % 4;
    return q == 0 ? Vec2{1, 0} : q == 1 ? Vec2{0, 1} : q == 2 ? Vec2{-1, 0} : Vec2{0, -1};
  }
  const float a = std::numbers::pi_v<float> * 0.5f * (static_cast<float>(quarter) + static_cast<float>(k) / n);
  return {std::cos(a), std::sin(a)};
}

}  // namespace

// A flat colour is a fan of triangles from the centre to the outline (each a quad with two equal
// corners): triangles that share their edges exactly leave no seam, where a rectangle next to a
// triangle would (the back ends fill upright rectangles by another rule than triangles).
//
// A sprite cannot be spread over triangles (a quad maps its UV rectangle onto its four corners), so
// it is cut into upright strips instead: one through the middle and n equal ones per corner column,
// each spanning the top and the bottom corner and reaching the arc at its middle, with the UV of
// exactly its part. Equal widths keep the narrowest strip wide enough that the texture size the back
// end works out from it (width over UV width) stays the whole picture's.
void RoundedImage::Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const {
  auto local = transform().LocalRect();
  const Rect rect = Rect::FromMinMax(local[0], local[1]);
  const Vec2 size = rect.Size();
  const float r = DrawnRadius(size);
  if (r <= 0 || rect.IsEmpty()) {
    list.AddRect(toCanvas, rect, tint, sprite);
    return;
  }
  const int n = DrawnSegments();

  if (!sprite) {
    const Vec2 centres[4] = {{rect.xMax - r, rect.yMax - r},
                             {rect.xMin + r, rect.yMax - r},
                             {rect.xMin + r, rect.yMin + r},
                             {rect.xMax - r, rect.yMin + r}};
    const Vec2 middle = toCanvas.Apply(rect.Center());
    const Vec2 first = toCanvas.Apply(centres[0] + OnArc(0, 0, n) * r);
    Vec2 previous = first;
    for (int q = 0; q < 4; ++q) {
      for (int k = (q == 0 ? 1 : 0); k <= n; ++k) {
        const Vec2 point = toCanvas.Apply(centres[q] + OnArc(q, k, n) * r);
        list.AddQuad({middle, previous, point, point}, tint);
        previous = point;
      }
    }
    list.AddQuad({middle, previous, first, first}, tint);
    return;
  }

  auto drop = [&](float in) {  // how far below the top the arc is, `in` from the side
    const float dx = r - in;
    if (dx <= 0) return 0.0f;
    return r - std::sqrt(std::max(0.0f, r * r - dx * dx));
  };
  auto strip = [&](float x0, float x1, float inset) {
    const Rect part{x0, rect.yMin + inset, x1, rect.yMax - inset};
    const Rect uv{(part.xMin - rect.xMin) / size.x, (part.yMin - rect.yMin) / size.y, (part.xMax - rect.xMin) / size.x,
                  (part.yMax - rect.yMin) / size.y};
    list.AddRect(toCanvas, part, tint, sprite, uv);
  };
  auto cut = [&](int k) { return k >= n ? r : r * static_cast<float>(k) / static_cast<float>(n); };
  for (int k = 0; k < n; ++k) strip(rect.xMin + cut(k), rect.xMin + cut(k + 1), drop(0.5f * (cut(k) + cut(k + 1))));
  if (size.x > 2 * r) strip(rect.xMin + r, rect.xMax - r, 0);
  for (int k = n; k > 0; --k) strip(rect.xMax - cut(k), rect.xMax - cut(k - 1), drop(0.5f * (cut(k) + cut(k - 1))));
}

}  // namespace engine
