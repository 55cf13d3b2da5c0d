// Small builders for UI test scenes: a root canvas covers the 1080 x 1920 reference canvas, and
// objects are placed by their centre relative to the canvas centre (540, 960).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace engine::test {

inline constexpr Vec2 CENTER{540, 960};

inline GameObject* AddCanvas(Scene& scene, const std::string& name, int sortingOrder = 0) {
  GameObject* o = scene.CreateObject(name);
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

// An object centred at `offset` from its parent's centre.
inline GameObject* AddBox(Scene& scene, GameObject* parent, const std::string& name, Vec2 offset, Vec2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform.anchoredPosition = offset;
  o->transform.sizeDelta = size;
  return o;
}

inline Image* AddImage(Scene& scene, GameObject* parent, const std::string& name, Vec2 offset, Vec2 size) {
  return AddBox(scene, parent, name, offset, size)->AddComponent<Image>();
}

// Records every pointer event its object receives as "Name.Event".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  explicit PointerProbe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  void OnPointerDown(const PointerEventData& d) override { Record("Down", d); }
  void OnPointerUp(const PointerEventData& d) override { Record("Up", d); }
  void OnPointerClick(const PointerEventData& d) override { Record("Click", d); }
  void OnPointerEnter(const PointerEventData& d) override { Record("Enter", d); }
  void OnPointerExit(const PointerEventData& d) override { Record("Exit", d); }
  void OnBeginDrag(const PointerEventData& d) override { Record("BeginDrag", d); }
  void OnDrag(const PointerEventData& d) override { Record("Drag", d); }
  void OnEndDrag(const PointerEventData& d) override { Record("EndDrag", d); }
  std::vector<PointerEventData> data;

 private:
  void Record(const char* what, const PointerEventData& d) {
    if (journal_) journal_->push_back(name() + "." + what);
    data.push_back(d);
  }
  std::vector<std::string>* journal_;
};

// Only clicks (so that drags and presses bubble past it).
class ClickProbe : public Component, public IPointerClickHandler {
 public:
  explicit ClickProbe(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerClick(const PointerEventData&) override { journal_->push_back(name()); }

 private:
  std::vector<std::string>* journal_;
};

}  // namespace engine::test
