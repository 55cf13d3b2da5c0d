/*
 * Advances one element's value per tap, wraps it to 0 after its last state, updates the look and
 * rebuilds the input. Each change method checks its index first and calls Changed to restart the
 * settle wait. An unset picture or window does not stop the value from counting. Label differs:
 * its input is read back from the texts shown. RotateInput and ScaleInput also have a Ready that
 * prepares the pictures before taps.
 */
#include "game/puzzles/tap_inputs.h"

#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/shared/sound_players.h"

using engine::Color;

ESCAPE_REGISTER_COMPONENT(ColorInput);
ESCAPE_REGISTER_COMPONENT(HighInput);
ESCAPE_REGISTER_COMPONENT(Label);
ESCAPE_REGISTER_COMPONENT(MarkInput);
ESCAPE_REGISTER_COMPONENT(RotateInput);
ESCAPE_REGISTER_COMPONENT(ScaleInput);

namespace {

constexpr Color CLEAR_WHITE{1, 1, 1, 0};

// `text` cut into whole UTF-8 characters; a stray byte stands for itself.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so that character takes
    // three bytes. A continuation byte met here matches no pattern and counts as one.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the text is taken byte by byte.
    if (i + length > text.size()) length = 1;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace

void ColorInput::ChangeColor(int n) {
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n)) return;
  int& value = nows[size_t(n)];
  ++value;
  SoundPlayers::Play(inputSE);
  Changed();
  engine::Image* image = images[size_t(n)].Get();
  // With three colours the values run 0 to 3; the fourth tap makes 4 and wraps. After the
  // increment the value is at least 1, so value - 1 is a valid index.
  if (size_t(value) <= colors.size()) {
    if (image) image->color = colors[size_t(value) - 1];
  } else {
    value = 0;
    if (image) image->color = CLEAR_WHITE;
  }
  BuildDecimalInput(nows);
}

void HighInput::ChangeHigh(int n) {
  if (!Has("nows", nows.size(), n) || !Has("unmasks", unmasks.size(), n)) return;
  int& value = nows[size_t(n)];
  // stageCount itself is still a valid value, so four stages give five states, 0 to 4.
  const bool wrap = ++value > stageCount;
  if (wrap) value = 0;
  SoundPlayers::Play(inputSE);
  Changed();
  if (engine::GameObject* window = unmasks[size_t(n)].Get()) {
    engine::RectTransform& rt = window->transform;
    const engine::Vec2 size = rt.RectSize();
    const bool vertical = size.x < size.y;
    engine::Vec3 p = rt.localPosition();
    float& axis = vertical ? p.y : p.x;
    if (wrap) {
      axis = 0;
    } else if (stageCount > 0) {
      // A window 100 by 400 with four stages moves 100 along y per tap.
      const float step = (vertical ? size.y : size.x) / float(stageCount);
      axis += reverse ? -step : step;
    }
    rt.SetLocalPosition(p);
  }
  BuildDecimalInput(nows);
}

void Label::Start() {
  if (chars.empty()) chars = DEFAULT_CHARS;
  // The default above guarantees at least one character, which front() below needs.
  cycle_ = Characters(chars);
  nows_.assign(texts.size(), 0);
  // The copies made for the hint dialog and the camera show the state they were copied with.
  if (gameObject()->name.find("Clone") != std::string::npos) return;
  for (const auto& text : texts)
    if (text) text->text = cycle_.front();
}

void Label::ChangeText(int n) {
  if (!Has("nows", nows_.size(), n) || !Has("texts", texts.size(), n)) return;
  int& value = nows_[size_t(n)];
  ++value;
  Changed();
  if (size_t(value) >= cycle_.size()) value = 0;
  if (engine::Text* text = texts[size_t(n)].Get()) text->text = cycle_.empty() ? "" : cycle_[size_t(value)];
  // Rebuilt from all texts, as one character may take several bytes and cannot simply be replaced
  // by index.
  input.clear();
  for (const auto& text : texts)
    if (text) input += text->text;
}

void MarkInput::ChangeMark(int n) {
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n)) return;
  int& value = nows[size_t(n)];
  ++value;
  SoundPlayers::Play(inputSE);
  Changed();
  engine::Image* image = images[size_t(n)].Get();
  // Two sprites give values 0 to 2; the third tap clears the picture.
  if (size_t(value) <= sprites.size()) {
    if (image) {
      image->sprite = sprites[size_t(value) - 1];
      image->color = color;
    }
  } else {
    value = 0;
    if (image) {
      image->sprite = nullptr;
      image->color = CLEAR_WHITE;
    }
  }
  BuildDecimalInput(nows);
}

void RotateInput::Ready() {
  for (const auto& image : images)
    if (image) {
      image->sprite = sprite;
      image->color = color;
    }
}

void RotateInput::ChangeRotate(int n) {
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n)) return;
  // An angle of 0 would divide by zero in the wrap test below.
  if (angle <= 0) return Report("angle " + std::to_string(angle) + " is not a step above 0; the tap is ignored");
  int& value = nows[size_t(n)];
  ++value;
  SoundPlayers::Play(inputSE);
  Changed();
  engine::Image* image = images[size_t(n)].Get();
  // At 90 degrees the limit is 4: value 1 is upright, 2 to 4 are turned by 90, 180 and 270, and
  // the fifth tap hides the piece.
  if (value > 360 / angle) {
    value = 0;
    if (image) {
      image->color.a = 0;
      // Later turns add to the current rotation, so it must be cleared here for value 1 to appear
      // upright.
      image->transform().SetLocalRotation(0);
    }
  } else if (value == 1) {
    if (image) image->color.a = 1;
  } else if (image) {
    image->transform().SetLocalRotation(image->transform().localRotation() - float(angle));
  }
  BuildDecimalInput(nows);
}

void ScaleInput::Ready() {
  // Four stages give a step of 0.25, so value 3 shows at 0.75. A stageCount of 0 or less gives
  // step 0 and avoids the division.
  changeScale = stageCount > 0 ? 1 / stageCount : 0;
  for (const auto& image : images)
    if (image) {
      image->sprite = sprite;
      image->color = color;
      image->transform().localScale = {0, 0, 0};
    }
}

void ScaleInput::ChangeScale(int n) {
  if (!Has("nows", nows.size(), n) || !Has("images", images.size(), n)) return;
  int& value = nows[size_t(n)];
  ++value;
  SoundPlayers::Play(inputSE);
  Changed();
  if (float(value) > stageCount) value = 0;
  if (engine::Image* image = images[size_t(n)].Get()) {
    // The scale is computed from the value, not added to the last one, so no rounding error builds
    // up and a wrap to 0 hides the piece.
    const float s = float(value) * changeScale;
    image->transform().localScale = {s, s, s};
  }
  BuildDecimalInput(nows);
}
