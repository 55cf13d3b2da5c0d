// ItemDrag: lets a slot object follow the pointer out of the item strip. While it is held, the
// strip's layout and its viewport's clipping are off so the object can leave its place; on release
// both come back and the layout puts the object back. Nothing is dropped or used.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handlers.h"

class ItemDrag : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
 public:
  engine::Vec3 prevPos;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  template <class V>
  void Fields(V& v) {
    v("prevPos", prevPos);
  }

 private:
  void SetStripHeld(bool held);
};
