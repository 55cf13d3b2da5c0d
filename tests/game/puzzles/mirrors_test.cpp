// The three scenery mirrors against the puzzles they copy: a mirror follows its puzzle every frame,
// also while the puzzle is hidden, and the room's start-up refresh brings it up to date at once.
#include "engine/ui/image.h"
#include "game/puzzles/rotate_supplements.h"
#include "game/puzzles/sort_supplements.h"
#include "game/puzzles/switch_supplements.h"
#include "puzzles_fixture.h"

namespace gametest {
namespace {

using engine::Color;
using engine::Image;

class MirrorsTest : public PuzzleTest {
 protected:
  // A mirror object in view "1" with three pictures; element i shows pictures[i] and pictures[i + 1].
  template <class M>
  M* AddPictureMirror(GameScene& s) {
    pictures = Pictures(4);
    GameObject* o = Add(s.View("1"), "Mirror", {0, -300}, {600, 200});
    auto* m = o->AddComponent<M>();
    images.clear();
    for (int i = 0; i < 3; ++i) {
      images.push_back(Add(o, "Piece" + std::to_string(i))->AddComponent<Image>());
      m->images.push_back(images.back());
      m->spriteArray.push_back({{pictures[size_t(i)], pictures[size_t(i) + 1]}});
    }
    return m;
  }

  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  std::vector<Image*> images;
};

TEST_F(MirrorsTest, SortMirrorShowsEachPiecesPicture) {
  Sort* sort = nullptr;
  Author([&](GameScene& s) {
    sort = AddImagePuzzle<Sort>(s, "Tiles", 3);
    sort->nows = {0, 2, 1};
    AddPictureMirror<SortSupplements>(s)->sort = sort;
  });
  Launch();  // the start-up refresh, before any frame of the mirror
  EXPECT_EQ(images[0]->sprite, nullptr);
  EXPECT_EQ(images[0]->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(images[1]->sprite, pictures[2]);  // piece 2 at position 1: its second picture
  EXPECT_EQ(images[2]->sprite, pictures[2]);  // piece 1 at position 2: its first picture
  EXPECT_EQ(images[1]->color, Color::White());

  sort->gameObject()->SetActive(false);
  sort->nows = {1, 0, 1};
  Frame();
  EXPECT_EQ(images[0]->sprite, pictures[0]);
  EXPECT_EQ(images[1]->color.a, 0);
}

TEST_F(MirrorsTest, SwitchMirrorWithAndWithoutDefaultEmpty) {
  Switch* sw = nullptr;
  Author([&](GameScene& s) {
    sw = AddImagePuzzle<Switch>(s, "Switch", 3);
    AddPictureMirror<SwitchSupplements>(s)->switch_ = sw;
  });
  Launch();
  sw->nows = {0, 1, 1};
  images[0]->color = {0.5f, 0.5f, 0.5f, 1};
  Frame();
  EXPECT_EQ(images[0]->sprite, nullptr);
  EXPECT_EQ(images[0]->color.a, 0);
  EXPECT_EQ(images[1]->sprite, pictures[1]);

  // Without defaultEmpty: picture v, the colour left alone.
  sw->defaultEmpty = false;
  images[0]->color = {0.5f, 0.5f, 0.5f, 1};
  Frame();
  EXPECT_EQ(images[0]->sprite, pictures[0]);
  EXPECT_EQ(images[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(images[2]->sprite, pictures[3]);
}

TEST_F(MirrorsTest, RotateMirrorShowsTheDialsStateAtOnce) {
  Rotate* rotate = nullptr;
  GameObject* mirror = nullptr;
  Author([&](GameScene& s) {
    std::vector<GameObject*> dials;
    rotate = AddPuzzle<Rotate>(s, "Dials", 2, &dials);
    for (GameObject* d : dials) rotate->rotateObj.push_back(d);
    rotate->angle = 45;
    mirror = Add(s.View("1"), "Mirror");
    auto* m = mirror->AddComponent<RotateSupplements>();
    m->rotate = rotate;
    m->rotateObjNum = 1;
  });
  Launch();
  rotate->nows = {"0", "A"};
  Frame();
  EXPECT_FLOAT_EQ(mirror->transform.localEulerAngles.z, -450);
  // A dial without a digit yet counts as 0, and so does a dial the puzzle does not have.
  rotate->nows = {"0", ""};
  Frame();
  EXPECT_FLOAT_EQ(mirror->transform.localEulerAngles.z, 0);
  rotate->nows = {};
  Frame();
  EXPECT_FLOAT_EQ(mirror->transform.localEulerAngles.z, 0);
}

TEST_F(MirrorsTest, AMirrorWithoutItsPuzzleIsNamedOnce) {
  Author([&](GameScene& s) { AddPictureMirror<SortSupplements>(s); });
  Launch();
  Frames(3);
  EXPECT_EQ(LogCount("SortSupplements CanvasGame/Rooms/Wall1/1/Mirror: no sort puzzle is set"), 1u);
}

}  // namespace
}  // namespace gametest
