// The cycling puzzles: an answer that cannot be entered is a puzzle the player can never solve, and
// a picture list shorter than the values it must show leaves an element blank at run time.
#include <algorithm>

#include "game/debug/lint_report.h"
#include "game/puzzles/rotate.h"
#include "game/puzzles/slider.h"
#include "game/puzzles/sort.h"
#include "game/puzzles/switch.h"
#include "game/puzzles/tap_inputs.h"

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which gives one per
// code point: "é" is C3 A9, and only C3 counts. The encoding itself is not validated.
size_t Utf8Length(const std::string& text) {
  return size_t(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// `field` points at a string literal from ElementsOf, so nothing here needs freeing; `count` is
// the list's size when it was read.
struct Elements {
  const char* field;
  size_t count;
};

// The element list of a cycling kind: the list `answer` has one character per entry of.
bool ElementsOf(engine::Component& c, Elements& out) {
  // The first matching kind wins, and `out` is written only on a match. A kind added here must
  // also derive from Answer, because CheckPuzzles casts to it on the strength of a true result.
  if (auto* p = dynamic_cast<ColorInput*>(&c)) out = {"images", p->images.size()};
  else if (auto* p = dynamic_cast<HighInput*>(&c)) out = {"unmasks", p->unmasks.size()};
  else if (auto* p = dynamic_cast<Label*>(&c)) out = {"texts", p->texts.size()};
  else if (auto* p = dynamic_cast<MarkInput*>(&c)) out = {"images", p->images.size()};
  else if (auto* p = dynamic_cast<RotateInput*>(&c)) out = {"images", p->images.size()};
  else if (auto* p = dynamic_cast<ScaleInput*>(&c)) out = {"images", p->images.size()};
  else if (auto* p = dynamic_cast<Slider*>(&c)) out = {"images", p->images.size()};
  else if (auto* p = dynamic_cast<Switch*>(&c)) out = {"images", p->images.size()};
  else if (auto* p = dynamic_cast<Rotate*>(&c)) out = {"rotateObj", p->rotateObj.size()};
  else if (auto* p = dynamic_cast<Sort*>(&c)) out = {"images", p->images.size()};
  else return false;
  return true;
}

// Requires equality, so an answer that is too long is reported just like one that is too short. An
// empty answer passes only when there are no elements.
void CheckAnswerLength(LintReport& report, engine::GameObject& object, Answer& puzzle, const Elements& elements) {
  const size_t length = Utf8Length(puzzle.answer);
  if (length == elements.count) return;
  report.Add(&object, &puzzle, "answer",
             "\"" + puzzle.answer + "\" has " + std::to_string(length) + " characters for " +
                 std::to_string(elements.count) + " elements (" + elements.field + "); one character per element");
}

// The number of states is settled before the answer is read, since it decides which digits are
// valid. The two early returns leave a cycle of 1 to 16, which keeps the index into the digit
// table of the last message within 0..15.
void CheckRotate(LintReport& report, engine::GameObject& object, Rotate& rotate) {
  const int cycle = rotate.Cycle();
  if (cycle > 16) {
    report.Add(&object, &rotate, "angle",
               std::to_string(rotate.angle) + " degrees a step gives " + std::to_string(cycle) +
                   " states; a dial's state is one hex digit, so at most 16");
    return;
  }
  if (cycle <= 0) {
    report.Add(&object, &rotate, "angle",
               std::to_string(rotate.angle) + " degrees a step gives a dial no states; a step lies within 1..360");
    return;
  }
  // Walks bytes, not characters, so a multi-byte character gives one message per byte. With a
  // cycle of 8, '7' passes and '8' is reported as outside 0 to 7; 'a' to 'f' are refused even
  // where their value would fit, as the states are written in upper case.
  for (size_t i = 0; i < rotate.answer.size(); ++i) {
    const int value = Rotate::HexValue(std::string(1, rotate.answer[i]));
    if (value >= 0 && value < cycle && !(rotate.answer[i] >= 'a' && rotate.answer[i] <= 'f')) continue;
    report.Add(&object, &rotate, "answer",
               "character " + std::to_string(i) + " '" + std::string(1, rotate.answer[i]) +
                   "' is no state of its dial, which shows the upper-case hex digits 0 to " +
                   std::string(1, "0123456789ABCDEF"[std::min(cycle, 16) - 1]) +
                   (rotate.symmetry ? " (half a turn: symmetry)" : ""));
  }
}

void CheckSwitch(LintReport& report, engine::GameObject& object, Switch& sw) {
  // The loop below indexes spriteArray by switch number, so a shorter list has to end the check
  // here. Entries beyond the last switch are ignored.
  if (sw.spriteArray.size() < sw.images.size()) {
    report.Add(&object, &sw, "spriteArray",
               "lists pictures for " + std::to_string(sw.spriteArray.size()) + " of its " +
                   std::to_string(sw.images.size()) + " switches");
    return;
  }
  if (sw.spriteArray.empty()) return;
  // The first switch's picture count is the number of states for all of them. If it holds 3, a
  // second switch with 2 is reported, while one with 4 passes. Reading entry 0 relies on the empty
  // check just above.
  const size_t states = sw.spriteArray[0].sprites.size();
  for (size_t i = 1; i < sw.images.size(); ++i)
    if (sw.spriteArray[i].sprites.size() < states)
      report.Add(&object, &sw, "spriteArray[" + std::to_string(i) + "]",
                 "holds " + std::to_string(sw.spriteArray[i].sprites.size()) +
                     " pictures; every switch cycles through " + std::to_string(states) +
                     ", as many as the first one holds");
}

// Compares the sizes of the lists first and the pictures at each position last, because the final
// loop indexes spriteArray by position and is only valid once that list is long enough.
void CheckSort(LintReport& report, engine::GameObject& object, Sort& sort) {
  if (sort.nows.size() != sort.images.size()) {
    report.Add(&object, &sort, "nows",
               "the arrangement has " + std::to_string(sort.nows.size()) + " positions for " +
                   std::to_string(sort.images.size()) + " pictures (images)");
    return;
  }
  // This is the highest piece number, not how many pieces there are: nows {0, 3, 1} gives 3, so
  // each position needs three pictures although only two pieces are present. Starting at 0 keeps
  // the size_t cast below from seeing a negative value. Pieces that items add later are not
  // counted here; CheckSortItem tests those.
  int pieces = 0;
  for (int piece : sort.nows) pieces = std::max(pieces, piece);
  if (sort.spriteArray.size() < sort.images.size()) {
    report.Add(&object, &sort, "spriteArray",
               "lists pictures for " + std::to_string(sort.spriteArray.size()) + " of its " +
                   std::to_string(sort.images.size()) + " positions");
    return;
  }
  for (size_t i = 0; i < sort.images.size(); ++i)
    if (sort.spriteArray[i].sprites.size() < size_t(pieces))
      report.Add(&object, &sort, "spriteArray[" + std::to_string(i) + "]",
                 "holds " + std::to_string(sort.spriteArray[i].sprites.size()) + " pictures; any of the " +
                     std::to_string(pieces) + " pieces may come to this position, so it needs " +
                     std::to_string(pieces));
}

}  // namespace

namespace stage_lint {

// Components that ElementsOf does not recognise are passed over. For the rest, a wrong answer
// length does not stop the check specific to the kind, so a dial puzzle can get a length message
// and digit messages in the same run.
void CheckPuzzles(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    Elements elements{};
    if (!ElementsOf(component, elements)) return;
    // A static_cast is unchecked, so it is valid only because ElementsOf has just confirmed one of
    // the listed kinds.
    auto& puzzle = static_cast<Answer&>(component);
    CheckAnswerLength(report, object, puzzle, elements);
    if (auto* rotate = dynamic_cast<Rotate*>(&puzzle)) CheckRotate(report, object, *rotate);
    if (auto* sw = dynamic_cast<Switch*>(&puzzle)) CheckSwitch(report, object, *sw);
    if (auto* sort = dynamic_cast<Sort*>(&puzzle)) CheckSort(report, object, *sort);
  });
}

}  // namespace stage_lint
