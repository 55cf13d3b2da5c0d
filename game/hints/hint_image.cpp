/*
 * Lists the current flag's hints as buttons and builds a tile for each hint that is opened.
 * HintButton stores the flag and shows the dialog; OnEnable then labels the buttons and restarts
 * the tiles that were kept, ShowHint adds a tile, and CloseHintDialog pauses everything without
 * destroying it. DiscardBuiltHints clears tiles, buttons and guard, so that the tiles of one flag
 * are not counted for the next. The flag and the tiles under hintImage are the state these steps
 * share.
 */
#include "game/hints/hint_image.h"

#include <string>

#include "engine/core/problem.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/mask.h"
#include "game/animations/animation.h"
#include "game/animations/particle_animation.h"
#include "game/hints/hint_answer_demo.h"
#include "game/hints/hint_item_tile.h"
#include "game/hints/hint_texts.h"
#include "game/hints/hint_tile_builder.h"
#include "game/items/item_generator.h"
#include "game/rooms/room.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"
#include "game/state/save_manager.h"

using engine::GameObject;

ESCAPE_REGISTER_COMPONENT(HintImage);

namespace {

// Both are static and so outlive a HintImage; without this reset a fresh start in the same process
// would begin with the last flag and a guard from the old scene.
const bool resetsWithTheProcess = engine::ProcessState::OnReset([] {
  HintImage::hintFlag = 0;
  HintImage::answerGuard = nullptr;
});

void Relayout(GameObject* object) {
  if (!object) return;
  for (const auto& component : object->components())
    if (auto* layout = dynamic_cast<engine::LayoutController*>(component.get())) layout->SetDirty();
}

}  // namespace

void HintImage::Awake() { FindBack1(); }

void HintImage::FindBack1() {
  // Found once and kept. ShowHint asks again, so a Room that was not ready during Awake is picked
  // up by the time a tile needs its scale.
  if (back1) return;
  const Room* room = Room::instance.Get();
  if (!room || room->rooms.empty() || !room->rooms[0] || room->rooms[0]->children().empty()) {
    engine::ReportProblem(*this, "no Room with a first wall and its base view: tiles cannot be scaled to a view");
    return;
  }
  back1 = room->rooms[0]->children().front().get();
}

// insert tells whether the key is new, so a gap in the scene data that is met at every opening is
// reported once.
void HintImage::ReportOnce(const std::string& key, const std::string& what) {
  if (reported_.insert(key).second) engine::ReportProblem(*this, what);
}

const std::vector<HintDetail>& HintImage::CurrentList() {
  static const std::vector<HintDetail> NONE;
  // hintFlag counts from 1: flag 3 reads hints[2], and 0 means that no flag was chosen. The lower
  // bound is checked before the cast, and the static empty list gives the returned reference
  // something lasting to point at.
  if (hintFlag < 1 || static_cast<size_t>(hintFlag) > hints.size()) {
    ReportOnce("flag " + std::to_string(hintFlag), "the hint table has no entry for flag " + std::to_string(hintFlag) +
                                                       " (hints[" + std::to_string(hintFlag - 1) + "], " +
                                                       std::to_string(hints.size()) +
                                                       " entries); the dialog shows no hint");
    return NONE;
  }
  return hints[static_cast<size_t>(hintFlag - 1)].hintDetail;
}

size_t HintImage::OpenedCount() const {
  const GameObject* container = hintImage.Get();
  if (!container) return 0;
  size_t n = 0;
  // Destroyed tiles can remain among the children for a time, marked destroyPending, and must not
  // count as opened.
  for (const auto& tile : container->children()) n += !tile->destroyPending();
  return n;
}

HintTileKit HintImage::Kit() const {
  return HintTileKit{
      imageTemplate, roundedImageTemplate, patternAnswerHand, hintMaskSprite, hintImage, hintButtons, back1,
      itemInputs};
}

const HintDetail* HintImage::Detail(int i, const char* operation) {
  const std::vector<HintDetail>& list = CurrentList();
  if (i < 0 || static_cast<size_t>(i) >= list.size()) {
    ReportOnce(std::string(operation) + " " + std::to_string(hintFlag) + "/" + std::to_string(i),
               std::string(operation) + "(" + std::to_string(i) + "): flag " + std::to_string(hintFlag) + " has " +
                   std::to_string(list.size()) + " hints; nothing is shown");
    return nullptr;
  }
  return &list[static_cast<size_t>(i)];
}

GameObject* HintImage::ButtonFor(int i, const char* operation) {
  if (i >= 0 && static_cast<size_t>(i) < hintButtons.size())
    if (GameObject* button = hintButtons[static_cast<size_t>(i)].Get()) return button;
  ReportOnce(std::string("button ") + std::to_string(i), std::string(operation) + ": hint " + std::to_string(i) +
                                                             " has no button (hintButtons has " +
                                                             std::to_string(hintButtons.size()) + "); it is not shown");
  return nullptr;
}

void HintImage::HintButton() {
  const SaveManager* save = SaveManager::instance.Get();
  // The flag has to be set before the dialog is shown, because OnEnable picks its list by it.
  // Without a SaveManager the first flag is used.
  hintFlag = save ? save->GetMinEnableFlag() : 1;
  engine::Log::Info("現在のフラグ：" + std::to_string(hintFlag - 1));
  if (engine::Button* close = closeButton.Get()) close->SetInteractable(false);
  GameObject* shown = hintDialog.Get();
  if (!shown) {
    engine::ReportProblem(*this, "no hintDialog to show");
    return;
  }
  shown->SetActive(true);
  engine::RoutineScheduler::Main().Start(handle(), EnableCloseLater());
}

engine::Routine HintImage::EnableCloseLater() {
  co_await engine::WaitRealtime(CLOSE_DELAY);
  if (engine::Button* close = closeButton.Get()) close->SetInteractable(true);
}

void HintImage::OnEnable() {
  // Shown before the hint button ever chose a flag (an authoring view, a test): nothing to list.
  if (hintFlag == 0) return;
  const std::vector<HintDetail>& list = CurrentList();
  const auto* labels = GetComponent<HintButtonText>();
  const size_t n = list.size();
  if (n > hintButtons.size())
    ReportOnce("long " + std::to_string(hintFlag), "flag " + std::to_string(hintFlag) + " has " + std::to_string(n) +
                                                       " hints but the dialog " + std::to_string(hintButtons.size()) +
                                                       " buttons; the rest are not listed");
  for (size_t j = 0; j < n && j < hintButtons.size(); ++j) {
    GameObject* button = hintButtons[j].Get();
    if (!button) continue;
    if (labels)
      if (GameObject* text = button->Find("Text"))
        labels->ChangeText(text->GetComponent<engine::Text>(), list[j].hintType);
    button->SetActive(true);
    // n is at least 1 inside this loop, so n - 1 cannot wrap. With three hints, the answer is
    // veiled while no tile or one tile is open and left free when two are; a guard that already
    // exists is kept.
    if (list[j].hintType == HintType::Type::Answer && !answerGuard && n - 1 != OpenedCount()) SetAnswerGuard(*button);
  }
  Relayout(hintBack.Get());
  if (!hintButtons.empty() && hintButtons[0]) Relayout(hintButtons[0]->parent());
  AnimRestart();
  const GameManager* settings = GameManager::instance.Get();
  if (settings && settings->openAllHints) engine::RoutineScheduler::Main().Start(handle(), AllOpenLater());
}

engine::Routine HintImage::AllOpenLater() {
  co_await engine::WaitRealtime(ALL_OPEN_DELAY);
  AllOpen();
}

void HintImage::AllOpen() {
  // OnEnable can schedule this at each opening, so tiles kept from the last one must stop it from
  // building a second set.
  if (OpenedCount() != 0) return;
  const size_t n = CurrentList().size();
  for (size_t i = 0; i < n; ++i) ShowHint(static_cast<int>(i));
}

void HintImage::ShowHint(int i) {
  const HintDetail* d = Detail(i, "ShowHint");
  GameObject* button = d ? ButtonFor(i, "ShowHint") : nullptr;
  if (!d || !button) return;
  FindBack1();
  const HintTileKit kit = Kit();
  const ItemGenerator* generator = ItemGenerator::instance.Get();

  GameObject* tile = nullptr;
  GameObject* target = nullptr;
  // An item hint takes its target from the tile's first child; a picture hint gets it from
  // PictureTile, which fills target. Both ways leave early when nothing was built, so the steps
  // below can rely on tile and target.
  if (d->hintItemDetail.hintItem != Item::Name::None) {
    std::shared_ptr<Item> item = generator ? generator->Spawn(d->hintItemDetail.hintItem) : nullptr;
    if (!item) {
      engine::ReportProblem(*this, "ShowHint(" + std::to_string(i) + "): the item " +
                                       Item::NameOf(d->hintItemDetail.hintItem) + " cannot be made; no tile");
      return;
    }
    const HintItemDetail& detail = d->hintItemDetail;
    tile = HintItem(kit, anims, *item, detail.angle, i, detail.offsetX, detail.offsetY, d->hands,
                    detail.hintItemAnim.Get());
    if (!tile || tile->children().empty()) return;
    target = tile->children().front().get();
  } else {
    tile = HintTileBuilder::PictureTile(*this, *d, *button, target);
    if (!tile || !target) return;
  }

  HintTileBuilder::AddTapHandler(*this, *tile, *target, i);
  // Hand pulses are created paused; restarting the whole list starts the new ones and keeps the
  // older tiles' hands in step with them.
  for (engine::Sequence& pulse : anims.handAnims) pulse.Restart();
  if (d->hintType == HintType::Type::Answer) {
    // Each answer needs a new sequence, since SetAnswer appends to what it is given.
    anims.answerAnim = engine::Sequence::Create();
    SetAnswer(kit, *target, anims.answerAnim);
  }
  if (d->useItem != Item::Name::None) {
    if (std::shared_ptr<Item> item = generator ? generator->Spawn(d->useItem) : nullptr)
      SetUseItem(kit, anims, *tile, *item);
    else
      engine::ReportProblem(*this, "ShowHint(" + std::to_string(i) + "): the item to use " + Item::NameOf(d->useItem) +
                                       " cannot be made; no badge");
  }
  if (target->GetComponent<ParticleAnimation>()) particleObj = target;
  if (auto* mask = target->GetComponent<engine::Mask>()) mask->SetEnabled(false);
  // Comes last, so that anything run by showing the copy finds its answer, badge and mask already
  // settled.
  target->SetActive(true);
}

void HintImage::CloseHintDialog() {
  anims.Pause();
  // Pausing the sequences does not reach the sounds that a tile's Animation plays, so those are
  // stopped one by one. The tiles themselves stay for the next opening.
  if (GameObject* container = hintImage.Get())
    for (const auto& tile : container->children())
      if (auto* loop = tile->GetComponent<Animation>())
        for (const auto& player : loop->ses)
          if (engine::AudioSource* p = player.Get()) p->Stop();
  if (GameObject* shown = hintDialog.Get()) shown->SetActive(false);
  if (engine::Button* close = closeButton.Get()) close->SetInteractable(false);
}

void HintImage::AnimRestart() { anims.Restart(hintImage.Get()); }

void HintImage::DiscardBuiltHints() {
  if (GameObject* container = hintImage.Get())
    if (engine::Scene* s = container->scene())
      for (const auto& tile : container->children()) s->Destroy(tile.get());
  for (const auto& button : hintButtons)
    if (GameObject* b = button.Get()) b->SetActive(false);
  particleObj = nullptr;
  anims.Forget();
  RemoveAnswerGuard();
}

void HintImage::OpenDialog(int i) {
  hintID = i;
  if (GameObject* confirm = dialog.Get()) confirm->SetActive(true);
}

// Lays a tappable veil over the answer button, so that a tap opens the answer dialog instead of
// reaching the button. As the first child it is drawn over the button's own picture but under its
// label.
void HintImage::SetAnswerGuard(GameObject& hintButton) {
  GameObject* templ = imageTemplate.Get();
  engine::Scene* s = scene();
  if (!templ || !s) {
    ReportOnce("guard", "no imageTemplate: the answer hint is not guarded");
    return;
  }
  GameObject* guard = s->Clone(*templ, &hintButton);
  guard->name = ANSWER_GUARD;
  guard->SetAsFirstSibling();
  guard->transform.Stretch();
  guard->transform.pivot = {0.5f, 0.5f};
  guard->transform.localScale = {1, 1, 1};
  auto* veil = guard->GetComponent<engine::Image>();
  if (!veil) veil = guard->AddComponent<engine::Image>();
  veil->sprite = nullptr;
  veil->color = GUARD_COLOR;
  veil->raycastTarget = true;
  auto* tap = guard->AddComponent<engine::Button>();
  tap->transition = engine::Button::Transition::None;
  // The listener holds a Ref rather than a bare this, so a tap after the HintImage is gone does
  // nothing.
  tap->onClick.AddListener([self = engine::Ref<HintImage>(this)] {
    if (HintImage* hint = self.Get()) hint->OpenAnswerDialog();
  });
  guard->SetActive(true);
  answerGuard = guard;
}

void HintImage::RemoveAnswerGuard() {
  if (GameObject* guard = answerGuard.Get())
    if (engine::Scene* s = guard->scene()) s->Destroy(guard);
  // Emptied at once, though the object itself may linger, so that OnEnable can set a new guard.
  answerGuard = nullptr;
}

void HintImage::OpenAnswerDialog() {
  SoundPlayers::Play(hintButtonSE);
  if (GameObject* shown = answerDialog.Get()) shown->SetActive(true);
}
