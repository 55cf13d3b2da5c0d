/*
 * Opens the side menu on a left swipe. Update compares the pointer state with the last frame's to
 * find the press and the release, and OnRelease then checks the start position, the open panels
 * and the direction.
 */
#include "game/shell/side_menu_touch.h"

#include <cmath>

#include "engine/data/type_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

ESCAPE_REGISTER_COMPONENT(SideMenuTouch);

SideMenuTouch::Direction SideMenuTouch::Classify(engine::Vec2 press, engine::Vec2 release) {
  const float dx = release.x - press.x;
  const float dy = release.y - press.y;
  // The larger offset picks the axis: (-200, 50) is judged as horizontal. Equal offsets, such as
  // no movement or an exact diagonal, fall through to Touch.
  if (std::fabs(dy) < std::fabs(dx)) {
    if (dx > MIN_SWIPE) return Direction::Right;
    if (dx < -MIN_SWIPE) return Direction::Left;
    return Direction::None;
  }
  if (std::fabs(dy) > std::fabs(dx)) {
    if (dy > MIN_SWIPE) return Direction::Up;
    if (dy < -MIN_SWIPE) return Direction::Down;
    return Direction::None;
  }
  return Direction::Touch;
}

void SideMenuTouch::Update() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  const bool down = events->isPointerDown();
  if (down && !pressed_) touchStartPos = engine::Vec3(events->pointer().pressPosition);
  if (!down && pressed_) {
    touchEndPos = engine::Vec3(events->pointer().position);
    OnRelease();
  }
  // Stored last, since both edge tests above need the previous frame's state.
  pressed_ = down;
}

bool SideMenuTouch::AnythingInTheWay() const {
  for (const auto* ref : {&itemDialog, &hintDialog, &guide, &obstructPanel})
    if (engine::GameObject* o = ref->Get(); o && o->activeInHierarchy()) return true;
  return false;
}

void SideMenuTouch::OnRelease() {
  // The start is taken as a fraction of the reference width; a swipe that begins left of EDGE is
  // ignored.
  if (touchStartPos.x / engine::RectTransform::REFERENCE_SIZE.x < EDGE) return;
  if (AnythingInTheWay()) return;
  if (Classify(touchStartPos.xy(), touchEndPos.xy()) != Direction::Left) return;
  if (engine::GameObject* menu = sideMenu.Get()) menu->SetActive(true);
}
