// The scene of the hint demonstration tests: the shared game scene with puzzles authored in view
// "1", and, once launched, a root "Hint" (the name the copied puzzles recognise) holding the tile
// container, three hint buttons 300 x 200 and the templates the demonstrations build from.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_image.h"
#include "game/hints/hint_animations.h"
#include "game/hints/hint_tile_kit.h"
#include "tests/game/puzzles/puzzles_fixture.h"

namespace gametest {

class HintDemoTest : public PuzzleTest {
 protected:
  static constexpr Vec2 BUTTON_SIZE{300, 200};

  // Launches the authored scene and builds the hint side beside it.
  void LaunchWithHints() {
    Launch();
    hintRoot = scene().CreateObject("Hint");
    hintRoot->AddComponent<engine::Canvas>();
    GameObject* templates = Add(hintRoot, "Templates");
    templates->SetActive(false);
    GameObject* plain = Add(templates, "Image");
    plain->AddComponent<engine::Image>();
    GameObject* rounded = Add(templates, "RoundedImage");
    rounded->AddComponent<engine::RoundedImage>();
    GameObject* hand = Add(templates, "PatternHand", {0, 0}, {80, 80});
    hand->AddComponent<engine::Image>();
    GameObject* buttons = Add(hintRoot, "Buttons", {0, -300}, {1080, 300});
    for (int i = 0; i < 3; ++i)
      kit.hintButtons.push_back(
          Add(buttons, "Button" + std::to_string(i), {-350.0f + 350.0f * float(i), 0}, BUTTON_SIZE));
    container = Add(hintRoot, "HintImage", {0, 0}, {1080, 1920});
    kit.imageTemplate = plain;
    kit.roundedImageTemplate = rounded;
    kit.patternAnswerHand = hand;
    kit.hintImage = container;
    kit.back1 = s().View("1");
    kit.itemInputs = s().itemInputs;
    engine::Log::Clear();
  }

  // A copy of `original` in a tile of the container, as the hint dialog makes one.
  GameObject* Copy(const engine::Component* original) {
    GameObject* tile = Add(container, "HintMask", {0, 0}, BUTTON_SIZE);
    return scene().Clone(*original->gameObject(), tile);
  }

  // Lines of the log that contain `text`.
  static std::vector<std::string> LogWith(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& line : engine::Log::Lines())
      if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
  }

  GameObject* hintRoot = nullptr;
  GameObject* container = nullptr;
  HintTileKit kit;
  HintAnimations anims;
};

// The same component on the copy: the element of `copy` at the place `original` has in its tree.
template <class T>
T* Twin(const engine::Component* puzzleOriginal, GameObject* copy, const T* original) {
  std::string path;
  for (const GameObject* o = original->gameObject(); o && o != puzzleOriginal->gameObject(); o = o->parent())
    path = path.empty() ? o->name : o->name + "/" + path;
  GameObject* at = path.empty() ? copy : copy->Find(path);
  return at ? at->GetComponent<T>() : nullptr;
}

}  // namespace gametest
