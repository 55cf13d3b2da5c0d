/*
 * Collects pressed symbols in `input`, letting one press through at a time. Input is the centre:
 * it asks for the required item if there is one, closes the gate `animEnd_`, then starts either
 * the input animation or the light, tilt and button tweens. The gate opens again from the
 * completion callback of that feedback, or at once when nothing was started. Showing the puzzle
 * empties `input`, and hiding it clears held lights so that both agree on the next visit.
 */
#include "game/puzzles/order.h"

#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/items/item_box.h"
#include "game/items/item_generator.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/input_animation.h"
#include "game/shared/sound_players.h"

using engine::Ref;

ESCAPE_REGISTER_COMPONENT(Order);

// "7" gives 7 and "b" or "B" gives 11, while "10" and the empty string give -1. Callers use the
// result as an index, so they pass it through Has first.
int Order::SymbolValue(const std::string& n) {
  if (n.size() != 1) return -1;
  const char c = n[0];
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                : -1;
}

void Order::Ready() {
  if (buttonImages.empty()) return;
  engine::GameObject* first = buttonImages[0].Get();
  if (const engine::Image* image = first ? first->GetComponent<engine::Image>() : nullptr) defaultColor = image->color;
  else Report("buttonImages[0] has no Image; an unpressed button takes white");
}

void Order::OnEnable() {
  inputting = false;
  input.clear();
  guide_.Shown(guideImage.Get(), handle());
}

void Order::OnDisable() {
  // With holdDown a lit light means its symbol is already in `input`; since OnEnable empties
  // `input`, the lights must go out too.
  if (holdDown)
    for (const auto& light : images)
      if (engine::Image* image = light.Get()) image->color = {1, 1, 1, 0};
  guide_.Hidden();
}

void Order::Check() {
  if (AnswerAction* action = AnswerAction::instance.Get()) action->CheckAnswer(*this);
  else Answer::Check();
}

void Order::Input(const std::string& n) {
  if (useItemName != Item::Name::None) {
    const ItemBox* box = ItemBox::instance.Get();
    const ItemGenerator* generator = ItemGenerator::instance.Get();
    if (!box || !generator || !box->TryUseItem(generator->Spawn(useItemName))) {
      engine::Log::Info(Item::NameOf(useItemName) + "を選択して入力してください！");
      return;
    }
  }
  if (!animEnd_) return;
  // From here on each path has to set animEnd_ again, directly or through a tween's completion;
  // one that does not would block all later presses.
  animEnd_ = false;

  if (InputAnimation* animation = inputAnim.Get()) {
    animation->Play(SymbolValue(n));
    Ref<Order> self(this);
    // Changed is not called on this path, so the end of the animation sets `inputting` and `timer`
    // itself.
    auto ended = [self] {
      if (Order* order = self.Get()) {
        order->animEnd_ = true;
        order->inputting = true;
        // The check runs on the next frame: the settle wait counts this Order's tween time too.
        order->timer = order->answerDelay + order->duration;
      }
    };
    // Play(value) has only built the sequence; it is started here, after the completion is
    // attached.
    if (animation->seq.IsActive()) {
      animation->seq.OnComplete(ended).Play();
    } else {
      // A member that builds nothing would leave the puzzle busy for good.
      Report("its input animation built no sequence for symbol '" + n + "'; the press counts at once");
      ended();
    }
    // Appended while the animation may still be running; the check comes on a later frame and so
    // sees this symbol.
    input += n;
    return;
  }

  Changed();
  bool started = false;
  if (holdDown) {
    // A repeated symbol starts no feedback and is not appended, so the gate is opened by hand
    // before leaving.
    if (input.find(n) != std::string::npos) {
      animEnd_ = true;
      return;
    }
    started = Light(SymbolValue(n), /*flash=*/false);
  }
  // With holdDown the light has already been started above, and a tilt or button press may still
  // go with it. In those branches the call stands left of `|| started` so that it runs even when
  // `started` is true; swapped round, it would be skipped.
  if (!images.empty() && !holdDown) started = Light(SymbolValue(n), /*flash=*/true);
  else if (targetTransform) started = Tilt(n) || started;
  else if (!buttonImages.empty()) started = Press(SymbolValue(n)) || started;
  // No feedback to wait for (none set up, or its entry missing): the press counts at once.
  if (!started) animEnd_ = true;
  input += n;
}

// A flash takes two fades, 0.4 s at the default duration of 0.2, and a held light takes one. The
// result false tells Input that no completion will come to open the gate.
bool Order::Light(int value, bool flash) {
  if (!Has("images", images.size(), value)) return false;
  engine::Image* light = images[size_t(value)].Get();
  if (!light) {
    Report("images[" + std::to_string(value) + "] is not set; the light is skipped");
    return false;
  }
  SoundPlayers::Play(se);
  Ref<Order> self(this);
  Ref<engine::Image> lightRef(light);
  engine::UiTweens::Fade(*light, 1, duration).OnComplete([self, lightRef, flash] {
    Order* order = self.Get();
    if (!order) return;
    engine::Image* l = lightRef.Get();
    // A held light is finished after the first fade; a light that has gone in the meantime must
    // still end the press.
    if (!flash || !l) return order->Ended();
    engine::UiTweens::Fade(*l, 0, order->duration).OnComplete([self] {
      if (Order* o = self.Get()) o->Ended();
    });
  });
  return true;
}

bool Order::Tilt(const std::string& n) {
  // Not tested for null here: Input calls this only when targetTransform is set.
  engine::GameObject* target = targetTransform.Get();
  SoundPlayers::Play(se);
  Ref<Order> self(this);
  Ref<engine::GameObject> targetRef(target);
  // With an angle of 30, "0" turns the target to 30 degrees and other symbols to -30; the second
  // tween brings it to 0, so 0 has to be its resting rotation.
  const float to = n == "0" ? float(angle) : -float(angle);
  engine::RectTweens::LocalRotate(target->transform, to, duration).OnComplete([self, targetRef] {
    Order* order = self.Get();
    if (!order) return;
    engine::GameObject* t = targetRef.Get();
    if (!t) return order->Ended();
    engine::RectTweens::LocalRotate(t->transform, 0, order->duration).OnComplete([self] {
      if (Order* o = self.Get()) o->Ended();
    });
  });
  return true;
}

bool Order::Press(int value) {
  if (!Has("buttonImages", buttonImages.size(), value)) return false;
  engine::GameObject* button = buttonImages[size_t(value)].Get();
  if (!button) {
    Report("buttonImages[" + std::to_string(value) + "] is not set; the press is not shown");
    return false;
  }
  SoundPlayers::Play(se);
  engine::Image* image = button->GetComponent<engine::Image>();
  // The colour runs beside the scale tween, which alone decides when the press ends, so a button
  // without an Image still completes.
  if (image) engine::UiTweens::ColorTo(*image, PRESSED, duration);
  Ref<Order> self(this);
  Ref<engine::GameObject> buttonRef(button);
  Ref<engine::Image> imageRef(image);
  engine::RectTweens::Scale(button->transform, scale, duration).OnComplete([self, buttonRef, imageRef] {
    Order* order = self.Get();
    if (!order) return;
    engine::GameObject* b = buttonRef.Get();
    if (!b) return order->Ended();
    if (engine::Image* i = imageRef.Get()) engine::UiTweens::ColorTo(*i, order->defaultColor, order->duration);
    // Returns to scale 1, not to the scale the button had before, so buttons are expected to rest
    // at 1.
    engine::RectTweens::Scale(b->transform, 1, order->duration).OnComplete([self] {
      if (Order* o = self.Get()) o->Ended();
    });
  });
  return true;
}
