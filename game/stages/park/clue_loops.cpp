/*
 * Builds the park's clue loops from the digits of an answer. Except for Seesaw, which leaves its
 * steps to Mochi, each builder collects steps digit by digit, has Framed put the edge waits around
 * them and passes the result to Compose. The bubble also needs state: its builder records position
 * and scale, and a step reads them back through the run's host before each digit.
 */
#include "game/stages/park/clue_loops.h"

#include <iterator>
#include <string>

#include "engine/time/rect_tweens.h"
#include "game/animations/alpha_tween.h"
#include "game/animations/answer_digits.h"
#include "game/animations/timeline_run.h"
#include "game/stages/park/smooth_path.h"

ESCAPE_REGISTER_COMPONENT_AS(Park::AmountDisplay, "Park.AmountDisplay");
ESCAPE_ANIMATION_BUILDER(Park::AmountDisplay, AmountDisplay);
ESCAPE_REGISTER_COMPONENT_AS(Park::Bubble, "Park.Bubble");
ESCAPE_ANIMATION_BUILDER(Park::Bubble, Bubble);
ESCAPE_REGISTER_COMPONENT_AS(Park::Seesaw, "Park.Seesaw");
ESCAPE_ANIMATION_BUILDER(Park::Seesaw, Seesaw);
ESCAPE_REGISTER_COMPONENT_AS(Park::Swing, "Park.Swing");
ESCAPE_ANIMATION_BUILDER(Park::Swing, Swing);
ESCAPE_REGISTER_COMPONENT_AS(Park::VendingMachine, "Park.VendingMachine");
ESCAPE_ANIMATION_BUILDER(Park::VendingMachine, VendingMachine);

namespace Park {

using namespace timeline;

namespace {

// The wait before the digits and after them, in every repetition.
constexpr float EDGE = 1;

// Puts the digits' steps between the two edge waits and makes the loop, forever.
Steps Framed(Steps digits) {
  Steps steps{Wait(EDGE)};
  // The steps are moved, not copied, so the caller's list is used up. With no digits at all the
  // loop is still 2 s of waiting, not an empty sequence.
  steps.insert(steps.end(), std::make_move_iterator(digits.begin()), std::make_move_iterator(digits.end()));
  steps.push_back(Wait(EDGE));
  return steps;
}

Animation* LoopOf(TimelineRun& run) {
  TimelineHost* host = run.host();
  return host ? dynamic_cast<Animation*>(&host->HostComponent()) : nullptr;
}

// The bubble back where it was built, at the scale it had then.
void ReturnBubble(TimelineRun& run, engine::Sequence*) {
  // Without this step a digit would begin where the last float ended, at the size the pop left. If
  // no start was recorded, the bubble stays as it is.
  Animation* loop = LoopOf(run);
  engine::GameObject* bubble = run.ObjectAt(Tr(0));
  if (!loop || !bubble || loop->startPositions.empty() || loop->startScales.empty()) return;
  bubble->transform.SetLocalPosition(loop->startPositions[0]);
  bubble->transform.localScale = loop->startScales[0];
}

// 1.1 times the scale it has now, and gone.
void PopBubble(TimelineRun& run, engine::Sequence*) {
  // The pop is relative, so it suits both sizes: a bubble grown to 1 goes to 1.1, one grown to 2
  // goes to 2.2.
  if (engine::GameObject* bubble = run.ObjectAt(Tr(0)))
    (void)engine::RectTweens::Scale(bubble->transform, bubble->transform.localScale * 1.1f, 0.05f);
  // Both tweens run on their own, outside the loop's sequence, so the builder has to leave time
  // for them.
  if (engine::Image* skin = run.ImageAt(0)) (void)alpha_tween::To(*skin, 0, 0.4f);
}

}  // namespace

void AmountDisplay::AmountDisplayAnim() {
  Steps digits;
  for (int d : Digits("images", images.size())) {
    digits.push_back(Se(0));
    // Only digits up to 3 get the fade-in, so a higher one takes 1 s instead of 2.
    if (d <= 3) digits.push_back(FadeIn(Img(d), 1));
    digits.push_back(FadeOut(Img(d), 1));
  }
  Compose(Framed(std::move(digits)));
}

void Bubble::BubbleAnim() {
  if (engine::GameObject* bubble = transforms.empty() ? nullptr : transforms[0].Get()) {
    // Taken while the loop is being built, before its steps move or scale anything; ReturnBubble
    // depends on both entries.
    startPositions.push_back(bubble->transform.localPosition());
    startScales.push_back(bubble->transform.localScale);
  }
  const bool hasPath = !path.empty();
  if (!hasPath) ReportOnce("BubbleAnim: path is empty; the bubble grows and pops where it is");
  Steps digits{SetAlpha(Img(0), 0)};
  for (int d : Digits("images", AnswerDigits::NO_LIST)) {
    digits.push_back(Call({SetAlpha(Img(0), 0.6f), DoOn(Tr(0), ReturnBubble, "the bubble back at its start")}));
    // The float starts before the growth is over: 0.8 s of growth against a wait of 0.4 here, 1.3
    // against 0.9 for a 0, so the last 0.4 s overlap in both. Any other digit floats at once at
    // its starting scale.
    if (d == 1) digits.insert(digits.end(), {Call({ScaleTo(Tr(0), 1, 0.8f)}), Wait(0.4f)});
    if (d == 0) digits.insert(digits.end(), {Call({ScaleTo(Tr(0), 2, 1.3f)}), Wait(0.9f)});
    digits.push_back(Se(0));
    digits.push_back(hasPath ? BuildOn(Tr(0), smooth_path::AlongPath, "the float along path") : Wait(pathDuration));
    digits.push_back(DoOn(Tr(0), PopBubble, "the pop"));
    // Longer than the pop's 0.4 s fade, which would otherwise still be lowering the alpha after
    // the next digit has set it to 0.6.
    digits.push_back(Wait(0.6f));
  }
  Compose(Framed(std::move(digits)));
}

void Seesaw::SeesawAnim() {
  // Mochi leaves out digits without a rule without a word; a character that is no digit is logged.
  (void)Digits("images", AnswerDigits::NO_LIST);
  Mochi();
}

void Swing::SwingAnim() {
  // One half of a swing: a picture comes in as another goes, 1 s, and then rests for the gap.
  auto swing = [](int in, int out, float gap, Steps& steps) {
    steps.insert(steps.end(), {Se(0), FadeIn(Img(in), 1), With(FadeOut(Img(out), 1)), Wait(gap)});
  };
  Steps digits;
  for (int d : Digits("images", AnswerDigits::NO_LIST)) {
    if (d == 0) {
      // Any of the other three pictures may be showing from the digit before, so all of them are
      // faded out. A 0 takes 2.4 s with both halves.
      digits.insert(digits.end(), {Se(0), FadeIn(Img(0), 1), With(FadeOut(Img(1), 1)), With(FadeOut(Img(2), 1)),
                                   With(FadeOut(Img(3), 1)), Wait(0.2f)});
      swing(1, 0, 0.2f, digits);
    } else {
      // Every digit other than 0 swings the same way, between images[2] and images[3], in 2.6 s.
      swing(2, 3, 0.3f, digits);
      swing(3, 2, 0.3f, digits);
    }
  }
  // Clears all four pictures, so that each round ends with none showing, whichever digit came
  // last.
  digits.insert(digits.end(),
                {FadeOut(Img(0), 1), With(FadeOut(Img(1), 1)), With(FadeOut(Img(2), 1)), With(FadeOut(Img(3), 1))});
  Compose(Framed(std::move(digits)));
}

void VendingMachine::VendingMachineAnim() {
  Steps digits;
  // Used only in the messages; the digits themselves come from Digits.
  const std::string answer = RefAnswer();
  for (int d : Digits("images", AnswerDigits::NO_LIST)) {
    // Counted from 1: the first entry is the button of a 1.
    const std::string where = "VendingMachineAnim: answer \"" + answer + "\": the digit " + std::to_string(d);
    if (d == 0) {
      ReportOnce(where + " picks no entry, as the buttons count from 1 (images[d - 1]); it is skipped");
      continue;
    }
    // Equal is allowed because the index is d - 1: with four pictures a 4 lights images[3] and a 5
    // is skipped.
    if (size_t(d) > images.size()) {
      ReportOnce(where + " picks images[" + std::to_string(d - 1) + "], and images holds " +
                 std::to_string(images.size()) + "; it is skipped");
      continue;
    }
    // Each digit lights its button for 2 s, so an answer of 12 makes a round of 1 + 4 + 1 = 6 s.
    digits.insert(digits.end(), {FadeIn(Img(d - 1), 1), FadeOut(Img(d - 1), 1)});
  }
  Compose(Framed(std::move(digits)));
}

}  // namespace Park
