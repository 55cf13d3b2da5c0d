#include "game/items/slot_strip.h"

#include <algorithm>

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(SlotStrip);

namespace {

size_t ShownChildren(const engine::GameObject& parent) {
  size_t n = 0;
  for (auto& child : parent.children())
    if (child->activeSelf() && !child->destroyPending()) ++n;
  return n;
}

}  // namespace

float SlotStrip::ScrollRange() const {
  if (!content) return 0;
  return std::max(0.0f, content->transform.RectSize().x - transform().RectSize().x);
}

float SlotStrip::Offset() const { return content ? content->transform.anchoredPosition.x : 0; }

void SlotStrip::SetOffset(float x) {
  if (content) content->transform.anchoredPosition.x = std::clamp(x, -ScrollRange(), 0.0f);
}

void SlotStrip::ScrollBy(float dx) { SetOffset(Offset() + dx); }

void SlotStrip::ScrollToEnd() { SetOffset(-ScrollRange()); }

void SlotStrip::OnDrag(const engine::PointerEventData& data) { ScrollBy(data.delta.x); }

void SlotStrip::Update() {
  if (!content) return;
  // The row's width is set by its layout while drawing, after this runs: a new slot is scrolled to
  // now and once more in the next frame, when the width it adds has arrived.
  const size_t shown = ShownChildren(*content);
  if (shown > shownSlots_) revealFrames_ = 2;
  shownSlots_ = shown;
  if (revealFrames_ > 0) {
    --revealFrames_;
    ScrollToEnd();
  } else {
    SetOffset(Offset());  // a row that became narrower stays inside the viewport
  }
}
