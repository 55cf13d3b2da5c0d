// The linter's hint-table rules over the lint fixture room (flags 1-3 set by its targets) with a
// hint dialog of two buttons added: clean as added, and one message naming the field for each fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint_scene.h"

namespace {

using nlohmann::json;

// The lint and the scene reader both depend on this root, and the fixture path is fixed when the
// test is built, so it does not depend on the directory the tests run from.
const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/lint/content";

// Returns a reference into the scene, so an edit through it changes the scene itself. Adding to or
// erasing from an array above that object can leave the reference dangling; look the object up
// again afterwards.
json& Object(json& scene, const std::string& path) { return engine::testing::SceneObject(scene, path); }

json Detail(const char* type, const char* picture) { return {{"hintType", type}, {"hintImage", picture}}; }

// The fixture room, a hand marker in view 1 and a dialog with one entry per flag.
json Room() {
  // Read from disk on each call, so what one case edits cannot reach the next.
  json scene = engine::testing::ReadScene(CONTENT + "/scenes/1_room.json");
  Object(scene, "Canvas/Rooms/1/1")["children"].push_back(
      {{"name", "Hand"}, {"active", false}, {"components", {{{"type", "HintHand"}}}}});
  json first = Detail("Input", "Canvas/Rooms/1/1");
  // A one-element list, not a plain string: the messages address it as hands[0].
  first["hands"] = {"Canvas/Rooms/1/1/Hand"};
  // All five languages are filled in, so the case that keeps only jp is reported for exactly the
  // other four.
  first["comment"] = {{"jp", "鍵"}, {"en", "key"}, {"ko", "열쇠"}, {"cn", "钥匙"}, {"tw", "鑰匙"}};
  json hints = {
      {{"flagID", 1}, {"hintDetail", {first, Detail("Answer", "Canvas/Rooms/1/1")}}},
      {{"flagID", 2}, {"hintDetail", {Detail("Mystery", "Canvas/Rooms/1/1a")}}},
      {{"flagID", 3}, {"hintDetail", {{{"hintType", "GetItem"}, {"hintItemDetail", {{"hintItem", "towel"}}}}}}}};
  // The two child objects are what hintButtons points to. They set the limit of two hints per
  // entry that the "more hints than buttons" case exceeds.
  Object(scene, "Canvas")["children"].push_back(
      {{"name", "Hints"},
       {"components",
        {{{"type", "HintImage"}, {"hintButtons", {"Canvas/Hints/B0", "Canvas/Hints/B1"}}, {"hints", hints}}}},
       {"children", {{{"name", "B0"}}, {{"name", "B1"}}}}});
  return scene;
}

// Relies on HintImage being the first component of the dialog. Index 0 is the entry for flag 1, so
// index 2 is the one for flag 3.
json& Hints(json& scene) { return Object(scene, "Canvas/Hints")["components"][0]["hints"]; }

struct Case {
  const char* name;
  std::function<void(json&)> edit;
  const char* message;  // empty: the edit breaks no rule
};

class LintHintsTest : public ::testing::Test {
 protected:
  engine::testing::ScopedContentRoot root_{CONTENT};
};

TEST_F(LintHintsTest, EachFaultGetsAMessageNamingTheField) {
  const std::vector<Case> cases = {
      {"as added", [](json&) {}, ""},
      {"an entry missing", [](json& s) { Hints(s).erase(2); },
       "#HintImage field \"hints\": has 2 entries, but every flag up to 3 (set by Canvas/Party)"},
      // Nothing sets flag 2 any more, so the player can never be past it: two entries are enough.
      {"the chain stops at a flag nothing sets",
       [](json& s) {
         // Both edits are needed: dropping the third entry alone is the fault of the case before.
         Object(s, "Canvas/Rooms/1/1a/Lock")["components"][1].erase("enableFlagID");
         Hints(s).erase(2);
       },
       ""},
      {"more hints than buttons",
       [](json& s) {
         // The entry for flag 2 starts with one hint, so two more make 3 against 2 buttons. Both
         // use a valid view, which leaves the count as the one thing wrong.
         Hints(s)[1]["hintDetail"].push_back(Detail("Input", "Canvas/Rooms/1/1"));
         Hints(s)[1]["hintDetail"].push_back(Detail("Answer", "Canvas/Rooms/1/1"));
       },
       "field \"hints[1].hintDetail\": has 3 hints but the dialog 2 buttons"},
      {"a picture that is no view", [](json& s) { Hints(s)[1]["hintDetail"][0]["hintImage"] = "Canvas/Forward"; },
       "field \"hints[1].hintDetail[0].hintImage\": \"Canvas/Forward\" is not a view of the rooms"},
      {"a hand without the marker", [](json& s) { Hints(s)[0]["hintDetail"][0]["hands"] = {"Canvas/Rooms/1/1/Key"}; },
       "field \"hints[0].hintDetail[0].hands[0]\": \"Canvas/Rooms/1/1/Key\" carries no HintHand"},
      {"a hand outside the picture", [](json& s) { Hints(s)[0]["hintDetail"][0]["hintImage"] = "Canvas/Rooms/1/1a"; },
       "\"Canvas/Rooms/1/1/Hand\" is not inside the hint's picture \"Canvas/Rooms/1/1a\""},
      {"a comment in Japanese only",
       [](json& s) {
         // Replaces the whole comment object instead of adding to it, which is how the other four
         // texts disappear.
         Hints(s)[0]["hintDetail"][0]["comment"] = {{"jp", "鍵"}};
       },
       "field \"hints[0].hintDetail[0].comment\": has no en, ko, cn, tw text"},
  };
  for (const Case& c : cases) {
    json scene = Room();
    c.edit(scene);
    auto problems = engine::testing::LintScene(scene, "1_room.json");
    // The joined text serves twice: it is searched for the expected message, and it is printed
    // when a check fails.
    std::string all;
    for (auto& p : problems) all += "\n  " + p;
    // Searching for an empty string would succeed in any text, so these cases have to check for an
    // empty list instead.
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(problems.empty()) << c.name << ":" << all;
      continue;
    }
    // The count catches side effects, such as an edit that breaks a second rule as well.
    EXPECT_EQ(problems.size(), 1u) << c.name << ":" << all;
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":" << all;
  }
}

}  // namespace
