/*
 * Builds the tweened feedback that stands in for a puzzle's plain press response. A throw is laid
 * out step by step in a sequence, either the component's own `seq` or one handed in for the
 * demonstration, while a flip waits one frame and then places its fades at fixed times. List
 * positions go through Has before they are indexed, so a short list is reported and skipped.
 * Callbacks hold Refs and look their objects up again when they fire, because the component or its
 * pictures may be gone by then.
 */
#include "game/puzzles/input_animation.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/time/easing.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/shared/sound_players.h"

using engine::Ref;
using engine::Vec3;

ESCAPE_REGISTER_COMPONENT(InputAnimation);
ESCAPE_REGISTER_COMPONENT(InputBasketBall);
ESCAPE_REGISTER_COMPONENT(InputOX);

void InputAnimation::Awake() {
  // Players listed by the scene win; `audios` is then not read at all.
  if (!ses.empty()) return;
  for (const auto& clip : audios)
    if (engine::AudioSource* player = SoundPlayers::AddRuntime(*this, clip)) ses.emplace_back(player);
}

void InputAnimation::Complete() {
  OnCompleteDelegate done = std::move(onComplete);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly; doing this
  // before the call also keeps a new handler that the callback may set.
  onComplete = nullptr;
  if (done) done();
}

bool InputAnimation::Has(const char* list, size_t size, long long n) const {
  // The sign is tested before the cast; with 2 entries, 1 passes while 2 and -1 are reported and
  // refused.
  if (n >= 0 && static_cast<unsigned long long>(n) < size) return true;
  engine::ReportProblem(*this, std::string(list) + "[" + std::to_string(n) + "] does not exist (" +
                                   std::to_string(size) + " entries); the step is skipped");
  return false;
}

void InputAnimation::PlaySE(size_t n) const {
  if (Has("ses", ses.size(), static_cast<long long>(n))) SoundPlayers::Play(ses[n]);
}

void InputBasketBall::Start() {
  if (!Has("transforms", transforms.size(), 0) || !transforms[0]) return;
  // Replaces whatever the scene listed with one entry, the place that each throw starts from.
  startPositions = {transforms[0]->transform.localPosition()};
  startScales = {transforms[0]->transform.localScale};
}

void InputBasketBall::Play(int inputPosition) {
  seq = engine::Sequence::Create();
  AppendThrow(seq, inputPosition, false);
}

void InputBasketBall::ReadyAnswerAnim(int inputPosition, engine::Sequence& answerAnim) {
  AppendThrow(answerAnim, inputPosition, true);
}

// With everything present a press runs like this: the picture fades in until 0.5 s, a pause lasts
// until 0.6, the sound plays, the ball flies to the basket and shrinks until 1.1, then drops until
// 1.7, and both pictures vanish. The steps are appended, not placed by time, so a missing picture
// or ball shortens the whole.
void InputBasketBall::AppendThrow(engine::Sequence& s, int inputPosition, bool demo) {
  engine::GameObject* ball = Has("transforms", transforms.size(), 0) ? transforms[0].Get() : nullptr;
  engine::Image* picture = Has("images", images.size(), 0) ? images[0].Get() : nullptr;
  engine::Image* inBasket = Has("images", images.size(), 1) ? images[1].Get() : nullptr;
  const bool placed = Has("startPositions", startPositions.size(), 0) && Has("startScales", startScales.size(), 0);
  Ref<InputBasketBall> self(this);
  Ref<engine::GameObject> ballRef(ball);
  Ref<engine::Image> pictureRef(picture), inBasketRef(inBasket);
  // Runs when the sequence plays, not while it is built: an earlier throw leaves the ball below
  // the basket at scale 0.6, so it has to be put back first.
  s.AppendCallback([self, ballRef, pictureRef, inBasketRef, placed, demo] {
    InputBasketBall* me = self.Get();
    engine::GameObject* b = ballRef.Get();
    if (me && b && placed) {
      b->transform.SetLocalPosition(me->startPositions[0]);
      b->transform.localScale = me->startScales[0];
    }
    if (!demo) return;
    if (engine::Image* p = pictureRef.Get()) p->color.a = 0;
    if (engine::Image* p = inBasketRef.Get()) p->color.a = 0;
  });
  if (picture) s.Append(engine::UiTweens::Fade(*picture, 1, 0.5f));
  s.AppendInterval(0.1f);
  if (!demo)
    s.AppendCallback([self] {
      if (InputBasketBall* me = self.Get()) me->PlaySE(0);
    });
  if (ball) {
    // Only 0 goes left; the -1 that Order::SymbolValue gives for a symbol that is no hex digit
    // goes right as well.
    const Vec3 basket{inputPosition == 0 ? LEFT_X : RIGHT_X, BASKET_Y, 0};
    s.Append(engine::RectTweens::LocalMove(ball->transform, basket, 0.5f));
    s.Join(engine::RectTweens::Scale(ball->transform, 0.6f, 0.5f));
    // Relative to the basket, so the ball ends at y 259 - 800 = -541. The zero-length fade joined
    // to it shows images[1] as the drop begins.
    s.Append(engine::RectTweens::LocalMoveY(ball->transform, DROP, 0.6f).SetRelative().SetEase(engine::Ease::InSine));
    if (inBasket) s.Join(engine::UiTweens::Fade(*inBasket, 1, 0));
  } else if (inBasket) {
    // Without a ball there is no drop to join, so this becomes a step of its own.
    s.Append(engine::UiTweens::Fade(*inBasket, 1, 0));
  }
  s.AppendCallback([pictureRef, inBasketRef] {
    if (engine::Image* p = pictureRef.Get()) p->color.a = 0;
    if (engine::Image* p = inBasketRef.Get()) p->color.a = 0;
  });
}

void InputOX::Play(int inputPosition, int nows) {
  // Stored before the routine starts, since OnDisable needs these values if it comes during the
  // frame that Flip waits.
  waiting_ = true;
  pendingPosition_ = inputPosition;
  pendingNows_ = nows;
  engine::RoutineScheduler::Main().Start(handle(), Flip(inputPosition, nows));
}

void InputOX::OnDisable() {
  // Disabling the component alone leaves the routine running.
  engine::GameObject* object = gameObject();
  // Once Flip is past its wait, waiting_ is false and the sequence makes the Complete call, so
  // there is nothing to finish here.
  if (!waiting_ || (object && object->activeInHierarchy())) return;
  waiting_ = false;
  Show(pendingPosition_, pendingNows_);
  Complete();
}

void InputOX::Show(int inputPosition, int nows) {
  if (!Has("images", images.size(), inputPosition) || !images[size_t(inputPosition)]) return;
  if (!Has("spriteArray", spriteArray.size(), inputPosition)) return;
  const auto& sprites = spriteArray[size_t(inputPosition)].sprites;
  const std::string list = "spriteArray[" + std::to_string(inputPosition) + "].sprites";
  if (!Has(list.c_str(), sprites.size(), nows)) return;
  images[size_t(inputPosition)]->sprite = sprites[size_t(nows)];
  images[size_t(inputPosition)]->color.a = 1;
}

engine::Routine InputOX::Flip(int inputPosition, int nows) {
  co_await engine::NextFrame();
  waiting_ = false;
  // Looked up after the wait, so no raw pointer is carried across the frame.
  engine::Image* cell = Has("images", images.size(), inputPosition) ? images[size_t(inputPosition)].Get() : nullptr;
  engine::Image* between =
      Has("animImages", animImages.size(), inputPosition) ? animImages[size_t(inputPosition)].Get() : nullptr;
  std::shared_ptr<engine::Sprite> picture;
  if (Has("spriteArray", spriteArray.size(), inputPosition)) {
    const auto& sprites = spriteArray[size_t(inputPosition)].sprites;
    const std::string list = "spriteArray[" + std::to_string(inputPosition) + "].sprites";
    if (Has(list.c_str(), sprites.size(), nows)) picture = sprites[size_t(nows)];
  }
  Ref<InputOX> self(this);
  Ref<engine::Image> cellRef(cell);
  seq = engine::Sequence::Create();
  // Placed by time, so both halves keep their length when a picture is missing and the switch's
  // timing stays the same.
  seq.InsertCallback(0, [self] {
    if (InputOX* me = self.Get()) me->PlaySE(0);
  });
  if (cell) seq.Insert(0, engine::UiTweens::Fade(*cell, 0, HALF));
  if (between) seq.Insert(0, engine::UiTweens::Fade(*between, 1, HALF));
  // The cell is fully transparent at 0.5 s, which hides the change of sprite; without a new
  // picture the old one fades back in.
  seq.InsertCallback(HALF, [cellRef, picture] {
    if (engine::Image* c = cellRef.Get(); c && picture) c->sprite = picture;
  });
  if (cell) seq.Insert(HALF, engine::UiTweens::Fade(*cell, 1, HALF));
  if (between) seq.Insert(HALF, engine::UiTweens::Fade(*between, 0, HALF));
  seq.InsertCallback(2 * HALF, [self] {
    if (InputOX* me = self.Get()) me->Complete();
  });
}
