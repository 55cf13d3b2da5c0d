// The linter's sequence rules over the sequences fixture room, which breaks none, and over copies
// of it that break one rule each: every copy gets exactly one message, naming the object and field.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint_scene.h"

namespace {

using nlohmann::json;

const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/sequences/content";
// Ends in a slash, so the cases can write short paths such as "1/1/Lights".
const std::string ROOMS = "CanvasGame/Rooms/";

// Finds the component by its type, so a case does not depend on where the component stands in the
// object's list. The reference points into the scene, and assigning through it is the edit.
json& Component(json& scene, const std::string& path, const std::string& type) {
  return engine::testing::SceneComponent(scene, ROOMS + path, type);
}

class LintSequencesTest : public ::testing::Test {
 protected:
  // The content root is shared by the whole process, so it must be set before a scene is loaded
  // and put back afterwards, or tests that run later would read from the fixture folder.
  void SetUp() override { engine::Assets::SetContentRoot(CONTENT); }
  void TearDown() override { engine::Assets::SetContentRoot("content"); }

  static json Base() {
    std::ifstream in(CONTENT + "/scenes/0_sequences.json");
    // A missing or malformed fixture makes parse throw, which fails the test instead of linting an
    // empty scene.
    return json::parse(in);
  }
  static std::vector<std::string> Lint(const json& scene) {
    // The edited JSON goes through the real loader as text, so the linter sees the objects the
    // loader builds and not the JSON itself.
    engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(scene.dump(), "0_sequences.json");
    // An edit that the loader already rejects fails here, so a fault meant for the linter must
    // still load. The test for an empty list guards the call to front().
    EXPECT_TRUE(result.ok()) << (result.problems.empty() ? "" : result.problems.front());
    std::vector<engine::GameObject*> roots;
    // The result keeps ownership of the roots and the linter gets plain pointers, so the result
    // must live until Check has returned. The messages are strings of their own and can outlive
    // it.
    for (auto& root : result.roots) roots.push_back(root.get());
    return StageLinter::Check("0_sequences.json", roots);
  }
};

TEST_F(LintSequencesTest, TheFixtureRoomBreaksNoRule) {
  auto problems = Lint(Base());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

struct Case {
  const char* name;
  std::function<void(json&)> edit;
  const char* message;
};

TEST_F(LintSequencesTest, EachBrokenPuzzleGetsOneMessageNamingTheField) {
  // Each edit keeps clear of the neighbouring rules. The cloud answer "0120", for example, still
  // has 4 steps for the 4 pictures of each cloud, so only the '2' is wrong. In "14" the 1 is a
  // valid light and the 4 is one past the last of 4 entries, 0 to 3.
  const std::vector<Case> cases = {
      {"order answer with a letter", [](json& s) { Component(s, "1/1/Lights", "Order")["answer"] = "20x3"; },
       "1/1/Lights #Order field \"answer\": character 2 'x' is not a digit"},
      {"second answer beyond the lights", [](json& s) { Component(s, "1/1/Lights", "Order")["answer_1"] = "14"; },
       "#Order field \"answer_1\": character 1 '4' presses element 4, but images has 4 entries"},
      {"tilt answer with a hex digit", [](json& s) { Component(s, "1/1/Seesaw", "Order")["answer"] = "0a"; },
       "1/1/Seesaw #Order field \"answer\": character 1 'a' is not a digit; a tilting Order takes the digits 0-9"},
      {"held lamp pressed twice", [](json& s) { Component(s, "2/2/Held", "Order")["answer"] = "101"; },
       "2/2/Held #Order field \"answer\": character 2 '1' repeats a symbol"},
      {"empty order answer", [](json& s) { Component(s, "2/2/Buttons", "Order")["answer"] = ""; },
       "2/2/Buttons #Order field \"answer\": is empty"},
      {"cloud answer naming a third cloud",
       [](json& s) { Component(s, "4/4/Clouds", "CloudInput")["answer"] = "0120"; },
       "4/4/Clouds #CloudInput field \"answer\": character 2 '2' is no cloud"},
      {"cloud step without its picture",
       [](json& s) { Component(s, "4/4/Clouds", "CloudInput")["cloudArray"][1]["sprites"].erase(3); },
       "#CloudInput field \"cloudArray[1].sprites\": holds 3 pictures for an answer of 4 steps"},
      {"one cloud", [](json& s) { Component(s, "4/4/Clouds", "CloudInput")["clouds"].erase(1); },
       "#CloudInput field \"clouds\": lists 1 clouds; a cloud puzzle has exactly two"},
      {"clouds without wrong-answer feedback",
       [](json& s) {
         auto& components = engine::testing::SceneObject(s, ROOMS + "4/4/Clouds")["components"];
         // Removes the last component, which must be the WrongAnswerAnimation. A component added
         // after it in the fixture would be removed in its place.
         components.erase(components.size() - 1);
       },
       "#CloudInput field \"wrongAnswerAnim\": the object carries no WrongAnswerAnimation"},
      {"flip without its back pictures", [](json& s) { Component(s, "3/3/Cells", "InputOX")["animImages"].erase(2); },
       "3/3/Cells #InputOX field \"animImages\": has 2 entries; one cell per switch needs 3"},
      {"throw without the ball in the basket",
       [](json& s) { Component(s, "3/3/Baskets", "InputBasketBall")["images"].erase(1); },
       "3/3/Baskets #InputBasketBall field \"images\": has 1 entries"},
  };
  for (const Case& c : cases) {
    json scene = Base();
    c.edit(scene);
    auto problems = Lint(scene);
    std::string all;
    for (auto& p : problems) all += "\n  " + p;
    // Exactly one message: an edit that also upsets another rule fails the case even if the
    // expected text is found.
    EXPECT_EQ(problems.size(), 1u) << c.name << ":" << all;
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":" << all;
  }
}

}  // namespace
