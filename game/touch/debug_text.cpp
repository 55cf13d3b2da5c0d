#include "game/touch/debug_text.h"

#include "engine/ui/text.h"

namespace {

std::shared_ptr<engine::GameObject>& Cached() {
  static std::shared_ptr<engine::GameObject> cached;
  return cached;
}

std::shared_ptr<engine::GameObject> MakeDefault() {
  auto label = std::make_shared<engine::GameObject>("DebugText");
  label->transform.sizeDelta = {300, 60};
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 32;
  text->alignment = engine::TextAlignment::MiddleCenter;
  text->color = {1, 1, 0, 1};
  text->raycastTarget = false;
  return label;
}

}  // namespace

std::shared_ptr<engine::GameObject> DebugText::Template() {
  if (!Cached()) Cached() = MakeDefault();
  return Cached();
}

void DebugText::Reset() { Cached().reset(); }
