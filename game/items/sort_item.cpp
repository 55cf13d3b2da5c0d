/*
 * Turns a tap on an empty puzzle position into the placement of an item from the box. Start spawns
 * one record per authored name, UseSortItem decides whether the tap belongs to the puzzle or to
 * Place, and Place starts a fade whose callback commits the flag, the box and the arrangement. The
 * puzzle is looked up on the parent at each tap and again in the callback, so no pointer to it is
 * held across the fade.
 */
#include "game/items/sort_item.h"

#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/items/item_box.h"
#include "game/items/item_generator.h"
#include "game/items/sort_pieces.h"
#include "game/shared/sound_players.h"
#include "game/state/save_manager.h"

ESCAPE_REGISTER_COMPONENT(SortItem);

namespace {

void Panel(bool shown) {
  if (SortItem::links().panel) SortItem::links().panel(shown);
}

}  // namespace

SortItem::Links& SortItem::links() {
  static Links links;
  return links;
}

void SortItem::Start() {
  setItemSound = SoundPlayers::Shared(*this, "setItem");
  correctSound = SoundPlayers::Shared(*this, "correct");
  useItemList.clear();
  const ItemGenerator* generator = ItemGenerator::instance.Get();
  if (!generator && !useItemNames.empty()) Report("the scene has no ItemGenerator; no item can be placed");
  // A failed spawn still pushes null, so index i keeps matching the same entry of itemIndexes and
  // enableFlagIDs; UseSortItem skips the nulls.
  for (Item::Name name : useItemNames) useItemList.push_back(generator ? generator->Spawn(name) : nullptr);
}

SortPieces* SortItem::Puzzle() const {
  engine::GameObject* parent = gameObject()->parent();
  auto* puzzle = parent ? parent->GetComponent<SortPieces>() : nullptr;
  if (!puzzle) Report("the parent object carries no Sort; the tap is ignored");
  return puzzle;
}

void SortItem::UseSortItem(int n) {
  SortPieces* puzzle = Puzzle();
  if (!puzzle) return;
  // A lifted piece comes first: the tap drops it at n even when n is empty, and no item is placed.
  if (puzzle->PieceLifted()) return puzzle->ChangeSprite(n);
  const int piece = puzzle->PieceAt(n);
  if (piece < 0) return;  // no such position; the puzzle has said so
  if (piece != 0) return puzzle->ChangeSprite(n);
  const ItemBox* box = ItemBox::instance.Get();
  if (!box) return;
  // One placement per tap: a second accepted entry (the debug switch that accepts every item) would
  // fade a second piece over the first and set its flag for both.
  for (size_t i = 0; i < useItemList.size(); ++i)
    if (useItemList[i] && box->TryUseItem(useItemList[i])) {
      Place(*puzzle, i, n);
      return;
    }
}

bool SortItem::Place(SortPieces& puzzle, size_t i, int n) {
  auto missing = [&](const char* list, size_t size) {
    if (i < size) return false;
    Report(std::string(list) + "[" + std::to_string(i) + "] does not exist (" + std::to_string(size) +
           " entries) for " + Item::NameOf(useItemNames[i]) + "; the item is not placed");
    return true;
  };
  // Both lists are checked before PlacePiece alters the puzzle. With three names but two
  // itemIndexes, i = 2 is reported and the tap changes nothing.
  if (missing("itemIndexes", itemIndexes.size()) || missing("enableFlagIDs", enableFlagIDs.size())) return false;
  engine::Image* picture = puzzle.PlacePiece(n, itemIndexes[i]);
  if (!picture) return false;

  // Raised only once the piece is in place, because the early returns above have no callback that
  // would lower the panel again.
  Panel(true);
  engine::Sequence placement = engine::Sequence::Create();
  SoundPlayers::Play(setItemSound);
  placement.Append(engine::UiTweens::Fade(*picture, 1, FADE_TIME));
  enableFlagID = enableFlagIDs[i];
  std::shared_ptr<Item> item = useItemList[i];
  // Holds a Ref and checks it instead of capturing this, since the object may be gone when the
  // fade ends.
  placement.AppendCallback([self = engine::Ref<SortItem>(this), item] {
    SortItem* placer = self.Get();
    SortPieces* target = placer ? placer->Puzzle() : nullptr;
    if (!target) return Panel(false);  // whatever went, the player gets the screen back
    if (SaveManager* save = SaveManager::instance.Get()) save->SetEnableFlag(placer->enableFlagID);
    if (ItemBox* owner = ItemBox::instance.Get()) owner->DeleteItemInSlot(item);
    target->SaveArrangement();
    SoundPlayers::Play(placer->correctSound);
    Panel(false);
    // Comes after Panel(false), so a panel the check may raise is not lowered again here.
    target->CheckArrangement();
  });
  return true;
}

void SortItem::Report(const std::string& problem) const { engine::ReportProblem(*this, problem); }
