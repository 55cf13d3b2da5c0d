// The linter's pattern-lock and placement rules over the lint fixture room with a two-circle lock and
// a SortItem added: clean as added, and one message naming the field for each fault put in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint_scene.h"

namespace {

using nlohmann::json;

const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/lint/content";
// This object is not in the scene as read from disk. Room() adds it, so the path works only on a
// scene that Room() has returned.
const char* const LOCK = "Canvas/Rooms/3/3/Lock";
const char* const TILES = "Canvas/Rooms/2/2a/Tiles";

json& Object(json& scene, const std::string& path) { return engine::testing::SceneObject(scene, path); }
// Works while Pattern is the first component of the lock and Sort the first of the tiles.
json& First(json& scene, const std::string& path) { return Object(scene, path)["components"][0]; }

// The id sets both the identifier and the place: circle 0 lies at x = 0 and circle 1 at x = 200,
// which leaves 70 units between circles 130 wide. CircleIdentifier is component 1, the index used
// by the case that renumbers a circle.
json Circle(int id) {
  return {{"name", "Circle" + std::to_string(id)},
          {"rect", {{"pos", {200 * id, 0}}, {"size", {130, 130}}}},
          {"components", {{{"type", "Image"}}, {{"type", "CircleIdentifier"}, {"id", id}}}}};
}

// The fixture room, a lock of two circles in view 3, and the towel placed as piece 2 of the tiles.
json Room() {
  json scene = engine::testing::ReadScene(CONTENT + "/scenes/1_room.json");
  // The linter reports a shared sound player that a component looks up and Sound/SE does not hold,
  // so these two players come in together with the lock.
  for (const char* name : {"pattern", "pattern_incorrect"})
    Object(scene, "Sound/SE")["children"].push_back({{"name", name}, {"components", {{{"type", "AudioSource"}}}}});
  // Kept from taking the pointer by raycastTarget false; one case turns that on and expects a
  // message.
  json line = {{"name", "Line"},
               {"active", false},
               {"rect", {{"size", {12, 0}}}},
               {"components", {{{"type", "Image"}, {"raycastTarget", false}}}}};
  // The circles must come first and in order, since a circle's id has to equal its child position.
  // The answer "10" visits circle 1 and then circle 0. The line is child 2, and the message for a
  // missing circle still counts 2 children.
  Object(scene, "Canvas/Rooms/3/3")["children"].push_back(
      {{"name", "Lock"},
       {"rect", {{"size", {600, 600}}}},
       {"components", {{{"type", "Pattern"}, {"answer", "10"}, {"lineTemplate", "./Line"}}}},
       {"children", {Circle(0), Circle(1), line}}});
  // Piece 1 lies at position 0, and the 0 marks position 1 as empty. The placer needs that gap,
  // and piece 2 must not be in the arrangement yet.
  First(scene, TILES)["nows"] = {1, 0};
  // The three lists run in parallel, one entry per item: the towel places piece 2 and sets flag 5.
  // The placer is child 2 of the tiles, the index that the cases below use.
  Object(scene, TILES)["children"].push_back(
      {{"name", "Placer"},
       {"components",
        {{{"type", "SortItem"}, {"useItemNames", {"towel"}}, {"itemIndexes", {2}}, {"enableFlagIDs", {5}}}}}});
  return scene;
}

struct Case {
  const char* name;
  std::function<void(json&)> edit;
  const char* message;
  // Defaults to one message, so a case states a count only when its single edit breaks two rules.
  size_t count = 1;
};

class LintPatternTest : public ::testing::Test {
 protected:
  engine::testing::ScopedContentRoot root_{CONTENT};
};

// Kept apart from the fault table, so that a room that is already faulty shows up under its own
// test name.
TEST_F(LintPatternTest, TheLockAndThePlacementAsAddedBreakNoRule) {
  auto problems = engine::testing::LintScene(Room(), "1_room.json");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LintPatternTest, EachFaultGetsAMessageNamingTheField) {
  // Character positions in the messages count from zero: in "1x" the 'x' is character 1, and in
  // "101" the second '1' is character 2.
  const std::vector<Case> cases = {
      {"answer not digits", [](json& s) { First(s, LOCK)["answer"] = "1x"; },
       "Canvas/Rooms/3/3/Lock #Pattern field \"answer\": character 1 'x' is not a digit"},
      {"answer empty", [](json& s) { First(s, LOCK)["answer"] = ""; }, "#Pattern field \"answer\": is empty"},
      {"answer names a missing circle", [](json& s) { First(s, LOCK)["answer"] = "15"; },
       "#Pattern field \"answer\": character 1 '5' names a circle the lock does not have (2 children"},
      {"answer visits a circle twice", [](json& s) { First(s, LOCK)["answer"] = "101"; },
       "character 2 '1' visits a circle twice"},
      {"circle numbered out of place", [](json& s) { Object(s, LOCK)["children"][1]["components"][1]["id"] = 4; },
       "Canvas/Rooms/3/3/Lock/Circle1 #CircleIdentifier field \"id\": 4 on the lock's circle number 1"},
      {"no line template", [](json& s) { First(s, LOCK).erase("lineTemplate"); },
       "#Pattern field \"lineTemplate\": is not set"},
      {"line template takes the pointer",
       [](json& s) { Object(s, LOCK)["children"][2]["components"][0]["raycastTarget"] = true; },
       "#Pattern field \"lineTemplate\": Canvas/Rooms/3/3/Lock/Line is a raycast target"},
      {"flag list short",
       [](json& s) { Object(s, TILES)["children"][2]["components"][0]["enableFlagIDs"] = json::array(); },
       "Tiles/Placer #SortItem field \"enableFlagIDs\": has 0 entries for 1 items"},
      {"piece number 0", [](json& s) { Object(s, TILES)["children"][2]["components"][0]["itemIndexes"] = {0}; },
       "#SortItem field \"itemIndexes[0]\": 0 is no piece"},
      {"piece without pictures", [](json& s) { Object(s, TILES)["children"][2]["components"][0]["itemIndexes"] = {3}; },
       "#SortItem field \"itemIndexes[0]\": piece 3 has no picture at position 0"},
      {"piece already there", [](json& s) { Object(s, TILES)["children"][2]["components"][0]["itemIndexes"] = {1}; },
       "#SortItem field \"itemIndexes[0]\": piece 1 is already in the arrangement"},
      {"no empty position",
       [](json& s) {
         // Without a 0 no position is empty, and piece 2, which the towel should place, is already
         // there. Each of the two is reported, hence the count of 2.
         First(s, TILES)["nows"] = {1, 2};
       },
       "#SortItem: the Sort on Canvas/Rooms/2/2a/Tiles starts with no empty position", 2},  // and piece 2 twice
      {"not under a Sort",
       [](json& s) {
         // Has to be a copy. A reference to the child would no longer be valid after the erase on
         // the next line, and the placer is still needed for its new parent.
         json placer = Object(s, TILES)["children"][2];
         Object(s, TILES)["children"].erase(2);
         Object(s, "Canvas/Rooms/2/2a")["children"].push_back(placer);
       },
       "Canvas/Rooms/2/2a/Placer #SortItem: sits on an object whose parent carries no Sort"},
  };
  for (const Case& c : cases) {
    // Room() is built anew for each case, because the edits change the scene in place.
    json scene = Room();
    c.edit(scene);
    auto problems = engine::testing::LintScene(scene, "1_room.json");
    std::string all;
    for (auto& p : problems) all += "\n  " + p;
    EXPECT_EQ(problems.size(), c.count) << c.name << ":" << all;
    // The expected text is only part of a message, so a case can leave out the path or the end of
    // the sentence.
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":" << all;
  }
}

}  // namespace
