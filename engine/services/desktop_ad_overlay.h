// What the desktop ad networks put on screen, drawn over the game's canvas after everything else:
// loaded banners as strips at the canvas's top and bottom edges (the game's layout stays as it is
// under them, as under a real banner), and a shown ad as a full-screen cover with its countdown and
// a close box that opens when the countdown is over.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/services/desktop_ad_networks.h"

namespace engine {

// A smart banner on the reference canvas (1080 x 1920 at 3 pixels per point: 640 points tall).
constexpr float DESKTOP_BANNER_CANVAS_HEIGHT = 50 * 3;

class TextRenderer;

void DrawDesktopAds(DrawList& list, TextRenderer& text);

// A full-screen ad takes every tap, as a real one does; one on its close box closes it once the
// countdown is over. False when no ad is shown (the tap belongs to the game).
bool DesktopAdTakesTap(Vec2 canvas);

// The number the close box shows: whole seconds left, rounded up; 0 once it can be closed.
int CountdownSecondsShown(const DesktopAdCore::ShownAd& ad);

}  // namespace engine
