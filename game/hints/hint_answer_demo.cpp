/*
 * Turns a copied puzzle into a still picture or a looping film of its own solution. SetAnswer
 * looks for each puzzle kind on the copy and hands it to that kind's function, which wraps the
 * answer string in an AnswerReader and maps position k to element k, or, for the sequence kinds,
 * to the next step. Still kinds write straight into the copy's images, texts and transforms;
 * Pattern, Order and CloudInput append tweens to the caller's sequence, which must therefore
 * arrive empty. A bad character costs its own position and not the whole hint, because the reader
 * logs it and the loop goes on.
 */
#include "game/hints/hint_answer_demo.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/puzzles/circle_identifier.h"
#include "game/puzzles/cloud_input.h"
#include "game/puzzles/input_animation.h"
#include "game/puzzles/order.h"
#include "game/puzzles/pattern.h"
#include "game/puzzles/rotate.h"
#include "game/puzzles/slider.h"
#include "game/puzzles/sort.h"
#include "game/puzzles/switch.h"
#include "game/puzzles/tap_inputs.h"

using engine::Color;
using engine::GameObject;
using engine::Sequence;
using engine::Vec3;

namespace {

// White with no alpha: an image set to it vanishes, yet a later fade of the alpha alone brings it
// back in its own colours.
constexpr Color CLEAR{1, 1, 1, 0};

// The answer of one puzzle read position by position, in the puzzle kind's own base. Every
// character that cannot be used is skipped with one log line naming the copy, the kind and why, so
// a slip in the scene data shows in the log instead of as a wrong or missing hint.
class AnswerReader {
 public:
  AnswerReader(const GameObject& copy, const char* kind, const std::string& answer, bool hex)
      : copy_(copy), kind_(kind), answer_(answer), hex_(hex) {}

  size_t size() const { return answer_.size(); }

  // The value of character k, or -1 (logged) when it is missing or not a digit.
  int Digit(size_t k) const {
    if (k >= answer_.size()) {
      Skip(k, "there is no character for it");
      return -1;
    }
    const char ch = answer_[k];
    int value = -1;
    if (ch >= '0' && ch <= '9') value = ch - '0';
    else if (hex_ && ch >= 'a' && ch <= 'f') value = ch - 'a' + 10;
    else if (hex_ && ch >= 'A' && ch <= 'F') value = ch - 'A' + 10;
    if (value < 0) Skip(k, std::string("'") + ch + "' is not a " + (hex_ ? "hex" : "decimal") + " digit");
    return value;
  }
  // Whether entry `n` of `list` (of `count` entries) exists for character k; logged when not.
  bool Has(size_t k, const std::string& list, size_t count, long long n) const {
    // n is signed so that a caller may pass c - 1: a -1 is refused here and appears as -1 in the
    // log, not as a huge index.
    if (n >= 0 && static_cast<size_t>(n) < count) return true;
    Skip(k, list + " has no entry " + std::to_string(n) + " (it has " + std::to_string(count) + ")");
    return false;
  }
  // A reference of the puzzle that scene data left empty.
  void Unset(size_t k, const std::string& what) const { Skip(k, what + " is not set"); }
  // `show(k, element, digit)` for each element of `list` (the puzzle field `field`) whose character
  // reads as a digit (above 0 with `skipZero`) and whose reference is set; the rest are logged.
  template <class T, class F>
  void ForEach(const std::vector<engine::Ref<T>>& list, const char* field, bool skipZero, F show) const {
    // The loop runs over the elements, so characters beyond the last element are not read. With
    // skipZero a '0' leaves the element alone without a log line, even when its reference is
    // empty; for other digits an empty reference is logged and the next element still gets its
    // turn.
    for (size_t k = 0; k < list.size(); ++k) {
      T* element = list[k].Get();
      const int c = Digit(k);
      if (c < 0 || (skipZero && c == 0)) continue;
      if (!element) Unset(k, std::string(field) + "[" + std::to_string(k) + "]");
      else show(k, *element, c);
    }
  }

 private:
  void Skip(size_t k, const std::string& why) const {
    engine::Log::Error("HintImage.SetAnswer: " + copy_.Path() + " #" + kind_ + ": answer \"" + answer_ +
                       "\", position " + std::to_string(k) + ": " + why + "; skipped");
  }
  const GameObject& copy_;
  const char* kind_;
  const std::string& answer_;
  bool hex_;
};

void Show(engine::Image& image, std::shared_ptr<engine::Sprite> sprite, Color color) {
  image.sprite = std::move(sprite);
  image.color = color;
}

// The UTF-8 characters of `text`: a Label may show any script.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte tell the length: 110 means 2 bytes, 1110 means 3, 11110 means
    // 4. A stray continuation byte counts as 1, so the loop still moves on.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    length = std::min(length, text.size() - i);
    out.emplace_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// With defaultEmpty the digit 0 is an empty place and pictures count from 1: '2' shows sprites[1].
// Without it they count from 0, so '2' shows sprites[2], and only the sprite changes while the
// image keeps its colour. Each image k has its own list, spriteArray[k].
void SwitchAnswer(GameObject& obj, Switch& p) {
  AnswerReader read(obj, "Switch", p.answer, false);
  read.ForEach(p.images, "images", false, [&](size_t k, engine::Image& image, int c) {
    if (p.defaultEmpty && c == 0) {
      Show(image, nullptr, CLEAR);
      return;
    }
    if (!read.Has(k, "spriteArray", p.spriteArray.size(), static_cast<long long>(k))) return;
    const auto& sprites = p.spriteArray[k].sprites;
    const int picture = p.defaultEmpty ? c - 1 : c;
    if (!read.Has(k, "spriteArray[" + std::to_string(k) + "].sprites", sprites.size(), picture)) return;
    if (p.defaultEmpty) Show(image, sprites[static_cast<size_t>(picture)], Color::White());
    else image.sprite = sprites[static_cast<size_t>(picture)];
  });
}

// 0 means no mark, so the digit is one above its index: '3' shows sprites[2], tinted with the
// puzzle's colour. A digit past the list leaves the image as copied.
void MarkAnswer(GameObject& obj, MarkInput& p) {
  AnswerReader read(obj, "MarkInput", p.answer, false);
  read.ForEach(p.images, "images", false, [&](size_t k, engine::Image& image, int c) {
    if (c == 0) Show(image, nullptr, CLEAR);
    else if (read.Has(k, "sprites", p.sprites.size(), c - 1)) Show(image, p.sprites[size_t(c) - 1], p.color);
  });
}

void ColorAnswer(GameObject& obj, ColorInput& p) {
  AnswerReader read(obj, "ColorInput", p.answer, false);
  read.ForEach(p.images, "images", false, [&](size_t k, engine::Image& image, int c) {
    if (c == 0) image.color = CLEAR;
    else if (read.Has(k, "colors", p.colors.size(), c - 1)) image.color = p.colors[size_t(c) - 1];
  });
}

// Slides each strip along its longer side by whole stages. With a strip of 40 by 200, stageCount 5
// and the digit 3, y becomes 200 / 5 * 3 = 120, or -120 with reverse; the other axis keeps its
// place. A square strip moves along x.
void HighAnswer(GameObject& obj, HighInput& p) {
  AnswerReader read(obj, "HighInput", p.answer, false);
  for (size_t k = 0; k < p.unmasks.size(); ++k) {
    GameObject* strip = p.unmasks[k].Get();
    const int c = read.Digit(k);
    if (c < 0) continue;
    if (!strip) {
      read.Unset(k, "unmasks[" + std::to_string(k) + "]");
      continue;
    }
    if (p.stageCount <= 0) {
      read.Unset(k, "a stageCount above 0");
      continue;
    }
    engine::RectTransform& rt = strip->transform;
    const engine::Vec2 size = rt.RectSize();
    const bool alongY = size.x < size.y;
    float to = (alongY ? size.y : size.x) / static_cast<float>(p.stageCount) * static_cast<float>(c);
    if (p.reverse) to = -to;
    Vec3 position = rt.localPosition();
    (alongY ? position.y : position.x) = to;
    rt.SetLocalPosition(position);
  }
}

// The digit is a multiple of changeScale: with 0.25, '4' gives scale 1 and '0' shrinks the image
// to nothing.
void ScaleAnswer(GameObject& obj, ScaleInput& p) {
  AnswerReader read(obj, "ScaleInput", p.answer, false);
  read.ForEach(p.images, "images", false, [&](size_t, engine::Image& image, int c) {
    const float scale = p.changeScale * static_cast<float>(c);
    image.transform().localScale = {scale, scale, scale};
  });
}

// Digit 1 is the unturned picture and each further digit turns it by -angle: with angle 90, '3'
// gives 2 * -90 = -180. Alpha goes to 1 so that a see-through image appears; a '0' skips the
// element, which keeps both its alpha and its rotation.
void RotateInputAnswer(GameObject& obj, RotateInput& p) {
  AnswerReader read(obj, "RotateInput", p.answer, false);
  read.ForEach(p.images, "images", true, [&](size_t, engine::Image& image, int c) {
    image.color.a = 1;
    image.transform().SetLocalRotation(static_cast<float>(c - 1) * -static_cast<float>(p.angle));
  });
}

// Works on characters instead of digits, so the reader only serves to log. Positions count UTF-8
// characters, not bytes: in "é7" the text at index 1 gets "7", although that is the third byte.
void LabelAnswer(GameObject& obj, Label& p) {
  AnswerReader read(obj, "Label", p.answer, false);
  const std::vector<std::string> characters = Characters(p.answer);
  for (size_t k = 0; k < p.texts.size(); ++k) {
    if (k >= characters.size()) {
      read.Has(k, "the answer", characters.size(), static_cast<long long>(k));
      continue;
    }
    if (engine::Text* text = p.texts[k].Get()) text->text = characters[k];
    else read.Unset(k, "texts[" + std::to_string(k) + "]");
  }
}

// Digits count from 0 and may be hex: with angle 30, 'b' turns the dial to -330 degrees.
void RotateAnswer(GameObject& obj, Rotate& p) {
  AnswerReader read(obj, "Rotate", p.answer, true);
  read.ForEach(p.rotateObj, "rotateObj", false, [&](size_t, GameObject& dial, int h) {
    dial.transform.SetLocalRotation(-static_cast<float>(p.angle * h));
  });
}

// The digit is a number of steps of p.x or p.y: from x 10 with a step of 50, '2' gives 110. The
// copied knob may already be moved, so its start position is put back first; without
// startPositions the steps are added to where it stands now.
void SliderAnswer(GameObject& obj, Slider& p) {
  AnswerReader read(obj, "Slider", p.answer, false);
  read.ForEach(p.images, "images", false, [&](size_t k, GameObject& knob, int c) {
    engine::RectTransform& rt = knob.transform;
    if (!p.startPositions.empty()) {
      if (!read.Has(k, "startPositions", p.startPositions.size(), static_cast<long long>(k))) return;
      rt.SetLocalPosition(p.startPositions[k]);
    }
    Vec3 position = rt.localPosition();
    if (p.horizontal) position.x += p.x * static_cast<float>(c);
    else position.y += p.y * static_cast<float>(c);
    rt.SetLocalPosition(position);
  });
}

// The hand follows the answer from circle to circle, digits being indexes among the children that
// carry a CircleIdentifier, in child order. A pass of n stops takes 0.3 + 0.5 + 0.3 + 0.8 * n +
// 0.5 s, so 4 s for three stops.
void PatternAnswer(const HintTileKit& kit, GameObject& obj, Pattern& p, Sequence& answerAnim) {
  AnswerReader read(obj, "Pattern", p.answer, false);
  if (GameObject* shown = p.answerObject.Get()) shown->SetActive(true);
  if (GameObject* guide = p.hand.Get())
    if (auto* image = guide->GetComponent<engine::Image>()) image->color = CLEAR;
  std::vector<GameObject*> circles;
  for (const auto& child : obj.children()) {
    if (child->name == HintDemo::ANSWER_HAND) {
      // A hand left by an earlier demonstration on the same copy.
      if (auto* image = child->GetComponent<engine::Image>()) image->color = CLEAR;
    } else if (child->GetComponent<CircleIdentifier>()) {
      circles.push_back(child.get());
    }
  }
  GameObject* handTemplate = kit.patternAnswerHand.Get();
  if (!handTemplate || !obj.scene()) {
    engine::Log::Error("HintImage.SetAnswer: " + obj.Path() +
                       " #Pattern: " + (!handTemplate ? "patternAnswerHand is not set" : "the copy is not in a scene") +
                       "; the answer is not drawn");
    return;
  }
  std::vector<Vec3> stops;
  for (size_t k = 0; k < p.answer.size(); ++k) {
    const int c = read.Digit(k);
    if (c >= 0 && read.Has(k, "the circles", circles.size(), c))
      stops.push_back(circles[static_cast<size_t>(c)]->transform.localPosition());
  }
  if (stops.empty()) return;
  GameObject* hand = obj.scene()->Clone(*handTemplate, &obj);
  hand->name = HintDemo::ANSWER_HAND;
  hand->SetActive(true);
  // The hand waits unseen at the first stop and fades in there. The first LocalMove below then
  // goes to the same point, so it acts as a rest of 0.8 s.
  hand->transform.SetLocalPosition(stops.front());
  auto* picture = hand->GetComponent<engine::Image>();
  if (picture) picture->color.a = 0;

  answerAnim.AppendInterval(HintDemo::HAND_DELAY);
  if (picture) answerAnim.Append(engine::UiTweens::Fade(*picture, HintDemo::HAND_ALPHA, HintDemo::HAND_FADE_IN));
  answerAnim.Append(engine::RectTweens::Scale(hand->transform, HintDemo::HAND_SCALE, HintDemo::HAND_SCALE_TIME));
  for (const Vec3& stop : stops)
    answerAnim.Append(engine::RectTweens::LocalMove(hand->transform, stop, HintDemo::HAND_MOVE));
  if (picture) answerAnim.Append(engine::UiTweens::Fade(*picture, 0, HintDemo::HAND_FADE_OUT));
  answerAnim.SetLoops(-1, engine::LoopType::Restart).SetLink(obj.handle());
}

// An Order has four forms, tried as inputAnim, images, targetTransform, buttonImages, and only the
// first one that is set plays. Steps come from the answer's characters, so an element used twice
// is animated twice, and a skipped character adds neither tween nor wait.
void OrderAnswer(GameObject& obj, Order& p, Sequence& answerAnim) {
  if (InputAnimation* input = p.inputAnim.Get()) {
    AnswerReader read(obj, "Order", p.answer, true);
    for (size_t k = 0; k < p.answer.size(); ++k) {
      const int h = read.Digit(k);
      if (h < 0) continue;
      input->ReadyAnswerAnim(h, answerAnim);
      answerAnim.AppendInterval(HintDemo::INPUT_ANIM_WAIT);
    }
    answerAnim.AppendInterval(HintDemo::INPUT_ANIM_TAIL);
  } else if (!p.images.empty()) {
    AnswerReader read(obj, "Order", p.answer, true);
    for (const auto& light : p.images)
      if (light) light->color = CLEAR;
    for (size_t k = 0; k < p.answer.size(); ++k) {
      const int h = read.Digit(k);
      if (h < 0 || !read.Has(k, "images", p.images.size(), h)) continue;
      engine::Image* light = p.images[static_cast<size_t>(h)].Get();
      if (!light) {
        read.Unset(k, "images[" + std::to_string(h) + "]");
        continue;
      }
      answerAnim.Append(engine::UiTweens::Fade(*light, 1, p.duration));
      // With holdDown the light stays lit until the pass begins again; otherwise each step lasts
      // twice p.duration plus the wait.
      if (!p.holdDown) answerAnim.Append(engine::UiTweens::Fade(*light, 0, p.duration));
      answerAnim.AppendInterval(HintDemo::STEP_WAIT);
    }
  } else if (GameObject* target = p.targetTransform.Get()) {
    // The tilting form tells only "0" from the rest, so it reads decimal digits.
    AnswerReader read(obj, "Order", p.answer, false);
    target->transform.SetLocalRotation(0);
    const float angle = static_cast<float>(p.angle);
    for (size_t k = 0; k < p.answer.size(); ++k) {
      const int d = read.Digit(k);
      if (d < 0) continue;
      // '0' tilts by +angle and the other digits by -angle, and each tilt returns to 0 before the
      // next: "01" with angle 20 goes 20, 0, -20, 0.
      answerAnim.Append(engine::RectTweens::LocalRotate(target->transform, d != 0 ? -angle : angle, p.duration));
      answerAnim.Append(engine::RectTweens::LocalRotate(target->transform, 0, p.duration));
      answerAnim.AppendInterval(HintDemo::STEP_WAIT);
    }
  } else if (!p.buttonImages.empty()) {
    AnswerReader read(obj, "Order", p.answer, true);
    for (const auto& button : p.buttonImages) {
      if (!button) continue;
      if (auto* image = button->GetComponent<engine::Image>()) image->color = p.defaultColor;
      button->transform.localScale = {1, 1, 1};
    }
    for (size_t k = 0; k < p.answer.size(); ++k) {
      const int h = read.Digit(k);
      if (h < 0 || !read.Has(k, "buttonImages", p.buttonImages.size(), h)) continue;
      GameObject* button = p.buttonImages[static_cast<size_t>(h)].Get();
      auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
      if (!image) {
        read.Unset(k, "an image on buttonImages[" + std::to_string(h) + "]");
        continue;
      }
      answerAnim.Append(engine::UiTweens::ColorTo(*image, Order::PRESSED, p.duration));
      // Join runs the scaling together with the colour change before it, where Append would wait
      // for that to end.
      answerAnim.Join(engine::RectTweens::Scale(button->transform, p.scale, p.duration));
      answerAnim.Append(engine::UiTweens::ColorTo(*image, p.defaultColor, p.duration));
      answerAnim.Join(engine::RectTweens::Scale(button->transform, 1.0f, p.duration));
      answerAnim.AppendInterval(HintDemo::STEP_WAIT);
    }
  }
  answerAnim.PrependInterval(HintDemo::START_WAIT);
  answerAnim.SetLoops(-1, engine::LoopType::Restart).SetLink(obj.handle());
  answerAnim.Play();
  // The copy's own guide would blink over the demonstration.
  p.guideImage = nullptr;
}

// 0 leaves the place as it is; other digits count from 1 within that place's own list, so '2'
// shows spriteArray[k].sprites[1]. The image is also moved to its parent's origin, undoing any
// offset it was copied with.
void SortAnswer(GameObject& obj, Sort& p) {
  AnswerReader read(obj, "Sort", p.answer, false);
  read.ForEach(p.images, "images", true, [&](size_t k, engine::Image& image, int c) {
    if (!read.Has(k, "spriteArray", p.spriteArray.size(), static_cast<long long>(k))) return;
    const auto& sprites = p.spriteArray[k].sprites;
    if (!read.Has(k, "spriteArray[" + std::to_string(k) + "].sprites", sprites.size(), c - 1)) return;
    image.transform().SetLocalPosition({0, 0, 0});
    Show(image, sprites[static_cast<size_t>(c) - 1], Color::White());
  });
}

// The position k goes along with the digit, so a skipped character does not renumber the ones
// after it.
void CloudAnswer(GameObject& obj, CloudInput& p, Sequence& answerAnim) {
  AnswerReader read(obj, "CloudInput", p.answer, true);
  for (size_t k = 0; k < p.answer.size(); ++k) {
    const int h = read.Digit(k);
    if (h >= 0) p.ReadyAnswerAnim(static_cast<int>(k), h, answerAnim);
  }
  answerAnim.PrependInterval(HintDemo::START_WAIT);
  answerAnim.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetLink(obj.handle());
}

}  // namespace

// Pattern, Order and CloudInput write into the same answerAnim; for a copy with none of them it
// stays empty.
void SetAnswer(const HintTileKit& kit, GameObject& hintObj, Sequence& answerAnim) {
  if (auto* p = hintObj.GetComponent<Switch>()) SwitchAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<MarkInput>()) MarkAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<ColorInput>()) ColorAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<HighInput>()) HighAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<ScaleInput>()) ScaleAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<RotateInput>()) RotateInputAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<Label>()) LabelAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<Rotate>()) RotateAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<Slider>()) SliderAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<Pattern>()) PatternAnswer(kit, hintObj, *p, answerAnim);
  if (auto* p = hintObj.GetComponent<Order>()) OrderAnswer(hintObj, *p, answerAnim);
  if (auto* p = hintObj.GetComponent<Sort>()) SortAnswer(hintObj, *p);
  if (auto* p = hintObj.GetComponent<CloudInput>()) CloudAnswer(hintObj, *p, answerAnim);
}
