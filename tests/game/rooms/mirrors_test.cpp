// The three scenery mirrors against the puzzle fields they read. The puzzle kinds are not built
// yet, so minimal puzzle objects stand in for them here, publishing the same fields.
#include <gtest/gtest.h>

#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/rooms/rotate_supplements.h"
#include "game/rooms/sort_supplements.h"
#include "game/rooms/switch_supplements.h"
#include "rooms_fixture.h"

using engine::Color;
using engine::GameObject;
using engine::Image;

namespace {

// Publishes its numbers through Fields() under the name "nows". The mirrors look a field up by
// name and kind, so both the string and the vector's element type matter here.
class MinimalSort : public engine::Component {
 public:
  std::vector<int> nows;
  template <class V>
  void Fields(V& v) {
    v("nows", nows);
  }
};
ESCAPE_REGISTER_COMPONENT(MinimalSort);

class MinimalSwitch : public engine::Component {
 public:
  bool defaultEmpty = true;
  std::vector<int> nows;
  template <class V>
  void Fields(V& v) {
    v("defaultEmpty", defaultEmpty);
    v("nows", nows);
  }
};
ESCAPE_REGISTER_COMPONENT(MinimalSwitch);

// Here nows holds strings, one per dial, unlike the int lists of the other two; the last test uses
// that difference.
class MinimalRotate : public engine::Component {
 public:
  std::vector<std::string> nows;
  int angle = 0;
  template <class V>
  void Fields(V& v) {
    v("nows", nows);
    v("angle", angle);
  }
};
ESCAPE_REGISTER_COMPONENT(MinimalRotate);

// Builds a small scene of its own in place of the fixture's: one puzzle object, and a mirror
// object with three image pieces as children.
class MirrorsTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    scene_ = std::make_unique<engine::Scene>("Mirrors");
    engine::Scene::SetActive(scene_.get());
    // The order fixes the indices the tests compare with. Four pictures are needed for three
    // pieces, because the last piece, 2, uses pictures[2] and pictures[3].
    for (const char* name : {"drawer_closed", "drawer_open", "lid_closed", "lid_open"}) {
      std::string error;
      pictures.push_back(engine::Sprite::LoadAsset(std::string("art/") + name + ".svg", error));
      ASSERT_TRUE(pictures.back()) << error;
    }
    puzzle = scene_->CreateObject("Puzzle");
    mirror = scene_->CreateObject("Mirror");
    for (int i = 0; i < 3; ++i) images.push_back(scene_->CreateObject("Piece" + std::to_string(i), mirror)->AddComponent<Image>());
  }

  // Serves mirrors that have images and spriteArray. The caller still has to link the puzzle
  // before the next frame.
  template <class M>
  M* AddPictureMirror() {
    auto* m = mirror->AddComponent<M>();
    for (Image* image : images) m->images.push_back(image);
    // Element i shows pictures[i] and pictures[i + 1].
    for (size_t i = 0; i < images.size(); ++i) m->spriteArray.push_back({{pictures[i], pictures[i + 1]}});
    return m;
  }

  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  GameObject* puzzle = nullptr;
  GameObject* mirror = nullptr;
  std::vector<Image*> images;
};

TEST_F(MirrorsTest, SortMirrorShowsEachPiecesPicture) {
  auto* sort = puzzle->AddComponent<MinimalSort>();
  // 0 means no piece: sprite null and colour transparent. Otherwise position i holding v shows
  // spriteArray[i][v - 1]: position 1 with 2 gives pictures[1 + 1], and position 2 with 1 gives
  // pictures[2 + 0], which is the same picture.
  sort->nows = {0, 2, 1};
  auto* m = AddPictureMirror<SortSupplements>();
  m->sort = sort;
  Frames(2);
  EXPECT_EQ(images[0]->sprite, nullptr);
  EXPECT_EQ(images[0]->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(images[1]->sprite, pictures[2]);  // piece 2 at position 1: its second picture
  EXPECT_EQ(images[2]->sprite, pictures[2]);  // piece 1 at position 2: its first picture
  EXPECT_EQ(images[1]->color, Color::White());

  // It follows the puzzle every frame, also while the puzzle is hidden.
  puzzle->SetActive(false);
  sort->nows = {1, 0, 1};
  Frame();
  EXPECT_EQ(images[0]->sprite, pictures[0]);
  EXPECT_EQ(images[1]->color.a, 0);
}

TEST_F(MirrorsTest, SwitchMirrorWithAndWithoutDefaultEmpty) {
  auto* sw = puzzle->AddComponent<MinimalSwitch>();
  // With defaultEmpty a 0 clears the image and v shows entry v - 1, so image 1 with value 1 gets
  // pictures[1]. Without it v is the entry itself, so image 2 with value 1 gets pictures[3].
  sw->nows = {0, 1, 1};
  auto* m = AddPictureMirror<SwitchSupplements>();
  m->switch_ = sw;
  images[0]->color = {0.5f, 0.5f, 0.5f, 1};
  Frame();
  EXPECT_EQ(images[0]->sprite, nullptr);
  EXPECT_EQ(images[0]->color.a, 0);
  EXPECT_EQ(images[1]->sprite, pictures[1]);

  // Without defaultEmpty: picture v, the colour left alone.
  sw->defaultEmpty = false;
  // The first half left this image transparent, so the grey is set again to show that the mirror
  // does not touch it now.
  images[0]->color = {0.5f, 0.5f, 0.5f, 1};
  Frame();
  EXPECT_EQ(images[0]->sprite, pictures[0]);
  EXPECT_EQ(images[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(images[2]->sprite, pictures[3]);
}

TEST_F(MirrorsTest, RotateMirrorShowsTheDialsStateAtOnce) {
  auto* rotate = puzzle->AddComponent<MinimalRotate>();
  rotate->angle = 45;
  rotate->nows = {"0", "A"};
  auto* m = mirror->AddComponent<RotateSupplements>();
  m->rotate = rotate;
  // Selects nows[1], the "A". It counts as 10, so the rotation is -(10 * 45) = -450 degrees, not
  // reduced to a single turn.
  m->rotateObjNum = 1;
  Frame();
  EXPECT_FLOAT_EQ(mirror->transform.localEulerAngles.z, -450);
  // A dial without a digit yet counts as 0.
  rotate->nows = {"0", ""};
  Frame();
  EXPECT_FLOAT_EQ(mirror->transform.localEulerAngles.z, 0);
  // The list is now too short for dial 1, which must give 0 like the empty digit and not read past
  // the end.
  rotate->nows = {};
  Frame();
  EXPECT_FLOAT_EQ(mirror->transform.localEulerAngles.z, 0);
}

TEST_F(MirrorsTest, APuzzleWithoutTheFieldIsNamedOnce) {
  auto* notAPuzzle = puzzle->AddComponent<MinimalRotate>();
  auto* m = AddPictureMirror<SortSupplements>();
  m->sort = notAPuzzle;  // has "nows", but of another kind
  // The mirror meets the unusable field on each of the three frames, yet the message may appear
  // once.
  Frames(3);
  EXPECT_EQ(LogLinesContaining("SortSupplements Mirror: its puzzle (MinimalRotate on Puzzle) has no field nows"), 1u);
}

}  // namespace
