/*
 * Moves knobs along a track and turns their positions into a decimal input. Ready records the
 * start positions and schedules TakeStep, which derives the step from the first knob; taps rely on
 * both. A tap changes the value and the input at once, while the glide only holds back further
 * taps.
 */
#include "game/puzzles/slider.h"

#include "engine/data/type_registry.h"
#include "engine/time/easing.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/tween.h"
#include "game/shared/sound_players.h"

ESCAPE_REGISTER_COMPONENT(Slider);

void Slider::Ready() {
  startPositions.clear();
  for (const auto& knob : images) startPositions.push_back(knob ? knob->transform.localPosition() : engine::Vec3{});
  engine::Ref<Slider> self(this);
  engine::Tween::DelayedCall(
      STEP_DELAY,
      [self] {
        if (Slider* slider = self.Get()) slider->TakeStep();
      },
      /*realtime=*/true)
      .SetLink(handle());
}

void Slider::TakeStep() {
  // One stage or fewer would make the divisor below zero or negative.
  if (stageCount <= 1) return Report("stageCount " + std::to_string(stageCount) + " leaves no step to take");
  if (images.empty() || !images[0]) return Report("has no first knob to take the step from");
  const engine::Vec3 first = images[0]->transform.localPosition();
  // The track runs from the start to its mirror image across the origin: from -90 with four
  // stages, 180 / 3 gives steps of 60.
  x = first.x * -2 / (stageCount - 1);
  y = first.y * -2 / (stageCount - 1);
}

void Slider::SliderSprite(int n) {
  Changed();
  if (!animEnd_) return;
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n) ||
      !Has("startPositions", startPositions.size(), n))
    return;
  engine::GameObject* knob = images[size_t(n)].Get();
  if (!knob) return Report("images[" + std::to_string(n) + "] is not set; the tap is ignored");
  int& value = nows[size_t(n)];
  ++value;
  SoundPlayers::Play(se);
  engine::Tween move;
  if (float(value) >= stageCount) {
    value = 0;
    move = engine::RectTweens::LocalMove(knob->transform, startPositions[size_t(n)], duration);
  } else if (horizontal) {
    // The target is relative to where the knob is now, so it is only right because animEnd_ keeps
    // a second glide from starting midway.
    move = engine::RectTweens::LocalMoveX(knob->transform, knob->transform.localPosition().x + x, duration);
  } else {
    move = engine::RectTweens::LocalMoveY(knob->transform, knob->transform.localPosition().y + y, duration);
  }
  animEnd_ = false;
  engine::Ref<Slider> self(this);
  move.SetEase(engine::Ease::OutQuad).OnComplete([self] {
    if (Slider* slider = self.Get()) slider->animEnd_ = true;
  });
  BuildDecimalInput(nows);
}
