/*
 * Shows the player's guide, an overlay of pages on which looping hand animations demonstrate the
 * gestures. Start finds the pages, opens the overlay for a new game and builds the lessons, which
 * stay paused until PlayOnly picks one. The sample item is a temporary entry in the shared
 * ItemBox, and a flag records that it was put there. CloseGuide undoes all of it: lessons, page,
 * sample item and hidden side menu.
 */
#include "game/hints/guide_manager.h"

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/items/item_box.h"
#include "game/items/item_generator.h"

using engine::GameObject;
using engine::LoopType;
using engine::RectTweens;
using engine::Sequence;
using engine::UiTweens;

ESCAPE_REGISTER_COMPONENT(GuideManager);

// There is one set of links for the whole program, created on first use. It is returned by
// reference so that callers can install their functions in it.
GuideManager::Links& GuideManager::links() {
  static Links installed;
  return installed;
}

void GuideManager::Start() {
  if (GameObject* overlay = guide.Get()) clear = overlay->Find(CLEAR_NAME);
  // An unset link counts as "no new game", so the guide does not open by itself.
  const bool newGame = links().newGame && links().newGame();
  if (newGame) {
    if (GameObject* opening = openingAnim.Get()) opening->SetActive(true);
    if (GameObject* overlay = guide.Get()) overlay->SetActive(true);
    if (GameObject* page = clear.Get()) page->SetActive(true);
  }
  // The lessons must be built before the tap lesson can be played. They are built in a running
  // game as well, because the guide can be opened later.
  BuildAnimations();
  // The first page is the tap lesson; nothing else announces that it is shown.
  if (newGame) PlayTapGuideAnim();
}

// An overlay that is active itself but sits below an inactive parent counts as hidden.
bool GuideManager::IsShown() const {
  const GameObject* overlay = guide.Get();
  return overlay && overlay->activeInHierarchy();
}

namespace {

// The pulse of a tap: the hand shrinks to 0.8 and back.
engine::Tween Press(GameObject& hand, float duration, int loops) {
  // With Yoyo each loop is one way, so 2 loops make one full press and 4 make a double tap. An
  // even number leaves the hand at its full size for the next step.
  return RectTweens::Scale(hand.transform, 0.8f, duration).SetLoops(loops, LoopType::Yoyo);
}

// Null for a hand without an Image; the lessons then leave out the fade.
engine::Image* Picture(GameObject& hand) { return hand.GetComponent<engine::Image>(); }

}  // namespace

void GuideManager::BuildAnimations() {
  // Each lesson is a loop of its own, linked to its hand: a hand that is gone stops its lesson.
  if (GameObject* hand = tapHand.Get()) {
    tapGuideAnim_ = Sequence::Create();
    tapGuideAnim_.Append(RectTweens::Scale(hand->transform, 0.8f, 0.7f))
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(hand->handle());
    // Paused at once, as are the other lessons, so that none runs before it is chosen.
    tapGuideAnim_.Pause();
  }
  if (GameObject* hand = useItemHand.Get()) {
    // One round is press 1.4, wait 0.2, move 0.7, press 1.4 and fade 0.7, together 4.4, or 3.7
    // without a picture. Restart puts the hand back at its start for each round, where Yoyo would
    // play the use of an item backwards.
    useItemGuideAnim_ = Sequence::Create();
    useItemGuideAnim_.Append(Sequence::Create().Append(Press(*hand, 0.7f, 2)))
        .AppendInterval(0.2f)
        .Append(RectTweens::LocalMove(hand->transform, {0, 100, 0}, 0.7f))
        .Append(Sequence::Create().Append(Press(*hand, 0.7f, 2)));
    if (engine::Image* picture = Picture(*hand)) useItemGuideAnim_.Append(UiTweens::Fade(*picture, 0, 0.7f));
    useItemGuideAnim_.SetLoops(-1, LoopType::Restart).SetLink(hand->handle());
    useItemGuideAnim_.Pause();
  }
  if (GameObject* hand = zoomItemHand.Get()) {
    // Four short loops of 0.15 show two quick taps in 0.6. The closing interval of 1 separates the
    // rounds, so that they do not look like one long series of taps.
    zoomItemGuideAnim_ = Sequence::Create();
    zoomItemGuideAnim_.Append(Sequence::Create().Append(Press(*hand, 0.15f, 4))).AppendInterval(0.3f);
    if (engine::Image* picture = Picture(*hand)) zoomItemGuideAnim_.Append(UiTweens::Fade(*picture, 0, 0.7f));
    zoomItemGuideAnim_.AppendInterval(1).SetLoops(-1, LoopType::Restart).SetLink(hand->handle());
    zoomItemGuideAnim_.Pause();
  }
  if (GameObject* hand = hintHand.Get()) {
    useHintGuideAnim_ = Sequence::Create();
    useHintGuideAnim_.Append(RectTweens::Scale(hand->transform, 0.8f, 0.7f))
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(hand->handle());
    useHintGuideAnim_.Pause();
  }
  if (GameObject* hand = swipeHand.Get()) {
    // Restart makes the hand swipe in the same direction each time; Yoyo would also show the way
    // back.
    swipeGuideAnim_ = Sequence::Create();
    swipeGuideAnim_.Append(RectTweens::LocalMoveX(hand->transform, 175, 0.7f));
    if (engine::Image* picture = Picture(*hand)) swipeGuideAnim_.Append(UiTweens::Fade(*picture, 0, 0.7f));
    swipeGuideAnim_.SetLoops(-1, LoopType::Restart).SetLink(hand->handle());
    swipeGuideAnim_.Pause();
  }
}

void GuideManager::PauseLessons() {
  for (Sequence* lesson :
       {&tapGuideAnim_, &useItemGuideAnim_, &zoomItemGuideAnim_, &useHintGuideAnim_, &swipeGuideAnim_})
    lesson->Pause();
}

// Pausing comes first because it includes the chosen lesson; in the reverse order the lesson would
// be stopped again. Restart begins it from the start, wherever it was paused before.
void GuideManager::PlayOnly(Sequence& lesson) {
  PauseLessons();
  lesson.Restart();
}

void GuideManager::GetSampleItem() {
  ItemBox* box = ItemBox::instance.Get();
  const ItemGenerator* generator = ItemGenerator::instance.Get();
  if (!box || !generator) {
    engine::ReportProblem(*this, "the scene lacks its ItemBox or ItemGenerator; no sample item is shown");
    return;
  }
  if (!box->slots.empty()) return;  // the player's own items show the lesson well enough
  box->SetItemInSlot(generator->Spawn(item.name));
  // The box is looked at again because the sample counts only if it really arrived in a slot.
  if (box->slots.empty()) return;
  Slot* slot = box->slots[0].Get();
  if (!slot) return;
  // For None the slot itself is kept and only its first child object is destroyed.
  if (item.name == Item::Name::None)
    if (GameObject* o = slot->gameObject(); o && !o->children().empty()) scene()->Destroy(o->children().front().get());
  slot->RemoveCover();
  // Set only when the sample is in place. RemoveSampleItem relies on it to leave a box alone that
  // held the player's own items.
  removeSampleItem_ = true;
}

void GuideManager::RemoveSampleItem() {
  if (!removeSampleItem_) return;
  // Cleared before the work, so a second call does nothing.
  removeSampleItem_ = false;
  ItemBox* box = ItemBox::instance.Get();
  if (!box) return;
  // The slot's object is reached through the list, so it must be destroyed before the list is
  // cleared.
  if (!box->slots.empty())
    if (Slot* slot = box->slots[0].Get()) scene()->Destroy(slot->gameObject());
  box->slots.clear();
}

void GuideManager::ShowGuide() {
  if (GameObject* menu = sideMenu.Get()) menu->SetActive(false);
  if (GameObject* overlay = guide.Get()) overlay->SetActive(true);
  if (GameObject* page = clear.Get()) page->SetActive(true);
  // Records that the guide was opened over the side menu, so that closing it brings the menu back.
  // Start opens the guide without setting this.
  sideMenuOpen_ = true;
}

void GuideManager::OpenSideMenu() {
  if (!sideMenuOpen_) return;
  if (GameObject* menu = sideMenu.Get()) menu->SetActive(true);
}

void GuideManager::CloseGuide() {
  if (GameObject* overlay = guide.Get()) overlay->SetActive(false);
  PauseLessons();
  // Only the first page stays active, so the next opening begins there and not on the page where
  // the player stopped.
  if (GameObject* pages = clear.Get())
    for (size_t i = 0; i < pages->children().size(); ++i) pages->children()[i]->SetActive(i == 0);
  RemoveSampleItem();
  OpenSideMenu();
}
