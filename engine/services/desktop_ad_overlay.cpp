#include "engine/services/desktop_ad_overlay.h"

#include "engine/render/letterbox.h"
#include "engine/services/desktop_ad_networks.h"

namespace engine {

void DrawDesktopAds(DrawList& list) {
  const Vec2 canvas = Letterbox::CANVAS_SIZE;
  const Affine2D identity;
  const Color strip{0.93f, 0.93f, 0.88f, 1};
  const Color edge{0.55f, 0.55f, 0.5f, 1};
  const float h = DESKTOP_BANNER_CANVAS_HEIGHT;
  // Canvas coordinates are y up: the top strip ends at the canvas's top edge.
  for (const DesktopAdCore::Banner& banner : DesktopAds().Banners()) {
    const bool top = banner.position == AdPosition::Top;
    const float y0 = top ? canvas.y - h : 0;
    list.AddRect(identity, Rect{0, y0, canvas.x, y0 + h}, strip);
    const float line = top ? y0 : y0 + h - 4;
    list.AddRect(identity, Rect{0, line, canvas.x, line + 4}, edge);
  }
  if (DesktopAds().Shown()) {
    list.AddRect(identity, Rect{0, 0, canvas.x, canvas.y}, Color{0.08f, 0.08f, 0.1f, 0.94f});
    list.AddRect(identity, Rect{canvas.x - 170, canvas.y - 170, canvas.x - 50, canvas.y - 50},
                 Color{0.9f, 0.9f, 0.9f, 1});
  }
}

}  // namespace engine
