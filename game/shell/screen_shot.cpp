/*
 * Takes a photo by cloning the front view into the photo slot and shrinking it, not by capturing
 * pixels. OnShotButton raises the panel, slides out an old photo if there is one, then calls Shot
 * and Reveal in that order: Shot builds the photo at its small starting scale, and Reveal grows it
 * and lowers the panel. Shot passes the copied view to QuietCopy, which stops it from acting like
 * the real one. The slide and the reveal share sequence_, and screenShot and screenShotAnim hand
 * the new objects from Shot to Reveal.
 */
#include "game/shell/screen_shot.h"

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/fx/particle_system.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/animations/animation.h"
#include "game/animations/live_copy.h"
#include "game/animations/particle_animation.h"
#include "game/puzzles/order.h"
#include "game/puzzles/pattern.h"
#include "game/puzzles/sort_supplements.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/particle_manager.h"
#include "game/rooms/room.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/sound_players.h"
#include "game/shell/side_menu.h"
#include "game/state/save_data.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

ESCAPE_REGISTER_COMPONENT(ScreenShot);

namespace {

void Panel(bool shown) {
  if (Obstruct* obstruct = Obstruct::instance.Get()) obstruct->OnPanel(shown);
}

// The size of a view: the first child of the first wall.
float ViewWidth() {
  // Yields 0 when there is no room, no first wall or no view in it; Shot then keeps the copy at
  // its original scale instead of dividing by zero.
  const Room* room = Room::instance.Get();
  if (!room || room->rooms.empty() || !room->rooms[0]) return 0;
  const auto& children = room->rooms[0]->children();
  return children.empty() ? 0 : children.front()->transform.RectSize().x;
}

// A rectangle of `size` centred in its parent.
void Centre(engine::RectTransform& rect, Vec2 size) {
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = size;
}

}  // namespace

bool ScreenShot::Unlocked() { return SaveData::GetBool(UNLOCK_KEY, false); }

void ScreenShot::SetStretchedRectOffset(engine::RectTransform& rect, float left, float top, float right, float bottom) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0.5f};
  // With stretched anchors the size is relative to the parent. Insets of left 10, top 20, right 30
  // and bottom 40 give a size of (-40, -60) and a centre moved by (-10, 10).
  rect.sizeDelta = {-(left + right), -(top + bottom)};
  rect.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void ScreenShot::OnShotButton() {
  if (!Unlocked()) {
    SoundPlayers::Play(buttonSE);
    if (GameObject* dialog = screenShotDialog.Get()) dialog->SetActive(true);
    return;
  }
  if (!screenShotImage || !frameTemplate) {
    engine::ReportProblem(*this, "has no screenShotImage or frameTemplate; no photo is taken");
    return;
  }
  // From here on each path has to reach a Panel(false): Reveal does it at its end or when there is
  // no photo, and the slide does it if the camera is gone.
  Panel(true);
  GameObject* old = screenShot.Get();
  if (!old) {
    Shot();
    Reveal(duration);
    return;
  }
  // The old photo leaves to the left, past the edge of the view, before the new one comes.
  const float w = old->transform.RectSize().x;
  const float x = screenShotImage->transform.anchoredPosition.x;
  // For a view 1000 wide, a photo 400 wide and x at 50, this is 400 + 300 + 50 = 750. The photo's
  // centre goes from 50 to -700 and its right edge to -500, the left edge of the view when
  // positions count from the view's centre.
  const float distance = w + (ViewWidth() - w) * 0.5f + x;
  // The callback runs after the slide, when the camera or the old photo may already be gone, so it
  // holds Refs and tests both instead of keeping raw pointers.
  engine::Ref<ScreenShot> self(this);
  engine::Ref<GameObject> leaving(old);
  sequence_.Kill();
  sequence_ = engine::Sequence::Create();
  sequence_.Append(engine::RectTweens::LocalMoveX(old->transform, -distance, duration2).SetRelative())
      .OnComplete([self, leaving] {
        ScreenShot* camera = self.Get();
        if (GameObject* o = leaving.Get())
          if (engine::Scene* s = o->scene()) s->Destroy(o);
        if (!camera) {
          Panel(false);
          return;
        }
        camera->Shot();
        // The slide has already taken time, so the new photo grows in half of it: 0.25 s with the
        // default duration.
        camera->Reveal(camera->duration * 0.5f);
      });
  sequence_.Play();
}

void ScreenShot::Reveal(float growTime) {
  GameObject* photo = screenShot.Get();
  auto* flash = screenShotAnim ? screenShotAnim->GetComponent<engine::Image>() : nullptr;
  // Shot can return without making a photo; the panel must still come down, or it would stay up.
  if (!photo) {
    Panel(false);
    return;
  }
  sequence_ = engine::Sequence::Create();
  if (flash) sequence_.Append(engine::UiTweens::Fade(*flash, 0, duration));
  // Joined to the flash fade, so both start together. After a slide the growth ends first, at 0.25
  // s against 0.5 s with the defaults.
  sequence_.Join(engine::RectTweens::Scale(photo->transform, Vec3{1, 1, 1}, growTime)).OnComplete([] { Panel(false); });
  sequence_.Play();
}

void ScreenShot::Shot() {
  SoundPlayers::Play(screenShotSE);
  Room* room = Room::instance.Get();
  engine::Scene* s = scene();
  GameObject* slot = screenShotImage.Get();
  GameObject* frame = frameTemplate.Get();
  if (!room || room->activeList.empty() || !s || !slot || !frame) {
    engine::ReportProblem(*this, "nothing to photograph (no room, no view in front, or no photo slot)");
    return;
  }
  GameObject* source = room->activeList.back().Get();
  // A close-up is listed in subRooms by its root, so its first child is photographed instead. A
  // root without children is used as it is.
  for (const SubRoom& sub : room->subRooms)
    if (sub.room.Get() == source && source && !source->children().empty()) source = source->children().front().get();
  if (!source) return;

  const float W = ViewWidth();
  const Vec2 slotSize = slot->transform.RectSize();
  // A slot 300 wide and a view 1000 wide give 300 * 0.95 / 1000 = 0.285, so the copy is 285 wide
  // and leaves 15 for the frame.
  ratio_ = W > 0 ? slotSize.x * FILL / W : 1;

  GameObject* photo = s->Clone(*frame, slot);
  Centre(photo->transform, slotSize);
  photo->SetActive(true);
  screenShot = photo;

  GameObject* copy = s->Clone(*source, photo);
  const Vec2 viewSize = source->transform.RectSize();
  const Vec3 scale = source->transform.localScale;
  Centre(copy->transform, viewSize);
  // Multiplied into the view's own scale, so a view that was already scaled keeps its proportions
  // in the photo.
  copy->transform.localScale = {scale.x * ratio_, scale.y * ratio_, scale.z};
  copy->SetActive(true);

  // Cloned from the empty frame template, not from the photo, which by now contains the copy. It
  // becomes the photo's child after the copy.
  GameObject* flash = s->Clone(*frame, photo);
  Centre(flash->transform, slotSize);
  flash->SetActive(true);
  screenShotAnim = flash;

  QuietCopy(*copy);

  auto* group = photo->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  // Set last, once everything is inside the photo; Reveal grows it from here to 1.
  photo->transform.localScale = {START_SCALE, START_SCALE, START_SCALE};
}

void ScreenShot::QuietCopy(GameObject& copy) const {
  const SideMenu* menu = SideMenu::instance.Get();
  const engine::Canvas* menuCanvas = menu ? menu->canvas.Get() : nullptr;
  // Without a side menu or its canvas, the emitters go to the "Default" layer at order 0.
  const std::string layer = menuCanvas ? menuCanvas->sortingLayer : std::string("Default");
  const int order = menuCanvas ? menuCanvas->sortingOrder : 0;
  engine::Scene* s = scene();

  // A guide hand would wave over the photo, and a sequence puzzle would take the photo's presses.
  if (auto* lock = copy.GetComponent<Pattern>())
    if (engine::GameObject* hand = lock->hand.Get())
      for (auto* picture : hand->GetComponentsInChildren<engine::Image>(true)) picture->color.a = 0;
  if (auto* order = copy.GetComponent<Order>()) order->SetEnabled(false);
  LiveCopy::Silence(copy);
  LiveCopy::KeepScenery(copy);
  if (auto* clue = copy.GetComponent<ParticleAnimation>())
    for (const auto& emitter : clue->particles)
      if (engine::ParticleSystem* p = emitter.Get()) {
        p->sortingLayer = layer;
        p->sortingOrder = order;
      }
  if (auto* particles = copy.GetComponent<ParticleManager>())
    for (const auto& emitter : particles->particles)
      if (engine::ParticleSystem* p = emitter.Get()) {
        p->sortingLayer = layer;
        p->sortingOrder = order;
      }
  // Runs after the two lists above, so an emitter inside the copy ends at order + 1, whichever
  // list it is in; a listed emitter outside the copy's tree keeps order.
  copy.ForEachInTree([&](GameObject& o) {
    if (auto* emitter = o.GetComponent<engine::ParticleSystem>()) {
      emitter->sortingLayer = layer;
      emitter->sortingOrder = order + 1;
    }
  });
  // Removed only now, because the particle manager's list was still needed above.
  if (s) {
    if (auto* mirror = copy.GetComponent<SortSupplements>()) s->Destroy(mirror);
    if (auto* particles = copy.GetComponent<ParticleManager>()) s->Destroy(particles);
  }
}
