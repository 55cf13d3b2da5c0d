/*
 * Steps pictures through their states and builds a decimal input from the values. KeepAnswer sets
 * the starting values, and ChangeSprite advances one of them. Without an InputAnimation the
 * picture and input change at once; with one, both wait for its completion callback, and taps are
 * refused until then.
 */
#include "game/puzzles/switch.h"

#include "engine/data/type_registry.h"
#include "game/puzzles/input_animation.h"
#include "game/shared/sound_players.h"

ESCAPE_REGISTER_COMPONENT(Switch);

void Switch::KeepAnswer() {
  nows.assign(images.size(), 0);
  if (!FlagSet(enableFlagID)) return;
  for (size_t i = 0; i < nows.size(); ++i) {
    // An answer shorter than the picture list leaves the remaining switches at 0.
    if (!Has("answer", answer.size(), static_cast<long long>(i))) break;
    const char digit = answer[i];
    if (digit < '0' || digit > '9') {
      Report(std::string("answer[") + std::to_string(i) + "] '" + digit + "' is not a digit; switch " +
             std::to_string(i) + " is left as authored");
      continue;
    }
    nows[i] = digit - '0';
    Show(i);
  }
}

void Switch::ChangeSprite(int n) {
  if (!animEnd_) return;
  if (!Has("nows", nows.size(), n) || !Has("spriteArray", spriteArray.size(), 0)) return;
  animEnd_ = false;
  const int states = int(spriteArray[0].sprites.size());
  int& value = nows[size_t(n)];
  ++value;
  if (InputAnimation* animation = inputAnim.Get()) {
    // The animation has its own sound and shows the value itself; it wraps at L in both modes.
    if (value >= states) value = 0;
    animation->Play(n, value);
    engine::Ref<Switch> self(this);
    animation->onComplete = [self, n] {
      Switch* puzzle = self.Get();
      if (!puzzle) return;
      puzzle->Show(size_t(n));
      puzzle->BuildDecimalInput(puzzle->nows);
      puzzle->animEnd_ = true;
      // The settle wait is started here by hand, so it counts from the end of the animation and
      // not from the tap.
      puzzle->inputting = true;
      puzzle->timer = puzzle->answerDelay;
    };
    return;
  }
  SoundPlayers::Play(inputSE);
  Changed();
  // With three pictures, defaultEmpty allows 0 to 3 and wraps at 4; otherwise the values are 0 to
  // 2 and wrap at 3.
  if (defaultEmpty ? value > states : value >= states) value = 0;
  Show(size_t(n));
  BuildDecimalInput(nows);
  animEnd_ = true;
}

void Switch::Show(size_t n) {
  if (!Has("images", images.size(), static_cast<long long>(n)) || !images[n]) return;
  engine::Image* image = images[n].Get();
  const int value = nows[n];
  if (defaultEmpty && value == 0) {
    image->sprite = nullptr;
    image->color.a = 0;
    return;
  }
  const int index = defaultEmpty ? value - 1 : value;
  if (!Has("spriteArray", spriteArray.size(), static_cast<long long>(n)) ||
      !Has(("spriteArray[" + std::to_string(n) + "].sprites").c_str(), spriteArray[n].sprites.size(), index))
    return;
  image->sprite = spriteArray[n].sprites[size_t(index)];
  // Undoes the alpha 0 of the empty state; without defaultEmpty the authored alpha is left alone.
  if (defaultEmpty) image->color.a = 1;
}
