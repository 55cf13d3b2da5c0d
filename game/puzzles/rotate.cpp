/*
 * Keeps one hex digit per dial in `nows`, and a tap raises the digit while the dial turns by one
 * step. Only one turn runs at a time, guarded by `animEnd_`, and after each accepted tap the
 * digits are joined afresh into `input`. When the puzzle's flag is already set, KeepAnswer puts
 * the dials in their solved position instead.
 */
#include "game/puzzles/rotate.h"

#include <cstdio>

#include "engine/data/type_registry.h"
#include "engine/time/easing.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/tween.h"
#include "game/shared/sound_players.h"

ESCAPE_REGISTER_COMPONENT(Rotate);

namespace {

std::string UpperHex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", unsigned(value));
  return text;
}

}  // namespace

int Rotate::HexValue(const std::string& digit) {
  if (digit.empty()) return 0;
  int value = 0;
  for (char c : digit) {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                   : -1;
    // "1F" gives 1 * 16 + 15 = 31. Stopping above 0xFFFFFF keeps the next multiplication within a
    // 32-bit int.
    if (d < 0 || value > 0xFFFFFF) return -1;
    value = value * 16 + d;
  }
  return value;
}

int Rotate::Cycle() const {
  if (angle <= 0 || angle > 360) return 0;
  // An angle of 45 gives 8 states, or 4 with symmetry, where half a turn looks the same again.
  return symmetry ? (360 / angle) / 2 : 360 / angle;
}

void Rotate::Start() {
  clickSound = SoundPlayers::Shared(*this, "click");
  if (nows.size() != rotateObj.size()) nows.resize(rotateObj.size());
}

void Rotate::KeepAnswer() {
  nows.assign(rotateObj.size(), std::string());
  if (!FlagSet(enableFlagID)) return;
  for (size_t i = 0; i < nows.size(); ++i) {
    if (!Has("answer", answer.size(), static_cast<long long>(i))) break;
    const std::string digit(1, answer[i]);
    const int value = HexValue(digit);
    if (value < 0) {
      Report("answer[" + std::to_string(i) + "] '" + digit + "' is not a hex digit; dial " + std::to_string(i) +
             " is left as authored");
      continue;
    }
    nows[i] = digit;
    // Relative to the present rotation: digit 3 at 45 degrees turns the dial by -135, and a second
    // call would turn it again.
    if (engine::GameObject* dial = rotateObj[i].Get())
      dial->transform.SetLocalRotation(dial->transform.localRotation() - float(angle * value));
  }
}

void Rotate::ChangeDegree(int n) {
  Changed();
  if (!animEnd_) return;
  if (!Has("nows", nows.size(), n) || !Has("rotateObj", rotateObj.size(), n)) return;
  const int cycle = Cycle();
  if (cycle <= 0) return Report("angle " + std::to_string(angle) + " gives no cycle of states; the tap is ignored");
  engine::GameObject* dial = rotateObj[size_t(n)].Get();
  if (!dial) return Report("rotateObj[" + std::to_string(n) + "] is not set; the tap is ignored");
  std::string& digit = nows[size_t(n)];
  const int value = HexValue(digit) + 1;  // a stray entry (-1) starts again from 0
  // With 8 states "7" wraps to "0"; an empty digit counts as 0 and becomes "1".
  digit = value >= cycle ? "0" : UpperHex(value);
  SoundPlayers::Play(clickSound);
  animEnd_ = false;
  engine::Ref<Rotate> self(this);
  engine::RectTweens::LocalRotate(dial->transform, dial->transform.localRotation() - float(angle), duration,
                                  engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (Rotate* rotate = self.Get()) rotate->animEnd_ = true;
      });
  input.clear();
  for (const std::string& d : nows) input += d.empty() ? "0" : d;
}
