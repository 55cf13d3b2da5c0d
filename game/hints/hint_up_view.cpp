// The enlarged hint view: a tap on a tile shows a larger copy of it with a sentence on the hint
// and, when the picture is of another view than the one on screen, a warp button that takes the
// player there.
#include <string>
#include <vector>

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_image.h"
#include "game/hints/hint_answer_demo.h"
#include "game/hints/hint_hand.h"
#include "game/hints/hint_image.h"
#include "game/hints/hint_item_tile.h"
#include "game/hints/hint_texts.h"
#include "game/rooms/door.h"
#include "game/rooms/room.h"
#include "game/shared/get_all_children.h"

using engine::GameObject;

namespace {

// Walks from the object itself up to the top of its tree, passing over disabled canvases. With
// root false it stops at the nearest enabled one, otherwise the last one found, the outermost,
// wins; null when there is none.
const engine::Canvas* CanvasOf(const GameObject& o, bool root) {
  const engine::Canvas* found = nullptr;
  for (const GameObject* p = &o; p; p = p->parent())
    if (const auto* canvas = p->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) {
      found = canvas;
      if (!root) break;
    }
  return found;
}

void Round(GameObject& o) {
  if (auto* rounded = o.GetComponent<engine::RoundedImage>()) rounded->cornerRadius = HintImage::UP_CORNER_RADIUS;
}

}  // namespace

// The object passed in is the tile, whose first child is the picture; that child's name, without
// its clone suffix, is what gets compared with the view on screen and what Warp later uses as its
// target.
void HintImage::UpHint(GameObject* obj, int i) {
  const HintDetail* d = Detail(i, "UpHint");
  GameObject* holder = hintUpImage.Get();
  engine::Scene* s = scene();
  if (!d || !obj || !holder || !s) {
    if (d && obj) engine::ReportProblem(*this, "no hintUpImage: the hint cannot be shown large");
    return;
  }
  const GameObject* first = hintButtons.empty() ? nullptr : hintButtons[0].Get();
  const float w = first ? first->transform.RectSize().x : 0;
  // Tiles are sized for a button, so the enlargement is the ratio of the two widths: a holder 900
  // wide over buttons 300 wide gives 3. Without a button, or with one of zero width, the copy
  // keeps its size.
  const float r = w > 0 ? holder->transform.RectSize().x / w : 1;

  GameObject* copy = s->Clone(*obj, holder);
  copy->transform.SetLocalPosition({0, 0, 0});
  const engine::Vec3 scale = copy->transform.localScale;
  // Multiplies the scale the clone came with instead of replacing it, so a tile at 0.5 enlarged 3
  // times ends at 1.5.
  copy->transform.localScale = {scale.x * r, scale.y * r, scale.z * r};
  if (auto* shape = copy->GetComponent<engine::Image>()) shape->sprite = hintUpMaskSprite;
  // Keeps the picture inside the copy, not the copy itself: Warp needs its name, and
  // CloseHintUpDialog reaches the copy as its parent.
  hintUpObj = copy->children().empty() ? nullptr : copy->children().front().get();
  GameObject* up = hintUpObj.Get();

  const GameObject* view = hintUpDialog.Get();
  const engine::Canvas* canvas = view ? CanvasOf(*view, false) : nullptr;
  const engine::Canvas* rootCanvas = view ? CanvasOf(*view, true) : nullptr;
  std::vector<engine::Sequence> pulses;
  for (GameObject* o : GetAllChildren::GetAll(copy)) {
    if (o->name == HintTiles::USE_ITEM) {
      o->transform.localScale = {1, 1, 1};
      if (up) HintAnimations::MakeUseItemBadgePulse(*o, *up);
      Round(*o);
    }
    if (o->name == HintTiles::ITEM_BACK) Round(*o);
    if (auto* emitter = o->GetComponent<engine::ParticleSystem>()) {
      if (canvas) emitter->sortingLayer = canvas->sortingLayer;
      // The layer comes from the nearest canvas but the order from the outermost one, plus one: a
      // root canvas at 10 puts the particles at 11, above it.
      emitter->sortingOrder = (rootCanvas ? rootCanvas->sortingOrder : 0) + 1;
    }
    if (o->GetComponent<HintHand>() && up)
      for (const auto& hand : d->hands)
        if (hand && WithoutClone(hand->name) == WithoutClone(o->name)) {
          // The clone may have been taken in the middle of the tile's own pulse, so the scale goes
          // back to 1 before a new pulse is built on it.
          o->transform.localScale = {1, 1, 1};
          pulses.push_back(HintAnimations::MakeHandPulse(*o, *up));
        }
    if (o->name == ANSWER_HINT && up) HintAnimations::MakeAnswerHintBlink(*o, *up);
  }
  // Restarted in one pass after the search, so that several hands begin together.
  for (engine::Sequence& pulse : pulses) pulse.Restart();
  if (d->hintType == HintType::Type::Answer && up) {
    engine::Sequence demonstration = engine::Sequence::Create();
    SetAnswer(Kit(), *up, demonstration);
  }
  if (auto* words = GetComponent<HintUpText>()) words->ChangeText(d->hintType);
  // Written after ChangeText, so a hint's own comment is what remains in hintUpText.
  if (d->comment.Present())
    if (engine::Text* text = hintUpText.Get()) text->text = Localized(d->comment);

  if (GameObject* warp = warpButton.Get()) {
    const Room* room = Room::instance.Get();
    const GameObject* onScreen = room && !room->activeList.empty() ? room->activeList.back().Get() : nullptr;
    const std::string picture = obj->children().empty() ? std::string() : WithoutClone(obj->children().front()->name);
    // The last entry of activeList counts as the view on screen. With no Room or an empty list
    // this is false, and the warp button is offered unless the tile is a HINT_ITEM, which is no
    // room view to go to.
    const bool here = onScreen && onScreen->name == picture;
    warp->SetActive(!here && WithoutClone(obj->name) != HINT_ITEM);
  }
  if (GameObject* shown = hintUpDialog.Get()) shown->SetActive(true);
}

// Clears hintUpObj along with the copy, so a Warp called after this only reports a problem; it has
// to come first.
void HintImage::CloseHintUpDialog() {
  AnimRestart();
  if (GameObject* up = hintUpObj.Get())
    if (GameObject* copy = up->parent())
      if (engine::Scene* s = copy->scene()) s->Destroy(copy);
  hintUpObj = nullptr;
  if (GameObject* shown = hintUpDialog.Get()) shown->SetActive(false);
}

void HintImage::Warp() {
  const GameObject* up = hintUpObj.Get();
  Room* room = Room::instance.Get();
  if (!up || !room) {
    engine::ReportProblem(*this, "Warp: no enlarged hint or no Room; the player stays");
    return;
  }
  const std::string target = WithoutClone(up->name);
  // Doors are closed before the warp, while activeList still holds the views being left; only
  // direct children of a view are searched.
  for (const auto& entry : room->activeList)
    if (GameObject* view = entry.Get())
      for (const auto& child : view->children())
        if (auto* door = child->GetComponent<Door>()) door->Close();
  room->Warp(target);
}
