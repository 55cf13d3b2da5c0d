// The game scene of the puzzle tests: the shared fixture scene with an AnswerAction, and helpers
// that place puzzles of each kind in view "1" (the start view) before launch.
#pragma once

#include <string>
#include <vector>

#include "game/puzzles/answer_action.h"
#include "game/puzzles/rotate.h"
#include "game/puzzles/slider.h"
#include "game/puzzles/sort.h"
#include "game/puzzles/switch.h"
#include "game/puzzles/tap_inputs.h"
#include "game_scene.h"

namespace gametest {

inline constexpr int SETTLE_FRAMES = 18;  // 0.3 s

inline std::vector<std::shared_ptr<engine::Sprite>> Pictures(size_t n) {
  static const Item::Name names[] = {Item::Name::duck, Item::Name::shell, Item::Name::lighter, Item::Name::scope};
  std::vector<std::shared_ptr<engine::Sprite>> out;
  for (size_t i = 0; i < n; ++i) out.push_back(ItemSprite(names[i % 4]));
  return out;
}

// A puzzle of kind T on an object in view "1" with `count` element objects under it.
template <class T>
T* AddPuzzle(GameScene& s, const std::string& name, size_t count, std::vector<GameObject*>* elements = nullptr) {
  GameObject* o = Add(s.View("1"), name, {0, 200}, {800, 300});
  for (size_t i = 0; i < count; ++i) {
    GameObject* e = Add(o, name + "Element" + std::to_string(i), {-300.0f + 200.0f * float(i), 0}, {100, 300});
    if (elements) elements->push_back(e);
  }
  return o->AddComponent<T>();
}

template <class T>
T* AddImagePuzzle(GameScene& s, const std::string& name, size_t count) {
  std::vector<GameObject*> elements;
  T* puzzle = AddPuzzle<T>(s, name, count, &elements);
  for (GameObject* e : elements) puzzle->images.push_back(e->AddComponent<engine::Image>());
  return puzzle;
}

class PuzzleTest : public GameTest {
 protected:
  void Author(std::function<void(GameScene&)> author) {
    GameTest::Author([author](GameScene& s) {
      s.managers->AddComponent<AnswerAction>();
      author(s);
    });
  }
};

}  // namespace gametest
