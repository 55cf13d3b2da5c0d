// The pattern lock and multi-item placement: a pattern answer the circles cannot draw, and
// placement lists that do not fit each other or the arrangement puzzle they fill, are puzzles the
// player can never finish.
#include <set>

#include "engine/ui/image.h"
#include "game/debug/lint_report.h"
#include "game/items/sort_item.h"
#include "game/puzzles/pattern.h"
#include "game/puzzles/sort.h"

namespace {

// The lock's circles: its children that carry a CircleIdentifier, in order.
std::vector<CircleIdentifier*> CirclesOf(const engine::GameObject& lock) {
  // Children without a CircleIdentifier are skipped and take up no number, so circle 2 may well be
  // the fifth child; circles nested deeper than a direct child are not found at all.
  std::vector<CircleIdentifier*> circles;
  for (const auto& child : lock.children())
    if (auto* circle = child->GetComponent<CircleIdentifier>()) circles.push_back(circle);
  return circles;
}

// Judges both the ids and the answer by the circle list CirclesOf builds, not by a fixed grid:
// with 9 circles a '8' passes and a '9' is reported. The tests on one character exclude each
// other, so each character gives at most one message.
void CheckPattern(LintReport& report, engine::GameObject& object, Pattern& lock) {
  const std::vector<CircleIdentifier*> circles = CirclesOf(object);
  // Each id is compared with its own position, which also catches duplicates: ids 0, 2, 1 give two
  // messages, for positions 1 and 2.
  for (size_t i = 0; i < circles.size(); ++i)
    if (circles[i]->id != int(i))
      report.Add(circles[i]->gameObject(), circles[i], "id",
                 std::to_string(circles[i]->id) + " on the lock's circle number " + std::to_string(i) +
                     "; a circle's number is its position among the circles of " + object.Path());

  if (lock.answer.empty()) report.Add(&object, &lock, "answer", "is empty; a pattern is at least one circle number");
  // Only digits that name an existing circle get in here, so a repeated bad character is reported
  // as bad each time and not as a second visit. For "00" the first is stored and the second
  // reported.
  std::set<char> seen;
  for (size_t i = 0; i < lock.answer.size(); ++i) {
    // The digit test has to come before the range test: it keeps c - '0' within 0..9 by the time
    // it is cast to size_t.
    const char c = lock.answer[i];
    const std::string at = "character " + std::to_string(i) + " '" + std::string(1, c) + "'";
    if (c < '0' || c > '9')
      report.Add(&object, &lock, "answer", at + " is not a digit; a pattern is the circle numbers 0 to 9 in order");
    else if (size_t(c - '0') >= circles.size())
      report.Add(&object, &lock, "answer",
                 at + " names a circle the lock does not have (" + std::to_string(circles.size()) +
                     " children with a CircleIdentifier)");
    else if (!seen.insert(c).second)
      report.Add(&object, &lock, "answer", at + " visits a circle twice; a drawn pattern visits each circle once");
  }

  engine::GameObject* line = lock.lineTemplate.Get();
  // A missing template yields just this message; one without an Image passes, as only an Image's
  // raycastTarget is examined.
  if (!line) {
    report.Add(&object, &lock, "lineTemplate", "is not set; the pattern would be drawn without lines");
  } else if (auto* picture = line->GetComponent<engine::Image>(); picture && picture->raycastTarget) {
    report.Add(&object, &lock, "lineTemplate",
               line->Path() + " is a raycast target; every drawn line would take the finger from the circles below it");
  }
}

// The placer is checked against the Sort on its object's parent. Without that Sort the nows and
// spriteArray tests below have nothing to read, hence the early return.
void CheckSortItem(LintReport& report, engine::GameObject& object, SortItem& placer) {
  engine::GameObject* parent = object.parent();
  Sort* sort = parent ? parent->GetComponent<Sort>() : nullptr;
  if (!sort) {
    report.Add(&object, &placer, "", "sits on an object whose parent carries no Sort; it fills a Sort's positions");
    return;
  }
  // useItemNames sets the expected length, and the other two lists are each measured against it. A
  // mismatch does not stop the later checks, which walk itemIndexes by its own size.
  const size_t items = placer.useItemNames.size();
  for (auto [field, size] :
       {std::pair{"enableFlagIDs", placer.enableFlagIDs.size()}, std::pair{"itemIndexes", placer.itemIndexes.size()}})
    if (size != items)
      report.Add(&object, &placer, field,
                 "has " + std::to_string(size) + " entries for " + std::to_string(items) +
                     " items (useItemNames); entry i of each list belongs to item i");

  // A 0 in nows marks an empty position. A placer with no items is not reported for a full
  // arrangement.
  bool empty = false;
  for (int piece : sort->nows) empty = empty || piece == 0;
  if (items > 0 && !empty)
    report.Add(&object, &placer, "",
               "the Sort on " + parent->Path() + " starts with no empty position (nows), so no item is ever placed");

  // Starts with the pieces already arranged and grows with each item's piece. With nows {1, 0, 3}
  // and itemIndexes {2, 3, 2}, the first 2 is accepted, the 3 clashes with the arrangement and the
  // last 2 with the first item.
  std::set<int> pieces(sort->nows.begin(), sort->nows.end());
  for (size_t i = 0; i < placer.itemIndexes.size(); ++i) {
    const int piece = placer.itemIndexes[i];
    const std::string field = "itemIndexes[" + std::to_string(i) + "]";
    // Skipping here keeps 0 from clashing with the empty positions in the set, and keeps a
    // negative number out of the size_t cast below, where it would become huge.
    if (piece < 1) {
      report.Add(&object, &placer, field, std::to_string(piece) + " is no piece; pieces are numbered from 1");
      continue;
    }
    if (!pieces.insert(piece).second)
      report.Add(&object, &placer, field,
                 "piece " + std::to_string(piece) + " is already in the arrangement or placed by another item");
    // A placed piece may be swapped to any position, so every position needs its picture.
    for (size_t n = 0; n < sort->spriteArray.size(); ++n)
      if (sort->spriteArray[n].sprites.size() < size_t(piece)) {
        report.Add(&object, &placer, field,
                   "piece " + std::to_string(piece) + " has no picture at position " + std::to_string(n) +
                       " (spriteArray[" + std::to_string(n) + "] of " + parent->Path() + " holds " +
                       std::to_string(sort->spriteArray[n].sprites.size()) + ")");
        // One message per piece: the first position with too few pictures ends the search. Piece 3
        // needs at least three sprites at a position, so a list of two is reported.
        break;
      }
  }
}

}  // namespace

namespace stage_lint {

// Both checks look only at the visited component, its object's children or its parent, so the
// visiting order affects the order of the messages but not which problems are found.
void CheckPatternAndPlacement(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    if (auto* lock = dynamic_cast<Pattern*>(&component)) CheckPattern(report, object, *lock);
    if (auto* placer = dynamic_cast<SortItem*>(&component)) CheckSortItem(report, object, *placer);
  });
}

}  // namespace stage_lint
