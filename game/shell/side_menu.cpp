/*
 * Ties the canvas layer and the close button to the active state of the menu's object. Close only
 * deactivates that object; OnDisable then does the resetting.
 */
#include "game/shell/side_menu.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(SideMenu);

void SideMenu::Awake() {
  ClaimInstance(this);
  SetLayer(HIDDEN_LAYER);
}

void SideMenu::OnEnable() {
  SetLayer(SHOWN_LAYER);
  // Locked again at each opening, before the delay starts, so the button is unusable until
  // EnableCloseLater finishes.
  SetCloseUsable(false);
  // Owned by this component: hiding the menu before the delay ends stops it.
  engine::RoutineScheduler::Main().Start(handle(), EnableCloseLater());
}

void SideMenu::OnDisable() {
  SetLayer(HIDDEN_LAYER);
  SetCloseUsable(false);
}

void SideMenu::Close() { gameObject()->SetActive(false); }

engine::Routine SideMenu::EnableCloseLater() {
  co_await engine::WaitRealtime(CLOSE_DELAY);
  SetCloseUsable(true);
}

void SideMenu::SetLayer(const char* layer) {
  if (engine::Canvas* c = canvas.Get()) c->sortingLayer = layer;
}

void SideMenu::SetCloseUsable(bool usable) {
  if (engine::Button* button = closeButton.Get()) button->SetInteractable(usable);
}
