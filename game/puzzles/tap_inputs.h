// The cycling kinds whose elements change look at once on a tap: a colour patch, a mark, a shown
// character, a window that rises, a piece that appears and turns, a piece that grows. Each element
// holds a small value in `nows`; a tap on element n advances it through the kind's cycle (wrapping
// to 0), shows it, rebuilds `input` and starts the settle timer. The elements' controls are bound
// to the change operation with the element's index.
//
// `nows` starts at zeros on the component's first frame (the first time its view is shown); the
// scene is expected to show value 0 there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/puzzles/answer.h"

// Value v shows colour v - 1 of `colors`; 0 is transparent white.
class ColorInput : public Answer {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> nows;
  std::vector<engine::Color> colors;

  void ChangeColor(int n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("images", images);
    v("nows", nows);
    v("colors", colors);
    v.Method("ChangeColor", &ColorInput::ChangeColor);
  }

 protected:
  void Start() override { nows.assign(images.size(), 0); }
};

// A window over a strip that moves one step along its long axis per tap and back to 0 at the wrap.
class HighInput : public Answer {
 public:
  std::vector<engine::Ref<engine::GameObject>> unmasks;
  std::vector<int> nows;
  int stageCount = 0;
  bool reverse = false;

  void ChangeHigh(int n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("unmasks", unmasks);
    v("nows", nows);
    v("stageCount", stageCount);
    v("reverse", reverse);
    v.Method("ChangeHigh", &HighInput::ChangeHigh);
  }

 protected:
  void Start() override { nows.assign(unmasks.size(), 0); }
};

// Each text shows one character of `chars` ("" means the ten digits); `input` is the characters
// shown, not their indices. Characters are whole UTF-8 characters, so a cycle may hold any script.
// Plays no sound of its own.
class Label : public Answer {
 public:
  static constexpr const char* DEFAULT_CHARS = "0123456789";

  std::vector<engine::Ref<engine::Text>> texts;
  std::string chars;

  void ChangeText(int n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("texts", texts);
    v("chars", chars);
    v.Method("ChangeText", &Label::ChangeText);
  }

 protected:
  void Start() override;

 private:
  std::vector<int> nows_;
  std::vector<std::string> cycle_;  // `chars` split into characters
};

// Value v shows picture v - 1 of `sprites` tinted `color`; 0 is no picture, transparent white.
class MarkInput : public Answer {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> nows;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Color color = engine::Color::White();

  void ChangeMark(int n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("images", images);
    v("nows", nows);
    v("sprites", sprites);
    v("color", color);
    v.Method("ChangeMark", &MarkInput::ChangeMark);
  }

 protected:
  void Start() override { nows.assign(images.size(), 0); }
};

// 0: hidden and unturned; 1: shown, unturned; every further value turns `angle` degrees clockwise.
class RotateInput : public Answer {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> nows;
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color color = engine::Color::White();
  int angle = 90;

  // Room start-up: every element gets the puzzle's picture and colour.
  void Ready();
  void ChangeRotate(int n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("images", images);
    v("nows", nows);
    v("sprite", sprite);
    v("color", color);
    v("angle", angle);
    v.Method("ChangeRotate", &RotateInput::ChangeRotate);
  }

 protected:
  void Start() override { nows.assign(images.size(), 0); }
};

// Value v scales the element uniformly to v / stageCount: 0 is invisible, stageCount full size.
class ScaleInput : public Answer {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> nows;
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color color = engine::Color::White();
  float stageCount = 1;
  float changeScale = 1;

  // Room start-up: the step size, the picture and colour, and every element at scale 0.
  void Ready();
  void ChangeScale(int n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("images", images);
    v("nows", nows);
    v("sprite", sprite);
    v("color", color);
    v("stageCount", stageCount);
    // Worked out by Ready; a field so that copies (the hint tiles) carry it.
    v("changeScale", changeScale);
    v.Method("ChangeScale", &ScaleInput::ChangeScale);
  }

 protected:
  void Start() override { nows.assign(images.size(), 0); }
};
