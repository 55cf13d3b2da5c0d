// InputAnimation: an animation that replaces a puzzle's plain feedback of a press. The puzzle finds
// it on its own object (Answer::ReadyInputAnim). An Order calls Play(symbol) and starts `seq`, whose
// completion ends the press; a Switch calls Play(element, value) and sets onComplete, which the
// member calls once at its end. The hint demonstration appends one step of the answer with
// ReadyAnswerAnim. The base animates nothing.
//
// The members below read `images`, `animImages`, `spriteArray`, `transforms`, `startPositions`,
// `startScales`, `ses` and `audios`; an entry they need that the scene lacks is logged once per
// play with the object and the entry, and that step is left out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/shared/sprite_array.h"

class InputAnimation : public engine::Component {
 public:
  using OnCompleteDelegate = std::function<void()>;

  OnCompleteDelegate onComplete;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::Image>> animImages;
  std::vector<SpriteArray> spriteArray;
  std::vector<engine::Ref<engine::GameObject>> transforms;
  std::vector<engine::Vec3> startPositions;
  std::vector<engine::Vec3> startScales;
  std::vector<engine::Ref<engine::AudioSource>> ses;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  engine::Sequence seq;

  // Appends the step of the answer with symbol value `inputPosition` to `answerAnim`.
  virtual void ReadyAnswerAnim(int inputPosition, engine::Sequence& answerAnim) {}
  // Element `inputPosition` of a Switch now holds `nows`.
  virtual void Play(int inputPosition, int nows) {}
  // Symbol value `inputPosition` of an Order: builds `seq`, which the Order starts.
  virtual void Play(int inputPosition) {}

  template <class V>
  void Fields(V& v) {
    v("images", images);
    v("animImages", animImages);
    v("spriteArray", spriteArray);
    v("transforms", transforms);
    v("startPositions", startPositions);
    v("startScales", startScales);
    v("ses", ses);
    v("audios", audios);
  }

 protected:
  // One player on "_SE" per clip of `audios` when the scene lists no players of its own.
  void Awake() override;
  // Calls onComplete once; moved out first, since the callback may start the check.
  void Complete();
  // Whether entry n of `list` exists; when not, one log line naming this object and the entry.
  bool Has(const char* list, size_t size, long long n) const;
  void PlaySE(size_t n) const;
};

// A ball thrown into the left basket (symbol 0) or the right one (any other symbol).
class InputBasketBall : public InputAnimation {
 public:
  static constexpr float LEFT_X = -103;
  static constexpr float RIGHT_X = 103;
  static constexpr float BASKET_Y = 259;
  static constexpr float DROP = -800;

  void Play(int inputPosition) override;
  void ReadyAnswerAnim(int inputPosition, engine::Sequence& answerAnim) override;

 protected:
  // Where the ball rests, taken on the first frame.
  void Start() override;

 private:
  // The throw; `demo` for the hint demonstration: pictures cleared first, no sound.
  void AppendThrow(engine::Sequence& s, int inputPosition, bool demo);
};

// A cell that fades through its second picture to the picture of its new value.
class InputOX : public InputAnimation {
 public:
  static constexpr float HALF = 0.5f;

  void Play(int inputPosition, int nows) override;

 protected:
  // Hidden during the frame before the flip, the routine stops: the switch would stay busy, so
  // the value is shown at once and the flip counts as ended.
  void OnDisable() override;

 private:
  engine::Routine Flip(int inputPosition, int nows);
  void Show(int inputPosition, int nows);

  bool waiting_ = false;
  int pendingPosition_ = 0;
  int pendingNows_ = 0;
};
