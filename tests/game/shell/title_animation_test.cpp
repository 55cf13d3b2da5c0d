/*
 * Plays the title's named animation routines in a small scene and samples the result at chosen
 * moments. Each test passes component JSON to Scene, loads it and steps the clock; the waits add
 * up, so every check belongs to the total time since loading. Values are sampled shortly before
 * and after a change, which keeps the checks clear of frame rounding.
 */
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/title_animation.h"
#include "shell_scene_fixture.h"

namespace {

// The argument is pasted into the component list of the object Anim, so it may hold several
// components separated by commas. The label starts transparent and the area takes no taps, so a
// test can see the routine change them.
std::string Scene(const std::string& animations) {
  return R"({"name": "Anim", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Label", "rect": {"pos": [0, -200]}, "components": [{"type": "Text", "text": "TAP", "color": [1, 1, 1, 0]}]},
    {"name": "Area", "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "Z", "components": [{"type": "Image"}]},
    {"name": "Icon0"}, {"name": "Icon1"},
    {"name": "Back", "components": [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false}]},
    {"name": "Anim", "components": [)" +
         animations + "]}]}]}";
}

class TitleAnimationTest : public ShellSceneTest {};

TEST_F(TitleAnimationTest, TheStartLabelBecomesTappableAfterTwoSecondsAndThenPulses) {
  Load(Scene(R"({"type": "TitleAnimation", "playAnimName": "StartButtonAnim", "images": ["Canvas/Area#Image"],
                  "objects": ["Canvas/Label"]})"));
  auto* area = Get<engine::Image>("Canvas/Area");
  auto* label = Get<engine::Text>("Canvas/Label");
  Seconds(1.9);
  EXPECT_FALSE(area->raycastTarget);
  EXPECT_FLOAT_EQ(label->color.a, 0);
  Seconds(0.2);
  EXPECT_TRUE(area->raycastTarget);
  // The samples fall at 1.9, 2.1, 3.2 and 4.4 s: before the start, just tappable, near full alpha
  // and nearly transparent again.
  Seconds(1.1);
  EXPECT_GT(label->color.a, 0.9f);
  Seconds(1.2);  // the yoyo's way back
  EXPECT_LT(label->color.a, 0.1f);
}

TEST_F(TitleAnimationTest, TheTitleTextMovesIntoPlaceOverTwoSeconds) {
  Load(Scene(R"({"type": "TitleAnimation", "playAnimName": "TitleTextAnim", "objects": ["Canvas/Label"]})"));
  Seconds(1);
  EXPECT_GT(Find("Canvas/Label")->transform.localPosition().y, 0);
  // The label is authored at y -200. It is above 0 after 1 s and exactly at 375 at 2.05 s, just
  // past the end.
  Seconds(1.05);
  EXPECT_FLOAT_EQ(Find("Canvas/Label")->transform.localPosition().y, 375);
}

TEST_F(TitleAnimationTest, TheBackButtonAppearsFromTwoToFourSecondsAndOnlyThenCatchesTaps) {
  Load(Scene(R"({"type": "TitleAnimation", "playAnimName": "TitleButtonAnim"}, {"type": "CanvasGroup", "alpha": 0,
                  "blocksRaycasts": false})"));
  // The routine fades the group on its own object, which is why the test adds a CanvasGroup beside
  // it.
  auto* group = Get<engine::CanvasGroup>("Canvas/Anim");
  Seconds(1.98);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  Seconds(1.9);
  EXPECT_GT(group->alpha, 0.9f);
  // At 3.88 s the button is almost opaque but still ignores taps; at 4.03 s the fade is over and
  // taps are accepted.
  EXPECT_FALSE(group->blocksRaycasts);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(TitleAnimationTest, TheSleepingZStartsAfterItsDelayAndLoops) {
  Load(Scene(R"({"type": "TitleAnimation", "playAnimName": "Sleep", "images": ["Canvas/Z#Image"]})"));
  // A reference and not a copy, so each check below reads the current scale.
  auto& scale = Find("Canvas/Z")->transform.localScale;
  Seconds(0.78);
  EXPECT_FLOAT_EQ(scale.x, 0);
  Seconds(1.0);
  EXPECT_NEAR(scale.x, 0.5, 0.01);
  Seconds(2.0);  // down and resting
  EXPECT_NEAR(scale.x, 0, 0.01);
  Seconds(1.0);  // the next loop on its way up
  EXPECT_NEAR(scale.x, 0.5, 0.01);
}

TEST_F(TitleAnimationTest, IconsHopOneAfterAnotherThenAllShake) {
  Load(Scene(
      R"({"type": "TitleAnimation", "playAnimName": "HouseAdAnim", "transforms": ["Canvas/Icon0", "Canvas/Icon1"]})"));
  auto y = [&](const char* icon) { return Find(std::string("Canvas/") + icon)->transform.localPosition().y; };
  auto turn = [&](const char* icon) { return Find(std::string("Canvas/") + icon)->transform.localRotation(); };
  Seconds(2.1);
  EXPECT_NEAR(y("Icon0"), 20, 0.5);
  EXPECT_FLOAT_EQ(y("Icon1"), 0);
  // At 2.1 s the first icon is at the top of its 0.2 s hop; at 2.3 s it is down again and the
  // second is at its top.
  Seconds(0.2);
  EXPECT_NEAR(y("Icon0"), 0, 0.5);
  EXPECT_NEAR(y("Icon1"), 20, 0.5);
  EXPECT_FLOAT_EQ(turn("Icon0"), 0);  // the shaking starts at 2 x 0.2 + 2 s
  // 2.5 s in all, past the start of the shaking at 2.4 s, so both icons are turned.
  Seconds(0.2);
  EXPECT_NE(turn("Icon0"), 0);
  EXPECT_NE(turn("Icon1"), 0);
}

TEST_F(TitleAnimationTest, AnUnknownRoutineOrAMissingEntryIsReportedWithTheObject) {
  // Two faults on one object: "Dance" is not a known routine, while "Swing" is known but was given
  // no image. Each must be logged exactly once, with the object's path.
  Load(Scene(
      R"({"type": "TitleAnimation", "playAnimName": "Dance"}, {"type": "TitleAnimation", "playAnimName": "Swing"})"));
  EXPECT_EQ(LogLinesContaining("TitleAnimation Canvas/Anim: no routine named \"Dance\""), 1u);
  EXPECT_EQ(LogLinesContaining("TitleAnimation Canvas/Anim: Swing needs images[0]"), 1u);
}

}  // namespace
