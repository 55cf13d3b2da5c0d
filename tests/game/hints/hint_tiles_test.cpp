// The item tile, the use-item badge and the three named animations of the hint tiles on the fixed
// clock: their timelines, their links to the tile, and the dialog's pause and restart.
#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/mask.h"
#include "game/animations/animation.h"
#include "game/hints/hint_item_tile.h"
#include "hint_demo_fixture.h"

namespace gametest {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec3;

// Builds hint tiles, badges and animations from the fixture's kit on a running demo scene, then
// reads back the resulting objects, sprites, scales and log lines. Scene changes go in through
// Author before LaunchWithHints. After the launch a test calls a builder and steps time with
// Seconds or Frames. HintItem lays a picture tile over a button, SetUseItem puts a badge on a
// tile, and the HintAnimations makers return sequences tied to a tile. The set in anims is shared
// between them: it keeps the sequences so that the dialog can pause, restart or forget them
// together.
class HintTilesTest : public HintDemoTest {
 protected:
  // A picture tile over button `i`, as the hint dialog lays one.
  GameObject* PictureTile(int i) {
    GameObject* tile = Add(container, "HintMask", {0, 0}, BUTTON_SIZE);
    // The world position is copied, so the tile covers the button even if the two have different
    // parents.
    tile->transform.SetPosition(kit.hintButtons[size_t(i)]->transform.position());
    return tile;
  }
  // Each angle gets a sprite from its own bitmap, so comparing sprites tells which picture a tile
  // took.
  static Item Towel(size_t angles) {
    Item item(Item::Name::towel, engine::Sprite::FromBitmap(engine::Bitmap(8, 8)), nullptr, {});
    for (size_t k = 0; k < angles; ++k)
      item.angles.push_back({engine::Sprite::FromBitmap(engine::Bitmap(8, 8)), {}, {}});
    return item;
  }
};

TEST_F(HintTilesTest, AnItemTileShowsTheAlternativePictureMovedAndItsHandsScaled) {
  GameObject* handTemplate = nullptr;
  Author([&](GameScene& s) {
    // A hand authored over the item close-up (800 wide), sized for a full view (1080 wide).
    handTemplate = Add(s.itemInputs, "Hand1", {200, -100}, {216, 108});
    // The template is left inactive so that the test can show the hand on the tile is switched on
    // regardless.
    handTemplate->SetActive(false);
  });
  LaunchWithHints();
  const Item towel = Towel(3);
  // The angle counts from 1 and the button from 0: angle 2 means angles[1], and button 1 is the
  // second hint button. The pair 15, -25 is the offset of the picture.
  GameObject* tile = HintItem(kit, anims, towel, 2, 1, 15, -25, {handTemplate}, nullptr);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->name, "HINT_ITEM");
  EXPECT_EQ(tile->parent(), container);
  EXPECT_NEAR(tile->transform.position().x, kit.hintButtons[1]->transform.position().x, 1e-3);
  EXPECT_NEAR(tile->transform.position().y, kit.hintButtons[1]->transform.position().y, 1e-3);
  EXPECT_EQ(tile->transform.RectSize(), BUTTON_SIZE);
  EXPECT_TRUE(tile->GetComponent<engine::Mask>());

  GameObject* item = tile->GetChild(0);
  EXPECT_EQ(item->name, "ITEM");
  EXPECT_EQ(item->transform.RectSize(), (Vec2{200, 200}));  // a square of the button's height
  EXPECT_EQ(item->GetComponent<Image>()->sprite, towel.angles[1].angle);
  EXPECT_EQ(item->transform.localPosition(), (Vec3{15, -25, 0}));

  GameObject* hand = tile->Find("Hand1");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->activeSelf());
  // Placed by ITEM's width over the close-up's (200 / 800), sized by the button's over a view's (300 / 1080).
  EXPECT_FLOAT_EQ(hand->transform.localPosition().x, 50);
  // The height is scaled by the width ratio too: -100 * 200 / 800 = -25.
  EXPECT_FLOAT_EQ(hand->transform.localPosition().y, -25);
  EXPECT_FLOAT_EQ(hand->transform.RectSize().x, 60);
  // 108 * 300 / 1080 = 30, so the hand keeps its 2:1 shape.
  EXPECT_FLOAT_EQ(hand->transform.RectSize().y, 30);
  // One hand template leaves one pulse in the shared set, where the dialog can restart it.
  ASSERT_EQ(anims.handAnims.size(), 1u);
  EXPECT_TRUE(LogWith("HintImage").empty());
}

TEST_F(HintTilesTest, AnItemTileWithoutAnAngleOrWithAMissingOneShowsTheItemItself) {
  LaunchWithHints();
  const Item towel = Towel(1);
  struct Case {
    int angle;
    size_t logLines;
  };
  // Angle 0 asks for the item itself and is silent. With a single alternative only angle 1 exists,
  // so 2 and -1 both fall back to the item and log one line.
  for (const Case c : {Case{0, 0}, Case{2, 1}, Case{-1, 1}}) {
    engine::Log::Clear();
    GameObject* tile = HintItem(kit, anims, towel, c.angle, 0, 15, -25, {}, nullptr);
    ASSERT_TRUE(tile);
    GameObject* item = tile->Find("ITEM");
    EXPECT_EQ(item->GetComponent<Image>()->sprite, towel.sprite) << c.angle;
    // The offset 15, -25 belongs to an alternative picture; when the item itself is shown it is
    // not applied and the picture stays centred.
    EXPECT_EQ(item->transform.localPosition(), (Vec3{0, 0, 0})) << c.angle;
    EXPECT_EQ(LogWith("HintImage.HintItem").size(), c.logLines) << c.angle;
  }
}

TEST_F(HintTilesTest, AnItemTileCarriesACopyOfTheItemsAnimation) {
  Animation* loop = nullptr;
  Author([&](GameScene& s) {
    GameObject* o = Add(s.View("1"), "Sparkle", {400, 400}, {50, 50});
    loop = o->AddComponent<Animation>();
  });
  LaunchWithHints();
  GameObject* tile = HintItem(kit, anims, Towel(0), 0, 0, 0, 0, {}, loop);
  GameObject* anim = tile->Find("ANIM");
  ASSERT_TRUE(anim);
  EXPECT_TRUE(anim->GetComponent<Animation>());
  EXPECT_EQ(anim->transform.localPosition(), (Vec3{0, 0, 0}));
  // The animation was authored 50 square at 400, 400. On the tile it takes the item's place
  // instead: centred, and 200 square like the picture.
  EXPECT_EQ(anim->transform.RectSize(), (Vec2{200, 200}));
  EXPECT_EQ(loop->gameObject()->parent(), s().View("1"));  // the live one stays where it is
}

TEST_F(HintTilesTest, ABrokenKitGivesNoTileAndOneLogLine) {
  LaunchWithHints();
  struct Case {
    const char* name;
    std::function<void(HintTileKit&)> breakIt;
    const char* logged;
  };
  const Case cases[] = {
      {"no container", [](HintTileKit& k) { k.hintImage = nullptr; }, "hintImage is not set"},
      {"no template", [](HintTileKit& k) { k.imageTemplate = nullptr; }, "imageTemplate is not set"},
      {"no such button", [](HintTileKit& k) { k.hintButtons.resize(1); }, "there is no hint button 2"},
  };
  for (const Case& c : cases) {
    engine::Log::Clear();
    // Each case damages its own copy of the kit, so one case cannot affect the next.
    HintTileKit broken = kit;
    c.breakIt(broken);
    // Button 2 is asked for in each case. The last case needs that: after resize(1) only button 0
    // is left.
    EXPECT_EQ(HintItem(broken, anims, Towel(0), 0, 2, 0, 0, {}, nullptr), nullptr) << c.name;
    const auto lines = LogWith("HintImage.HintItem");
    // This stops the test on a wrong count, because the next check reads lines[0].
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
  }
  HintTileKit noRounded = kit;
  noRounded.roundedImageTemplate = nullptr;
  engine::Log::Clear();
  // The rounded template is needed for the badge, so its absence is checked through SetUseItem.
  EXPECT_EQ(SetUseItem(noRounded, anims, *PictureTile(0), Towel(0)), nullptr);
  EXPECT_EQ(LogWith("roundedImageTemplate is not set").size(), 1u);
}

TEST_F(HintTilesTest, TheBadgeOnA300WideTileIs60SquareCentred35In) {
  LaunchWithHints();
  GameObject* tile = PictureTile(0);
  const Item towel = Towel(0);
  GameObject* badge = SetUseItem(kit, anims, *tile, towel);
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->name, "USE_ITEM");
  EXPECT_EQ(badge->parent(), tile);
  EXPECT_EQ(badge->transform.RectSize(), (Vec2{60, 60}));
  const auto corners = tile->transform.WorldCorners();
  // WorldCorners starts at the bottom left and goes clockwise, so index 1 is the top left.
  const Vec2 topLeft = corners[1];
  const Vec3 centre = badge->transform.position();
  // With a half width of 30, a centre 35 in leaves a gap of 5 between the badge and the tile's
  // edges.
  EXPECT_FLOAT_EQ(centre.x, topLeft.x + 35);
  EXPECT_FLOAT_EQ(centre.y, topLeft.y - 35);
  auto* frame = badge->GetComponent<engine::RoundedImage>();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->color, (Color{0.35f, 0.35f, 0.35f, 1}));
  EXPECT_EQ(frame->cornerRadius, 10);
  EXPECT_EQ(frame->cornerSegments, 20);

  // A white face a little smaller, then the item over it; nothing else.
  ASSERT_EQ(badge->childCount(), 2u);
  GameObject* face = badge->GetChild(0);
  EXPECT_EQ(face->name, "ITEM_BACK");
  EXPECT_EQ(face->childCount(), 0u);
  EXPECT_EQ(face->GetComponent<engine::RoundedImage>()->color, Color::White());
  EXPECT_EQ(face->transform.RectSize(), (Vec2{60, 60}));
  // The face has the frame's size but is scaled: 60 * 0.93 = 55.8, which leaves about 2.1 of the
  // dark frame visible on each side as a border.
  EXPECT_FLOAT_EQ(face->transform.localScale.x, 0.93f);
  GameObject* picture = badge->GetChild(1);
  EXPECT_EQ(picture->GetComponent<Image>()->sprite, towel.sprite);
  EXPECT_EQ(picture->transform.RectSize(), (Vec2{60, 60}));
  EXPECT_FALSE(picture->GetComponent<engine::RoundedImage>());
}

// ---- the named animations ----

struct ScalePoint {
  // Seconds since Through was called, not since the previous point.
  double at;
  float value;
};

// Adds sampling of a running animation at chosen moments, so that a test can state a timeline as a
// short table.
class NamedAnimationTest : public HintTilesTest {
 protected:
  // Steps the clock through `points` (seconds from now), checking `read` at each.
  void Through(const std::vector<ScalePoint>& points, const std::function<float()>& read, const char* what) {
    double now = 0;
    for (const ScalePoint& p : points) {
      // Only the difference is stepped: points at 0.35 and 0.7 advance the clock by 0.35 twice.
      // The points must therefore be in ascending order.
      Seconds(p.at - now);
      now = p.at;
      EXPECT_NEAR(read(), p.value, 1e-4) << what << " at " << p.at;
    }
  }
};

TEST_F(NamedAnimationTest, TheHandPulseWaitsForARestartThenBreathesForEver) {
  LaunchWithHints();
  GameObject* tile = PictureTile(0);
  GameObject* hand = Add(tile, "Hand");
  engine::Sequence pulse = HintAnimations::MakeHandPulse(*hand, *tile);
  Seconds(1);
  // A whole second passes first, longer than the 0.7 s shrink, so a pulse that started by itself
  // would show here.
  EXPECT_EQ(hand->transform.localScale.x, 1);  // created paused
  pulse.Restart();
  // Out-quad to 0.8 over 0.7 s, then mirrored back: 1 - 0.2 * (1 - (1 - t)^2).
  Through(
      {{0.35, 1 - 0.2f * 0.75f}, {0.7, 0.8f}, {1.05, 1 - 0.2f * 0.75f}, {1.4, 1}, {2.1, 0.8f}},
      [&] { return hand->transform.localScale.y; }, "hand");
  // Asked to include the loops, Duration returns -1 for a sequence that repeats without end.
  EXPECT_EQ(pulse.Duration(true), -1);
}

TEST_F(NamedAnimationTest, TheAnswerHintBlinksFromWhereItIs) {
  LaunchWithHints();
  GameObject* tile = PictureTile(0);
  GameObject* marker = Add(tile, "AnswerHint");
  auto* image = marker->AddComponent<Image>();
  // The alpha starts at 0, and the blink takes that as its low end: it rises to 1 in the first
  // second and is back at 0 after the second.
  image->color = {1, 0, 0, 0};
  // Unlike the hand pulse this one plays at once, without a Restart. Half a second in, the
  // out-quad gives 1 - 0.5^2 = 0.75.
  HintAnimations::MakeAnswerHintBlink(*marker, *tile);
  Through(
      {{0.5, 0.75f}, {1, 1}, {2, 0}, {3, 1}}, [&] { return image->color.a; }, "blink");
  EXPECT_EQ(image->color.r, 1);  // the fade leaves the colour alone

  engine::Log::Clear();
  // A marker without an Image has no alpha to fade, which is reported in one log line.
  GameObject* bare = Add(tile, "AnswerHint");
  HintAnimations::MakeAnswerHintBlink(*bare, *tile);
  EXPECT_EQ(LogWith("has no image to blink").size(), 1u);
}

TEST_F(NamedAnimationTest, TheBadgePulseGrowsShrinksRestsAndStartsAgain) {
  LaunchWithHints();
  GameObject* tile = PictureTile(0);
  GameObject* badge = Add(tile, "USE_ITEM");
  engine::Sequence pulse = HintAnimations::MakeUseItemBadgePulse(*badge, *tile);
  // One cycle without loops: 0.2 s up to 1.1, 0.4 s back to 1 and 0.3 s of rest. The next peak
  // therefore comes at 0.9 + 0.2 = 1.1 s.
  EXPECT_NEAR(pulse.Duration(false), 0.9f, 1e-5);
  Through(
      {{0.2, 1.1f}, {0.6, 1}, {0.9, 1}, {1.1, 1.1f}, {1.5, 1}}, [&] { return badge->transform.localScale.x; }, "badge");
}

TEST_F(NamedAnimationTest, EachAnimationEndsWithTheObjectItIsLinkedTo) {
  LaunchWithHints();
  GameObject* tile = PictureTile(0);
  GameObject* hand = Add(tile, "Hand");
  GameObject* badge = Add(tile, "USE_ITEM");
  GameObject* marker = Add(tile, "AnswerHint");
  marker->AddComponent<Image>();
  engine::Sequence made[] = {HintAnimations::MakeHandPulse(*hand, *tile),
                             HintAnimations::MakeUseItemBadgePulse(*badge, *tile),
                             HintAnimations::MakeAnswerHintBlink(*marker, *tile)};
  // The hand pulse is created paused, so it has to be started to run alongside the other two.
  made[0].Restart();
  Frames(3);
  for (auto& s : made) EXPECT_TRUE(s.IsActive());
  // The tile is destroyed, not the animated objects themselves, because the tile is what each
  // maker was given as the link.
  scene().Destroy(tile);
  made[0].Pause();  // a paused one ends the first time it would play again
  // These frames let the two playing sequences notice that their tile is gone; the paused one is
  // not due to end until it is restarted.
  Frames(2);
  made[0].Restart();
  Frame();
  for (auto& s : made) EXPECT_FALSE(s.IsActive());
}

// Counts how often its object is shown.
class ShowProbe : public engine::Component {
 public:
  // Rises by one whenever the object becomes active, so a hide and show made within one call still
  // leaves a trace.
  int shown = 0;
  template <class V>
  void Fields(V&) {}

 protected:
  void OnEnable() override { ++shown; }
};
ESCAPE_REGISTER_COMPONENT(ShowProbe);

TEST_F(NamedAnimationTest, ClosingPausesEverythingAndReopeningReplaysFromTheStart) {
  LaunchWithHints();
  GameObject* tile = PictureTile(0);
  auto* probe = tile->AddComponent<ShowProbe>();
  GameObject* hand = Add(tile, "Hand");
  GameObject* badge = Add(tile, "USE_ITEM");
  GameObject* marker = Add(tile, "AnswerHint");
  auto* blink = marker->AddComponent<Image>();
  blink->color.a = 0;
  anims.handAnims.push_back(HintAnimations::MakeHandPulse(*hand, *tile));
  anims.useItemHintAnim = HintAnimations::MakeUseItemBadgePulse(*badge, *tile);
  anims.answerHintAnim = HintAnimations::MakeAnswerHintBlink(*marker, *tile);
  GameObject* moving = Add(tile, "Moving");
  anims.answerAnim = engine::Sequence::Create();
  // The half second of lead-in makes a replay from the start distinguishable from a resume: until
  // it has passed, the object stays at x = 0.
  anims.answerAnim.AppendInterval(0.5f).Append(engine::RectTweens::LocalMoveX(moving->transform, 100, 1));
  anims.answerAnim.SetLoops(-1);
  anims.Restart(container);
  EXPECT_EQ(probe->shown, 2);  // once when added, once more on the restart

  // 0.4 s falls in the middle of all four animations: the hand is shrinking, the badge is on its
  // way back, the marker is fading in and the move is in its lead-in.
  Seconds(0.4);
  anims.Pause();
  // The values are taken after the pause, so the second that follows must leave them exactly
  // equal.
  const float handScale = hand->transform.localScale.x, badgeScale = badge->transform.localScale.x;
  const float alpha = blink->color.a;
  Seconds(1);
  EXPECT_EQ(hand->transform.localScale.x, handScale);
  EXPECT_EQ(badge->transform.localScale.x, badgeScale);
  EXPECT_EQ(blink->color.a, alpha);
  EXPECT_EQ(moving->transform.localPosition().x, 0);  // still in its lead-in

  anims.Restart(container);
  EXPECT_EQ(probe->shown, 3);
  // 0.2 s is the badge's peak. Had it resumed from 0.4 s instead, it would now be at 0.6 s with a
  // scale of 1.
  Seconds(0.2);
  EXPECT_NEAR(badge->transform.localScale.x, 1.1f, 1e-4);  // from the top again
  EXPECT_NEAR(blink->color.a, 1 - 0.64f, 1e-4);            // out-quad at 0.2 of 1 s
  // 0.7 s after the restart the hand is at its smallest, and the move is 0.2 s past its lead-in.
  Seconds(0.5);
  EXPECT_NEAR(hand->transform.localScale.x, 0.8f, 1e-4);
  EXPECT_GT(moving->transform.localPosition().x, 0);  // the lead-in was played again first

  // Progress past the flag forgets the pulses without stopping them; the tiles take them along.
  anims.Forget();
  EXPECT_TRUE(anims.handAnims.empty());
  // This completes the hand's 1.4 s cycle. A scale back at 1 proves that the pulse still runs
  // although the set no longer holds it.
  Seconds(0.7);
  EXPECT_NEAR(hand->transform.localScale.x, 1, 1e-4);
}

}  // namespace
}  // namespace gametest
