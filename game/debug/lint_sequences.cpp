// The sequence puzzles and their input animations: an answer no sequence of presses can spell, a
// cloud puzzle that cannot show a step or cannot start again after a wrong sequence, and an input
// animation that lacks the pictures it plays.
#include <string>

#include "game/debug/lint_report.h"
#include "game/puzzles/cloud_input.h"
#include "game/puzzles/input_animation.h"
#include "game/puzzles/order.h"
#include "game/puzzles/switch.h"
#include "game/puzzles/wrong_answer_animation.h"

namespace {

std::string Quoted(char c) { return std::string("'") + c + "'"; }

// The symbols an Order's controls can pass: a tilt takes decimal digits, lights, buttons and an
// input animation take the element's index as a lower-case hex digit.
void CheckOrderAnswer(LintReport& report, engine::GameObject& object, Order& order, const char* field,
                      const std::string& answer) {
  // An InputAnimation on the object outranks the Order's own lists. Neither images nor
  // buttonImages then bounds the answer, and only the hex form of each character is checked.
  const bool animated = object.GetComponent<InputAnimation>() != nullptr;
  // Tilting needs a targetTransform and either no images or holdDown. An Order with both images
  // and holdDown can therefore count as tilting and still have its digits bounded by images below.
  const bool tilt = !animated && (order.images.empty() || order.holdDown) && order.targetTransform;
  // A null list means that nothing known here limits the index, so the range check further down is
  // skipped. That keeps elements at 0 from being read as "no symbol allowed".
  size_t elements = 0;
  const char* list = nullptr;
  if (!animated && !order.images.empty()) elements = order.images.size(), list = "images";
  else if (!animated && !tilt && !order.buttonImages.empty())
    elements = order.buttonImages.size(), list = "buttonImages";
  // Characters are judged one by one, so a single answer can give several messages, and an empty
  // answer gives none.
  for (size_t i = 0; i < answer.size(); ++i) {
    const char c = answer[i];
    const bool digit = c >= '0' && c <= '9';
    // Upper-case letters fail here: "b" is a symbol, "B" is not.
    const bool hex = digit || (c >= 'a' && c <= 'f');
    if (tilt ? !digit : !hex) {
      report.Add(&object, &order, field,
                 "character " + std::to_string(i) + " " + Quoted(c) + " is not " +
                     (tilt ? "a digit; a tilting Order takes the digits 0-9"
                           : "a digit; an Order takes its element's index as one hex digit, 0-9 then a-f"));
      // A character outside the alphabet has no element to press, so the range and repeat checks
      // below are left out for it.
      continue;
    }
    // With four images the valid indices are 0 to 3, so a "4" in the answer is reported as
    // pressing an element that is not there.
    const int value = Order::SymbolValue(std::string(1, c));
    if (list && size_t(value) >= elements)
      report.Add(&object, &order, field,
                 "character " + std::to_string(i) + " " + Quoted(c) + " presses element " + std::to_string(value) +
                     ", but " + list + " has " + std::to_string(elements) + " entries");
    // find gives the first place of the symbol, which equals i unless the symbol came earlier. In
    // "121" the last character has i = 2 but is found at 0, so it is reported; the first "1" is
    // found at its own place and passes.
    if (order.holdDown && answer.find(c) < i)
      report.Add(&object, &order, field,
                 "character " + std::to_string(i) + " " + Quoted(c) +
                     " repeats a symbol; with holdDown a lit symbol is not entered again, so this answer can "
                     "never be entered");
  }
}

// Only answer has to be filled. An empty answer_1 passes without a message, because the character
// loop has nothing to visit.
void CheckOrder(LintReport& report, engine::GameObject& object, Order& order) {
  if (order.answer.empty()) report.Add(&object, &order, "answer", "is empty; a pressed sequence never matches it");
  CheckOrderAnswer(report, object, order, "answer", order.answer);
  CheckOrderAnswer(report, object, order, "answer_1", order.answer_1);
}

// The checks are independent of each other: a list of the wrong length is reported and its entries
// are still examined, so one run shows everything there is to mend on the puzzle.
void CheckCloudInput(LintReport& report, engine::GameObject& object, CloudInput& cloud) {
  if (!object.GetComponent<WrongAnswerAnimation>())
    report.Add(&object, &cloud, "wrongAnswerAnim",
               "the object carries no WrongAnswerAnimation; after a complete wrong sequence the puzzle would "
               "wait for good");
  // The loop below finds no fault in an empty answer, so emptiness needs a message of its own.
  if (cloud.answer.empty()) report.Add(&object, &cloud, "answer", "is empty; a chosen sequence never matches it");
  for (size_t i = 0; i < cloud.answer.size(); ++i)
    if (cloud.answer[i] != '0' && cloud.answer[i] != '1')
      report.Add(&object, &cloud, "answer",
                 "character " + std::to_string(i) + " " + Quoted(cloud.answer[i]) +
                     " is no cloud; the clouds are \"0\" and \"1\"");
  if (cloud.clouds.size() != 2)
    report.Add(&object, &cloud, "clouds",
               "lists " + std::to_string(cloud.clouds.size()) + " clouds; a cloud puzzle has exactly two");
  // The loop runs over the entries that exist, not over the expected two, so it stays within
  // bounds when the length was already reported.
  for (size_t i = 0; i < cloud.clouds.size(); ++i)
    if (!cloud.clouds[i]) report.Add(&object, &cloud, "clouds[" + std::to_string(i) + "]", "is not set");
  if (cloud.cloudArray.size() != 2)
    report.Add(&object, &cloud, "cloudArray",
               "lists " + std::to_string(cloud.cloudArray.size()) + " entries; one per cloud, so two");
  for (size_t i = 0; i < cloud.cloudArray.size(); ++i) {
    // The index goes into the field name so that the author can find the entry, as in
    // "cloudArray[1].sprites".
    const std::string entry = "cloudArray[" + std::to_string(i) + "]";
    if (!cloud.cloudArray[i].cloudItemImage)
      report.Add(&object, &cloud, entry + ".cloudItemImage", "is not set; the cloud shows no picture");
    // The count must match exactly, so surplus pictures are reported as well. For the answer
    // "0110" both entries need four pictures, whichever cloud a step belongs to.
    if (cloud.cloudArray[i].sprites.size() != cloud.answer.size())
      report.Add(&object, &cloud, entry + ".sprites",
                 "holds " + std::to_string(cloud.cloudArray[i].sprites.size()) + " pictures for an answer of " +
                     std::to_string(cloud.answer.size()) + " steps; one picture per step");
  }
}

// Sets a lower bound only: a list longer than needed passes. The text in why becomes the subject
// of "needs N" in the message, so it has to read as a noun phrase.
void Need(LintReport& report, engine::GameObject& object, InputAnimation& animation, const char* list, size_t size,
          size_t needed, const std::string& why) {
  if (size < needed)
    report.Add(&object, &animation, list,
               "has " + std::to_string(size) + " entries; " + why + " needs " + std::to_string(needed));
}

void CheckInputAnimation(LintReport& report, engine::GameObject& object, InputAnimation& animation) {
  auto* order = object.GetComponent<Order>();
  auto* sw = object.GetComponent<Switch>();
  // The remaining rules describe how the animation is played for a puzzle. Without an Order or a
  // Switch they have nothing to refer to, so this one message stands for the object.
  if (!order && !sw) {
    report.Add(&object, &animation, "type",
               "sits on an object with neither an Order nor a Switch; nothing ever plays it");
    return;
  }
  // The cast also accepts types derived from InputBasketBall. The throw needs fixed counts, so
  // unlike the cell animation below it asks nothing of the Switch.
  if (dynamic_cast<InputBasketBall*>(&animation)) {
    Need(report, object, animation, "transforms", animation.transforms.size(), 1, "the throw (the ball)");
    Need(report, object, animation, "images", animation.images.size(), 2, "the throw (ball, ball in the basket)");
    // A filled ses makes the clip list unnecessary, so audios is only required when ses is empty.
    if (animation.ses.empty())
      Need(report, object, animation, "audios", animation.audios.size(), 1, "the throw's sound");
  }
  // The required lengths are derived from the Switch, so these checks run only when the object has
  // one.
  if (dynamic_cast<InputOX*>(&animation) && sw) {
    // The three lists run parallel to the switch's images: with six images, each of them needs at
    // least six entries.
    const size_t cells = sw->images.size();
    Need(report, object, animation, "images", animation.images.size(), cells, "one cell per switch");
    Need(report, object, animation, "animImages", animation.animImages.size(), cells, "one cell per switch");
    Need(report, object, animation, "spriteArray", animation.spriteArray.size(), cells, "one cell per switch");
    // The first switch element stands for all of them in the number of states. Without any element
    // the number is 0, and the comparison below can then report nothing.
    const size_t states = sw->spriteArray.empty() ? 0 : sw->spriteArray[0].sprites.size();
    // Both bounds matter. Entries past the last cell belong to no switch, and entries that are
    // absent were already reported by the spriteArray length check.
    for (size_t i = 0; i < animation.spriteArray.size() && i < cells; ++i)
      if (animation.spriteArray[i].sprites.size() < states)
        report.Add(&object, &animation, "spriteArray[" + std::to_string(i) + "]",
                   "holds " + std::to_string(animation.spriteArray[i].sprites.size()) +
                       " pictures; the switch cycles through " + std::to_string(states));
    if (animation.ses.empty())
      Need(report, object, animation, "audios", animation.audios.size(), 1, "the flip's sound");
  }
}

}  // namespace

namespace stage_lint {

// Each component goes to the first branch that fits its type. An object with both an Order and an
// InputAnimation still gets both checks, because the walk visits the two components separately.
void CheckSequences(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    if (auto* order = dynamic_cast<Order*>(&component)) CheckOrder(report, object, *order);
    else if (auto* cloud = dynamic_cast<CloudInput*>(&component)) CheckCloudInput(report, object, *cloud);
    else if (auto* animation = dynamic_cast<InputAnimation*>(&component))
      CheckInputAnimation(report, object, *animation);
  });
}

}  // namespace stage_lint
