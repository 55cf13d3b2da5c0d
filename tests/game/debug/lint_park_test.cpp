// The linter over the park's own scripts: a padlock key, a counter, a vending machine and an
// airship that break no rule, and copies that break one each (a list too short, a door the copy
// cannot be made of, an answer digit the loop cannot show, a flight without a path).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint_scene.h"

namespace {

using nlohmann::json;

const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/lint/content";
// Ends in a slash so that an object name can be appended directly, as in VIEW + "Dials". The
// objects added below go into this same view.
const std::string VIEW = "Canvas/Rooms/2/2a/";

// Builds the objects I0 to I(n-1), each with an Image. Starting from json::array() makes n = 0 an
// empty list and not null.
json Pictures(int n) {
  json out = json::array();
  for (int i = 0; i < n; ++i) out.push_back({{"name", "I" + std::to_string(i)}, {"components", {{{"type", "Image"}}}}});
  return out;
}

// References to the children that Pictures makes, relative to the object holding the component:
// Refs(2) gives "./I0#Image" and "./I1#Image". A case shortens a list by asking for fewer
// references while the pictures themselves stay in place, so no reference is left pointing at
// nothing.
json Refs(int n, const std::string& type = "Image") {
  json out = json::array();
  for (int i = 0; i < n; ++i) out.push_back("./I" + std::to_string(i) + "#" + type);
  return out;
}

// Each member starts as an object that breaks no rule, and each Park has its own copies. A case
// can therefore damage one member and leave the other three valid.
struct Park {
  json gate = {
      {"name", "Gate"},
      {"children",
       [] {
         // The order counts: the pictures take indexes 0 to 3, G is 4 and Door is 5. The test
         // below reaches the door through index 5, so a child inserted before it means changing
         // that index too.
         json children = Pictures(4);
         children.push_back({{"name", "G"}, {"components", {{{"type", "CanvasGroup"}}}}});
         // doorImage and doorCanvas point at the same Picture object, which carries both an Image
         // and a CanvasGroup.
         children.push_back(
             {{"name", "Door"},
              {"components",
               {{{"type", "Door"},
                 {"closeSprite", "art/dot.svg"},
                 {"openSprite", "art/dot.svg"},
                 {"doorImage", "./Picture#Image"},
                 {"doorCanvas", "./Picture#CanvasGroup"}}}},
              {"children", {{{"name", "Picture"}, {"components", {{{"type", "Image"}}, {{"type", "CanvasGroup"}}}}}}}});
         return children;
       }()},
      {"components",
       {{{"type", "Park.UsePadlockKey"},
         {"images", Refs(4)},
         {"canvasGroups", {"./G#CanvasGroup"}},
         {"doors", {"./Door#Door"}},
         {"audios", {"sfx/door.json", "sfx/door.json", "sfx/door.json", "sfx/door.json"}}}}}};
  json counter = {{"name", "Counter"},
                  {"children", Pictures(4)},
                  {"components",
                   {{{"type", "Park.AmountDisplay"},
                     {"images", Refs(4)},
                     {"audios", {"sfx/door.json"}},
                     {"refObj", VIEW + "Dials"}}}}};  // "31"
  // Three pictures are enough for the answer "31" because a digit picks the entry one below it: 3
  // picks images[2] and 1 picks images[0]. That is also why a digit 0 picks none.
  json vending = {{"name", "Vending"},
                  {"children", Pictures(3)},
                  {"components", {{{"type", "Park.VendingMachine"}, {"images", Refs(3)}, {"refObj", VIEW + "Dials"}}}}};
  // The path has two points, (0, 0) and (100, 50). The case that erases pathArrays expects the
  // message to name pathArrays[0].path.
  json airship = {{"name", "Airship"},
                  {"children", Pictures(1)},
                  {"components",
                   {{{"type", "Park.AirShip"},
                     {"images", Refs(1)},
                     {"transforms", {"./I0"}},
                     {"pathArrays", {{{"path", {{0, 0}, {100, 50}}}}}},
                     {"pathDuration", 4}}}}};

  std::vector<std::string> Lint() const {
    json scene = engine::testing::ReadScene(CONTENT + "/scenes/1_room.json");
    json& view = engine::testing::SceneObject(scene, "Canvas/Rooms/2/2a");
    // The objects are copied into a freshly read scene, so Lint leaves the Park unchanged. The
    // loop goes over pointers to avoid copying each object once more, and adding children does not
    // move the view that the reference names.
    for (const json* o : {&gate, &counter, &vending, &airship}) view["children"].push_back(*o);
    return engine::testing::LintScene(scene, "1_room.json");
  }
};

// The edit works on the Park before it is put into the scene, so it reaches an object by member
// and not by scene path.
struct Case {
  const char* name;
  std::function<void(Park&)> edit;
  const char* message;
};

class LintParkTest : public ::testing::Test {
 protected:
  engine::testing::ScopedContentRoot root_{CONTENT};
};

TEST_F(LintParkTest, WhatEachMemberAddressesIsChecked) {
  {
    // The unedited Park is checked first; otherwise a message in a later case could come from the
    // base objects. front() is evaluated only when the expectation fails, and then the list is not
    // empty.
    const auto problems = Park().Lint();
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  // The json& return type is essential: without it the lambda would return a copy, and the erase
  // calls in the cases would change nothing in the Park.
  auto door = [](Park& p) -> json& { return p.gate["children"][5]["components"][0]; };
  const std::vector<Case> cases = {
      {"key without its last picture", [](Park& p) { p.gate["components"][0]["images"] = Refs(3); },
       "1_room.json: Canvas/Rooms/2/2a/Gate #Park.UsePadlockKey field \"images\": UsePadlockKey: images[3] is missing"},
      {"door picture without its group",
       [&](Park& p) {
         // The CanvasGroup and the doorCanvas reference to it go together, so the door is left
         // without a reference to a missing component. What remains is a doorImage whose object
         // has no group.
         p.gate["children"][5]["children"][0]["components"] = {{{"type", "Image"}}};
         door(p).erase("doorCanvas");
       },
       "Gate #Park.UsePadlockKey field \"doors\": UsePadlockKey: doors[0]'s doorImage "
       "Canvas/Rooms/2/2a/Gate/Door/Picture has no CanvasGroup"},
      {"door without a closed picture", [&](Park& p) { door(p).erase("closeSprite"); },
       "doors[0] has no closeSprite for the copy to show"},
      {"counter digit past its pictures", [](Park& p) { p.counter["components"][0]["images"] = Refs(3); },
       "Counter #Park.AmountDisplay: AmountDisplayAnim: answer \"31\" character 1 picks images[3], and images "
       "holds 3"},
      {"vending digit past its buttons", [](Park& p) { p.vending["components"][0]["images"] = Refs(2); },
       "Vending #Park.VendingMachine: VendingMachineAnim: answer \"31\": the digit 3 picks images[2], and images "
       "holds 2"},
      {"vending digit 0",
       [](Park& p) {
         // The answer comes from a child of the machine itself, because the dials' "31" has no 0
         // in it. The digit 1 is still valid and picks images[0], so 0 is the one digit reported.
         p.vending["children"].push_back({{"name", "Zero"}, {"components", {{{"type", "Answer"}, {"answer", "10"}}}}});
         p.vending["components"][0]["refObj"] = "./Zero";
       },
       "VendingMachineAnim: answer \"10\": the digit 0 picks no entry"},
      {"flight without a path", [](Park& p) { p.airship["components"][0].erase("pathArrays"); },
       "Airship #Park.AirShip field \"pathArrays\": AirShipAnim: pathArrays[0].path is empty"},
  };
  for (const Case& c : cases) {
    // A new Park for each case keeps the edits apart.
    Park p;
    c.edit(p);
    const auto problems = p.Lint();
    std::string all;
    for (auto& line : problems) all += "\n  " + line;
    // These are EXPECT checks, so a failing case does not stop the ones after it; the case name in
    // the output tells them apart.
    EXPECT_EQ(problems.size(), 1u) << c.name << ":" << all;
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":" << all;
  }
}

}  // namespace
