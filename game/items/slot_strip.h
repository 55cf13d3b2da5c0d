// SlotStrip: the scrolling of the item strip. It sits on the strip's viewport (the object with the
// clipping mask); `content` holds the slots in a row. When the slots are wider than the viewport a
// horizontal drag scrolls them, and a newly added slot is scrolled into view, so every item stays
// reachable however many the player carries.
#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"

class SlotStrip : public engine::Component, public engine::IDragHandler {
 public:
  engine::Ref<engine::GameObject> content;

  void OnDrag(const engine::PointerEventData& data) override;
  // Moves the row by `dx` canvas units, kept inside the range where it covers the viewport.
  void ScrollBy(float dx);
  void ScrollToEnd();
  // How far the row can scroll (0 when it fits).
  float ScrollRange() const;

  template <class V>
  void Fields(V& v) {
    v("content", content);
  }

 protected:
  void Update() override;

 private:
  float Offset() const;
  void SetOffset(float x);

  size_t shownSlots_ = 0;
  int revealFrames_ = 0;
};
