#include "engine/services/desktop_ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/render/letterbox.h"
#include "engine/render/text_renderer.h"
#include "engine/services/desktop_ad_networks.h"

namespace engine {

namespace {

// The close box of a shown ad, top right, a thumb's size on the reference canvas.
Rect CloseBox() {
  const Vec2 canvas = Letterbox::CANVAS_SIZE;
  return {canvas.x - 190, canvas.y - 190, canvas.x - 50, canvas.y - 50};
}

void DrawShownAd(DrawList& list, TextRenderer& text, const DesktopAdCore::ShownAd& shown) {
  const Vec2 canvas = Letterbox::CANVAS_SIZE;
  const Affine2D identity;
  const Color muted{0.8f, 0.8f, 0.8f, 1};
  list.AddRect(identity, Rect{0, 0, canvas.x, canvas.y}, Color{0.08f, 0.08f, 0.1f, 0.94f});
  TextStyle title;
  title.fontSize = 72;
  title.alignment = TextAlignment::MiddleCenter;
  text.Draw(list, "Advertisement", title, identity, Rect{60, canvas.y / 2, canvas.x - 60, canvas.y / 2 + 160},
            Color::White());
  TextStyle detail = title;
  detail.fontSize = 44;
  text.Draw(list, shown.label, detail, identity, Rect{60, canvas.y / 2 - 120, canvas.x - 60, canvas.y / 2}, muted);

  const Rect box = CloseBox();
  const int seconds = CountdownSecondsShown(shown);
  TextStyle mark = title;
  if (seconds > 0) {
    // Counting down: an outlined box with the seconds left, and a bar along the bottom edge that
    // fills as the ad plays.
    const float t = 6;
    list.AddRect(identity, box, muted);
    list.AddRect(identity, Rect{box.xMin + t, box.yMin + t, box.xMax - t, box.yMax - t}, Color{0.08f, 0.08f, 0.1f, 1});
    mark.fontSize = 80;
    text.Draw(list, std::to_string(seconds), mark, identity, box, Color::White());
    const std::string caption = "You can close this ad in " + std::to_string(seconds) + " s";
    text.Draw(list, caption, detail, identity, Rect{60, canvas.y / 2 - 260, canvas.x - 60, canvas.y / 2 - 140}, muted);
    const float done = shown.seconds > 0 ? float(1 - shown.secondsLeft / shown.seconds) : 1;
    list.AddRect(identity, Rect{0, 0, canvas.x, 16}, Color{0.25f, 0.25f, 0.28f, 1});
    list.AddRect(identity, Rect{0, 0, canvas.x * done, 16}, Color{0.95f, 0.75f, 0.3f, 1});
    return;
  }
  list.AddRect(identity, box, Color{0.9f, 0.9f, 0.9f, 1});
  mark.fontSize = 96;
  text.Draw(list, "\xC3\x97", mark, identity, box, Color{0.15f, 0.15f, 0.18f, 1});  // U+00D7
}

}  // namespace

void DrawDesktopAds(DrawList& list, TextRenderer& text) {
  const Vec2 canvas = Letterbox::CANVAS_SIZE;
  const Affine2D identity;
  const Color strip{0.93f, 0.93f, 0.88f, 1};
  const Color edge{0.55f, 0.55f, 0.5f, 1};
  const Color ink{0.35f, 0.35f, 0.32f, 1};
  const float h = DESKTOP_BANNER_CANVAS_HEIGHT;
  TextStyle small;
  small.fontSize = 44;
  small.alignment = TextAlignment::MiddleCenter;
  small.wrap = false;
  // Canvas coordinates are y up: the top strip ends at the canvas's top edge.
  // Asked by position, not copied out: a steady frame with banners up allocates nothing.
  for (AdPosition position : {AdPosition::Top, AdPosition::Bottom}) {
    if (!DesktopAds().HasBanner(position)) continue;
    const bool top = position == AdPosition::Top;
    const float y0 = top ? canvas.y - h : 0;
    list.AddRect(identity, Rect{0, y0, canvas.x, y0 + h}, strip);
    const float line = top ? y0 : y0 + h - 4;
    list.AddRect(identity, Rect{0, line, canvas.x, line + 4}, edge);
    text.Draw(list, "Ad banner (desktop stand-in)", small, identity, Rect{0, y0, canvas.x, y0 + h}, ink);
  }
  if (std::optional<DesktopAdCore::ShownAd> shown = DesktopAds().Shown()) DrawShownAd(list, text, *shown);
}

bool DesktopAdTakesTap(Vec2 canvas) {
  if (!DesktopAds().Shown()) return false;
  const Rect box = CloseBox();
  // A tap on the box before the countdown is over does nothing, as on a real ad.
  if (canvas.x >= box.xMin && canvas.x <= box.xMax && canvas.y >= box.yMin && canvas.y <= box.yMax)
    DesktopAds().TapClose();
  return true;
}

int CountdownSecondsShown(const DesktopAdCore::ShownAd& ad) {
  // Whole seconds rounded up: "1" stays up until the box opens, never "0".
  return ad.closable() ? 0 : int(std::ceil(ad.secondsLeft - 1e-9));
}

}  // namespace engine
