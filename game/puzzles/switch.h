// Switch: pictures that step through the states of their element's picture list. Every element
// cycles as many states as the first element's list has pictures (L); with `defaultEmpty` value 0
// is an empty place and 1..L show the pictures, without it 0..L-1 show pictures 0..L-1. A solved
// switch shows its answer from the start.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/puzzles/answer.h"
#include "game/shared/sprite_array.h"

class Switch : public Answer {
 public:
  bool defaultEmpty = true;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> nows;
  std::vector<SpriteArray> spriteArray;

  // Room start-up: zeros, or the answer when the puzzle's flag is already set.
  void KeepAnswer();
  void ChangeSprite(int n);
  bool busy() const { return !animEnd_; }

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("defaultEmpty", defaultEmpty);
    v("images", images);
    v("nows", nows);
    v("spriteArray", spriteArray);
    v.Method("ChangeSprite", &Switch::ChangeSprite);
  }

 protected:
  // A switch in a scene without room start-up still gets its values.
  void Start() override {
    if (nows.size() != images.size()) nows.assign(images.size(), 0);
  }

 private:
  void Show(size_t n);
  bool animEnd_ = true;
};
