// The frame's draw list: order across and inside canvases, colour and group alpha multiplied down
// the tree, mask clips, and snapshots of a subtree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/render/detail/software_backend.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/sorting_layers.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddCanvas;
using test::AddImage;
using test::CENTER;

// Builds small scenes, runs the renderer over them and checks the commands that come out. Tagged
// gives an image a red value of its own, and Drawn and CommandOf turn the red of a command back
// into the image's name. Both build the list afresh on each call, so a change to the scene shows
// in the next call. This works as long as nothing alters red: tests that change or tint a tagged
// colour leave that channel alone.
class DrawListTest : public ::testing::Test {
 protected:
  // Each image gets its own red value so that a command tells which image made it.
  Image* Tagged(GameObject* parent, const std::string& name, Vec2 offset = {0, 0}, Vec2 size = {100, 100}) {
    Image* image = AddImage(scene, parent, name, offset, size);
    // The first image gets 1/64, the second 2/64 and so on; multiplying by 64 and rounding gives
    // the number back. Values up to 64 stay within the colour range.
    image->color = {float(tags.size() + 1) / 64.0f, 1, 1, 1};
    tags[tags.size() + 1] = name;
    return image;
  }
  std::vector<std::string> Drawn() {
    renderer.Build(scene, list);
    std::vector<std::string> names;
    for (auto& command : list.commands()) names.push_back(tags[int(std::lround(command.color.r * 64))]);
    return names;
  }
  // The result points into the shared list, which the next Drawn or CommandOf rebuilds, so read
  // what you need from it before calling either again.
  const DrawCommand& CommandOf(const std::string& name) {
    renderer.Build(scene, list);
    for (auto& command : list.commands())
      if (tags[int(std::lround(command.color.r * 64))] == name) return command;
    ADD_FAILURE() << name << " not drawn";
    return list.commands().front();
  }

  Scene scene;
  UiRenderer renderer;
  DrawList list;
  std::map<int, std::string> tags;
};

TEST_F(DrawListTest, CanvasesBySortingThenChildrenOverParentsThenLaterSiblings) {
  GameObject* front = AddCanvas(scene, "Front", 1);
  GameObject* back = AddCanvas(scene, "Back", 0);
  Tagged(front, "F");
  Image* p = Tagged(back, "P");
  Image* c1 = Tagged(p->gameObject(), "C1");
  Tagged(c1->gameObject(), "G");
  Tagged(p->gameObject(), "C2");
  // A nested canvas draws inline unless it sorts on its own.
  GameObject* inline_ = AddBox(scene, back, "Inline", {0, 0}, {100, 100});
  inline_->AddComponent<Canvas>();
  Tagged(inline_, "I");
  GameObject* nested = AddBox(scene, back, "Nested", {0, 0}, {100, 100});
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  // With its own sorting and order 2, this canvas leaves its place under Back (order 0) and draws
  // after Front (order 1).
  nestedCanvas->overrideSorting = true;
  nestedCanvas->sortingOrder = 2;
  Tagged(nested, "N");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"P", "C1", "G", "C2", "I", "F", "N"}));

  // Equal sorting: document order.
  front->GetComponent<Canvas>()->sortingOrder = 0;
  // Front was created before Back, so at equal order 0 its image now comes first; N keeps its
  // order 2 and stays last.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"F", "P", "C1", "G", "C2", "I", "N"}));
  // Sorting layers come before orders.
  SortingLayers::Define({"Default", "SideMenu"});
  back->GetComponent<Canvas>()->sortingLayer = "SideMenu";
  // Default comes before SideMenu. F and N are still in Default with orders 0 and 2, so N now
  // draws before the contents of the canvas it is nested in.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"F", "N", "P", "C1", "G", "C2", "I"}));
  // Layers are defined for the whole process, so they are put back for the tests that follow.
  SortingLayers::Reset();
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownTheTreeWithTheGraphicsOwnColour) {
  GameObject* canvas = AddCanvas(scene, "Canvas");
  Image* p = Tagged(canvas, "P");
  // A group also fades the graphic on its own object, so P itself is drawn at 0.5.
  p->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* c1 = Tagged(p->gameObject(), "C1");
  c1->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* g = Tagged(c1->gameObject(), "G");
  g->color.a = 0.8f;
  Image* c2 = Tagged(p->gameObject(), "C2");
  auto* own = c2->gameObject()->AddComponent<CanvasGroup>();
  own->alpha = 0.9f;
  // Cuts C2 off from the 0.5 of P's group, leaving its own 0.9 instead of 0.45.
  own->ignoreParentGroups = true;

  EXPECT_FLOAT_EQ(CommandOf("P").color.a, 0.5f);
  EXPECT_FLOAT_EQ(CommandOf("C1").color.a, 0.25f);
  // 0.5 from P's group, times 0.5 from C1's group, times G's own alpha of 0.8.
  EXPECT_FLOAT_EQ(CommandOf("G").color.a, 0.2f);
  EXPECT_FLOAT_EQ(CommandOf("C2").color.a, 0.9f);
  // A graphic's colour is its own: a parent's colour does not tint its children.
  p->color = {p->color.r, 0, 0, 1};
  EXPECT_FLOAT_EQ(CommandOf("G").color.g, 1);

  // A pressed button's tint multiplies the colour; the colour field stays as set.
  auto* button = c2->gameObject()->AddComponent<Button>();
  button->pressedColor = {1, 0.5f, 1, 1};
  EventSystem events(&scene);
  // The images are all centred on this point, and C2 is the last sibling, so the press lands on
  // its button.
  events.PointerDown(CENTER);
  EXPECT_FLOAT_EQ(CommandOf("C2").color.g, 0.5f);
  EXPECT_FLOAT_EQ(c2->color.g, 1);
  events.PointerUp(CENTER);
  EXPECT_FLOAT_EQ(CommandOf("C2").color.g, 1);
}

TEST_F(DrawListTest, MasksClipChildrenToTheBoxOfTheirRectangle) {
  GameObject* canvas = AddCanvas(scene, "Canvas");
  Image* window = Tagged(canvas, "Window", {0, 0}, {200, 100});
  window->gameObject()->AddComponent<Mask>();
  window->transform().SetLocalRotation(90);  // the box of a turned mask: 100 wide, 200 high
  // Larger than the window in both directions, so the clip has something to cut off.
  Tagged(window->gameObject(), "Inside", {0, 0}, {400, 400});
  Tagged(canvas, "After");

  const DrawCommand& inside = CommandOf("Inside");
  ASSERT_NE(inside.clip, DrawList::NO_CLIP);
  // Read before the next CommandOf call, which rebuilds the list that both references point into.
  const Rect& clip = list.ClipRect(inside.clip);
  EXPECT_NEAR(clip.xMin, CENTER.x - 50, 1e-3);
  EXPECT_NEAR(clip.xMax, CENTER.x + 50, 1e-3);
  EXPECT_NEAR(clip.yMin, CENTER.y - 100, 1e-3);
  EXPECT_NEAR(clip.yMax, CENTER.y + 100, 1e-3);
  // A mask clips what is below it in the tree, neither its own picture nor a later sibling.
  EXPECT_EQ(CommandOf("Window").clip, DrawList::NO_CLIP);
  EXPECT_EQ(CommandOf("After").clip, DrawList::NO_CLIP);

  // Hiding the mask's own picture keeps the clip.
  window->gameObject()->GetComponent<Mask>()->showMaskGraphic = false;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Inside", "After"}));
  EXPECT_NE(CommandOf("Inside").clip, DrawList::NO_CLIP);
}

TEST_F(DrawListTest, TextIsSetInTheCurrentLanguage) {
  GameObject* canvas = AddCanvas(scene, "Canvas");
  GameObject* label = AddBox(scene, canvas, "Label", {0, 0}, {600, 200});
  auto* text = label->AddComponent<Text>();
  text->text = "ヒント";
  text->fontSize = 60;
  renderer.Build(scene, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(list.commands()[0].sprite, nullptr);
  Vec2 preferred = text->PreferredSize();
  // Three full-width characters at size 60 come to roughly 180, so the bounds are loose enough not
  // to depend on exact font metrics.
  EXPECT_GT(preferred.x, 120);
  EXPECT_LT(preferred.x, 600);
  EXPECT_GT(preferred.y, 50);
  Text::SetLanguage(TextLanguage::Korean);
  renderer.Build(scene, list);
  EXPECT_EQ(list.size(), 1u);
  // The language belongs to the Text class, not to this label, so it would otherwise carry over
  // into later tests.
  Text::SetLanguage(TextLanguage::Japanese);
}

TEST_F(DrawListTest, ASnapshotShowsASubtreeAsItLooksEvenWhenHidden) {
  std::string error;
  auto backend = SoftwareBackend::Create(error);
  ASSERT_TRUE(backend) << error;
  GameObject* canvas = AddCanvas(scene, "Canvas");
  Image* view = AddImage(scene, canvas, "View", {0, 0}, {200, 100});
  view->color = {1, 0, 0, 1};
  // Centred 50 to the right and 100 wide, it covers the right half of the view: x from 100 to 200
  // in the snapshot. Hence red is expected at x = 50 and blue at x = 150.
  Image* half = AddImage(scene, view->gameObject(), "Half", {50, 0}, {100, 100});
  half->color = {0, 0, 1, 1};
  view->gameObject()->SetActive(false);

  auto sprite = renderer.Snapshot(*view->gameObject(), *backend, 1.0f, error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->NaturalSize(), (Vec2{200, 100}));
  const Bitmap* pixels = sprite->pixels();
  ASSERT_NE(pixels, nullptr);
  auto at = [&](int x, int y) {
    uint32_t p = pixels->At(x, y);
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is not compared.
    return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  };
  EXPECT_EQ(at(50, 50), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(150, 50), (std::array<int, 3>{0, 0, 255}));
  // The real view stays hidden and unchanged.
  EXPECT_FALSE(view->gameObject()->activeSelf());

  // An Image can show it.
  Image* photo = AddImage(scene, canvas, "Photo", {0, 0}, {10, 10});
  photo->sprite = sprite;
  // Replaces the 10 by 10 given above with the natural size of the snapshot.
  photo->SetNativeSize();
  EXPECT_EQ(photo->transform().RectSize(), (Vec2{200, 100}));
}

// Placements are kept from frame to frame; whatever changes above an object (its parent moved,
// resized, turned, scaled; the object itself moved to another parent) shows in the next frame.
TEST_F(DrawListTest, ChildrenFollowEveryChangeOfTheirParentFromFrameToFrame) {
  GameObject* canvas = AddCanvas(scene, "Canvas");
  GameObject* parent = AddBox(scene, canvas, "Parent", {0, 0}, {400, 200});
  Image* child = Tagged(parent, "Child");
  child->transform().Stretch();
  // A stretched child takes the parent's size plus sizeDelta: 400 by 200 becomes 300 by 100,
  // centred at (540, 960).
  child->transform().sizeDelta = {-100, -100};  // 50 in from each side of the parent
  const struct {
    const char* what;
    std::function<void()> change;
    Rect drawn;  // the child's box on the canvas
  } steps[] = {
      {"as built", [] {}, {390, 910, 690, 1010}},
      {"parent moved",
       [&] {
         parent->transform.anchoredPosition = {100, 50};
       },
       {490, 960, 790, 1060}},
      {"parent resized",
       [&] {
         // The child widens with the parent to 500 by 100, around the moved centre (640, 1010).
         parent->transform.sizeDelta = {600, 200};
       },
       {390, 960, 890, 1060}},
      {"parent turned", [&] { parent->transform.SetLocalRotation(90); }, {590, 760, 690, 1260}},
      {"parent scaled",
       [&] {
         // The turned child is 100 by 500 on the canvas; doubled about the same centre it is 200
         // by 1000.
         parent->transform.localScale = {2, 2, 1};
       },
       {540, 510, 740, 1510}},
      {"child moved under the canvas", [&] { child->gameObject()->SetParent(canvas); }, {50, 50, 1030, 1870}},
  };
  // Each step builds on the ones before it, so the order of the table matters. In the last one the
  // child keeps its stretch and its -100 but loses the parent's turn and scale: 1080 by 1920
  // becomes 980 by 1820.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const Quad& quad = CommandOf("Child").corners;
    // Starts from a real corner, since starting from zero would hold the minimum at 0. Taking the
    // extremes of the corners makes the check independent of which corner comes first after a
    // turn.
    Rect box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const Vec2& p : quad) {
      box.xMin = std::min(box.xMin, p.x);
      box.yMin = std::min(box.yMin, p.y);
      box.xMax = std::max(box.xMax, p.x);
      box.yMax = std::max(box.yMax, p.y);
    }
    EXPECT_NEAR(box.xMin, step.drawn.xMin, 1e-3);
    EXPECT_NEAR(box.yMin, step.drawn.yMin, 1e-3);
    EXPECT_NEAR(box.xMax, step.drawn.xMax, 1e-3);
    EXPECT_NEAR(box.yMax, step.drawn.yMax, 1e-3);
  }
}

// The walk stops under an object once it has met all its shown children; every way a child is
// shown, hidden, added, moved or destroyed keeps that count right, so nothing shown is left out.
TEST_F(DrawListTest, EveryShownChildIsDrawnThroughShowHideMoveAndDestroy) {
  // B starts hidden between two shown siblings, so a walk that stopped too early would lose C.
  GameObject* canvas = AddCanvas(scene, "Canvas");
  GameObject* holder = AddBox(scene, canvas, "Holder", {0, 0}, {400, 400});
  GameObject* other = AddBox(scene, canvas, "Other", {0, 0}, {400, 400});
  GameObject* a = Tagged(holder, "A")->gameObject();
  GameObject* b = Tagged(holder, "B")->gameObject();
  GameObject* c = Tagged(holder, "C")->gameObject();
  b->SetActive(false);
  using Names = std::vector<std::string>;
  const struct {
    const char* what;
    std::function<void()> change;
    Names drawn;
  } steps[] = {
      {"as built", [] {}, {"A", "C"}},
      {"first hidden", [&] { a->SetActive(false); }, {"C"}},
      {"hidden middle shown", [&] { b->SetActive(true); }, {"B", "C"}},
      {"last destroyed", [&] { scene.Destroy(c); }, {"B"}},
      {"hidden one destroyed and shown",
       [&] {
         // Showing an object that is already destroyed must not count it as a shown child again.
         // It can still be called here because the memory is released only in the later
         // FlushDestroyed step.
         scene.Destroy(a);
         a->SetActive(true);
       },
       {"B"}},
      {"moved to the other object", [&] { b->SetParent(other); }, {"B"}},
      {"moved back and hidden",
       [&] {
         // B returns to the holder before D is added, which is why the last step expects B ahead
         // of D.
         b->SetParent(holder);
         b->SetActive(false);
       },
       Names{}},
      {"a shown child added", [&] { Tagged(holder, "D"); }, {"D"}},
      {"destroyed ones freed", [&] { scene.FlushDestroyed(); }, {"D"}},
      {"hidden one shown again", [&] { b->SetActive(true); }, {"B", "D"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The steps share one scene and one renderer, so a count that went wrong in one step would
    // also show in those after it.
    EXPECT_EQ(Drawn(), step.drawn);
  }
}

}  // namespace
}  // namespace engine
