/*
 * Builds the picture tile of a hint: a masked clone of the image template over the hint button,
 * holding a scaled clone of the view or part the hint is about. PictureTile sizes the copy and
 * stores the scale in the dialog's ratio_, which AddNameLabel then divides by. PrepareCopy stops
 * the copy from taking touches and puts its doors, pictures and hands into the state the hint asks
 * for, adding their pulses to the dialog's animations. AddTapHandler comes after that and makes
 * the copy itself tappable, leading to HintImage::UpHint.
 */
#include "game/hints/hint_tile_builder.h"

#include <string>

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "game/animations/lift.h"
#include "game/animations/live_copy.h"
#include "game/hints/hint_hand.h"
#include "game/hints/hint_image.h"
#include "game/rooms/door.h"
#include "game/shared/get_all_children.h"
#include "game/touch/touch_manager.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

Vec3 WorldCentre(const GameObject& o) {
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the pivot
  // is: (100, 200) and (300, 280) give (200, 240).
  const auto corners = o.transform.WorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0};
}

// A rectangle of `size` with its centre at its anchor point.
void Centred(engine::RectTransform& rect, Vec2 size) {
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = size;
}

const engine::Canvas* RootCanvas(const GameObject& o) {
  const engine::Canvas* found = nullptr;
  // The walk goes on to the top and each enabled canvas replaces the one before, so the outermost
  // wins.
  for (const GameObject* p = &o; p; p = p->parent())
    if (const auto* canvas = p->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) found = canvas;
  return found;
}

// Removed with an ancestor: what lies inside a destroyed touch target is gone too.
bool Removed(const GameObject& o, const GameObject& target) {
  // The walk stops below `target`, whose own pending destruction is not looked at.
  for (const GameObject* p = &o; p && p != &target; p = p->parent())
    if (p->destroyPending()) return true;
  return false;
}

}  // namespace

bool HintTileBuilder::InRoomViews(const GameObject& picture, const GameObject* back1) {
  if (!back1) return false;
  // back1 is a wall's base view; the walls hang together under one holder.
  const GameObject* wall = back1->parent();
  // A wall without a parent serves as its own holder; a back1 without a parent gives no holder,
  // and the answer is false.
  const GameObject* holder = wall && wall->parent() ? wall->parent() : wall;
  return holder && picture.IsChildOf(holder);
}

GameObject* HintTileBuilder::PictureTile(HintImage& dialog, const HintDetail& d, GameObject& button,
                                         GameObject*& target) {
  // Cleared first, so the caller finds null after each failed return.
  target = nullptr;
  GameObject* container = dialog.hintImage.Get();
  GameObject* templ = dialog.imageTemplate.Get();
  GameObject* picture = d.hintImage.Get();
  engine::Scene* s = dialog.scene();
  if (!container || !templ || !s) {
    engine::ReportProblem(dialog, "no hintImage container or imageTemplate: the hint tile cannot be made");
    return nullptr;
  }
  if (!picture) {
    engine::ReportProblem(dialog, "hint " + std::to_string(HintImage::hintFlag) +
                                      ": the detail has neither a hintImage nor an item; no tile");
    return nullptr;
  }
  const Vec2 size = button.transform.RectSize();
  GameObject* tile = s->Clone(*templ, container);
  // Built hidden, so that nothing in the copy wakes before it is prepared.
  tile->SetActive(false);
  tile->name = HintImage::HINT_MASK;
  Centred(tile->transform, size);
  tile->transform.localScale = {1, 1, 1};
  tile->transform.SetPosition(WorldCentre(button));
  auto* shape = tile->GetComponent<engine::Image>();
  if (!shape) shape = tile->AddComponent<engine::Image>();
  shape->sprite = dialog.hintMaskSprite;
  if (!tile->GetComponent<engine::Mask>()) tile->AddComponent<engine::Mask>();

  target = s->Clone(*picture, tile);
  // The copy's own flag is switched off too, so activating the tile at the end does not by itself
  // wake it.
  target->SetActive(false);
  const Vec3 scale = picture->transform.localScale;
  // The copy keeps the template's full size and is shrunk by its scale further down, so its
  // children shrink along with it.
  Centred(target->transform, picture->transform.RectSize());
  target->transform.anchoredPosition = {0, 0};

  const GameObject* back1 = dialog.back1.Get();
  const GameObject* inputs = dialog.itemInputs.Get();
  if (InRoomViews(*picture, back1)) {
    const float w = back1->transform.RectSize().x;
    // Room views are fitted by width: a button 300 wide and a view 1200 wide give 0.25.
    dialog.ratio_ = w > 0 ? size.x / w : 1;
  } else {
    const float h = inputs ? inputs->transform.RectSize().y : 0;
    // Other pictures are fitted by height against itemInputs: 120 over 600 gives 0.2.
    dialog.ratio_ = h > 0 ? size.y / h : 1;
    tile->name = HintImage::HINT_ITEM;
  }
  // The template's own scale is kept as a factor: 2 at ratio 0.25 becomes 0.5.
  target->transform.localScale = {scale.x * dialog.ratio_, scale.y * dialog.ratio_, scale.z * dialog.ratio_};

  // The label goes in before PrepareCopy, whose sweep then also stops its text from taking taps.
  if (const GameObject* panel = dialog.debugManager.Get(); panel && panel->activeInHierarchy())
    AddNameLabel(dialog, *tile, *target);
  PrepareCopy(dialog, d, *target);
  tile->SetActive(true);
  return tile;
}

void HintTileBuilder::AddNameLabel(HintImage& dialog, GameObject& tile, GameObject& target) {
  GameObject* templ = dialog.backName.Get();
  if (!templ) return;
  GameObject* label = target.scene()->Clone(*templ, &target);
  label->SetActive(true);
  if (auto* text = label->GetComponent<engine::Text>()) {
    text->text = "back_" + WithoutClone(target.name);
    text->fontSize = HintImage::NAME_LABEL_FONT_SIZE;
  }
  const Vec2 l = label->transform.RectSize();
  const float ratio = dialog.ratio_ > 0 ? dialog.ratio_ : 1;
  label->transform.anchorMin = label->transform.anchorMax = {0.5f, 0.5f};
  // Puts the label in the bottom-left of the visible part, in the copy's unscaled units, hence the
  // division by the ratio. With a label 200 by 80, a copy 1200 wide, a tile 120 high and ratio
  // 0.25, x is 100 - 600 + 10 = -490 and y is -240 + 40 + 10 = -190.
  label->transform.SetLocalPosition({l.x / 2 - target.transform.RectSize().x / 2 + HintImage::NAME_LABEL_INSET,
                                     -(tile.transform.RectSize().y / 2) / ratio + l.y / 2 + HintImage::NAME_LABEL_INSET,
                                     0});
}

void HintTileBuilder::PrepareCopy(HintImage& dialog, const HintDetail& d, GameObject& target) {
  engine::Scene* s = target.scene();
  LiveCopy::Silence(target);
  LiveCopy::KeepScenery(target);

  const engine::Canvas* canvas = RootCanvas(target);
  const std::string layer = canvas ? canvas->sortingLayer : std::string("Default");
  const int order = canvas ? canvas->sortingOrder : 0;
  const GameObject* openDoor = d.openDoor ? d.openDoor->gameObject() : nullptr;
  const std::vector<GameObject*> all = GetAllChildren::GetAll(&target);

  for (GameObject* o : all) {
    // The list was taken before the loop destroys anything, so it can still hold objects inside a
    // touch target already marked for removal.
    if (Removed(*o, target)) continue;
    if (auto* text = o->GetComponent<engine::Text>()) {
      text->raycastTarget = false;
      // An object with a Text is finished here; the name matching below does not see it.
      continue;
    }
    if (auto* image = o->GetComponent<engine::Image>()) image->raycastTarget = false;
    if (auto* emitter = o->GetComponent<engine::ParticleSystem>()) {
      emitter->sortingLayer = layer;
      // Particles take the outermost canvas's layer and one order more, so that they draw above
      // it: order 5 gives 6.
      emitter->sortingOrder = order + 1;
    }
    // d.openDoor refers to the authored door, not to the copy's, so the two are paired by name.
    if (openDoor && openDoor->name == o->name) {
      // All doors are closed before the chosen one is opened; the other way round, this loop would
      // shut it again.
      for (GameObject* other : all)
        if (auto* door = other->GetComponent<Door>()) door->open = false;
      if (auto* door = o->GetComponent<Door>()) {
        door->open = true;
        if (engine::Image* picture = door->doorImage.Get()) {
          picture->sprite = door->openSprite;
          if (auto* group = picture->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
        }
      }
    }
    for (const auto& shown : d.images) {
      if (!shown || shown->gameObject()->name != o->name) continue;
      for (GameObject* other : all)
        if (auto* lift = other->GetComponent<Lift>()) lift->Restore();
      if (auto* group = o->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
      // Scenery hides its pictures by their own colour, not by a group.
      if (auto* image = o->GetComponent<engine::Image>()) image->color.a = 1;
    }
    if (o->GetComponent<TouchManager>()) {
      if (s) s->Destroy(o);
      // Skips the hand and answer steps, so no pulse is made for an object about to go.
      continue;
    }
    if (o->GetComponent<HintHand>()) {
      for (const auto& hand : d.hands) {
        if (!hand || WithoutClone(hand->name) != o->name) continue;
        // Only hands listed in the detail are switched on here; other markers keep the state they
        // were copied with.
        o->SetActive(true);
        dialog.anims.handAnims.push_back(HintAnimations::MakeHandPulse(*o, target));
      }
    }
    if (o->name == HintImage::ANSWER_HINT)
      dialog.anims.answerHintAnim = HintAnimations::MakeAnswerHintBlink(*o, target);
  }
}

void HintTileBuilder::AddTapHandler(HintImage& dialog, GameObject& tile, GameObject& target, int i) {
  // An EventTrigger already on the copy is reused, and the listener is added to those it has.
  auto* trigger = target.GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = target.AddComponent<engine::EventTrigger>();
  trigger->AddListener(engine::PointerEventType::PointerClick,
                       [self = engine::Ref<HintImage>(&dialog), shown = engine::Ref<GameObject>(&tile),
                        i](const engine::PointerEventData&) {
                         // Dialog and tile are held as Refs and looked up at the time of the tap,
                         // so a tap does nothing once either is gone.
                         if (HintImage* hint = self.Get())
                           if (GameObject* t = shown.Get()) hint->UpHint(t, i);
                       });
  // The copy's own picture is what the tap lands on.
  if (auto* picture = target.GetComponent<engine::Image>()) picture->raycastTarget = true;
}
