// The linter over the ambient loops, particle clues and lifts of a view: a small set that breaks no
// rule, and copies of it that break one each (a list too short for what the loop addresses, an
// answer a clue cannot show).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint_scene.h"

namespace {

using nlohmann::json;

// ESCAPE_TEST_FIXTURES must be defined by the build as a string literal, since it is converted to
// a string here.
const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/lint/content";

json Emitters(const std::string& prefix, int n) {
  // Made an array explicitly: a default json value is null, and with n = 0 it would stay null
  // instead of being an empty list.
  json out = json::array();
  for (int i = 0; i < n; ++i)
    out.push_back({{"name", prefix + std::to_string(i)}, {"components", {{{"type", "ParticleSystem"}}}}});
  return out;
}

// Builds references such as "./P0#ParticleSystem": a path relative to the object that holds the
// component, then the component's type. The prefix must match the one given to Emitters, or the
// references point at nothing.
json Refs(const std::string& prefix, int n, const std::string& type) {
  json out = json::array();
  for (int i = 0; i < n; ++i) out.push_back("./" + prefix + std::to_string(i) + "#" + type);
  return out;
}

// A blinking lamp and a steam loop spelling out the dials' "31", a star clue with four emitters, a
// smoke clue and a lift of one layer: all they address is there.
struct Ambient {
  json lamp = {{"name", "Lamp"},
               {"children", {{{"name", "Glow"}, {"components", {{{"type", "Image"}}}}}}},
               {"components",
                {{{"type", "Animation"},
                  {"baseLoop", "Light"},
                  {"images", {"./Glow#Image"}},
                  {"refObj", "Canvas/Rooms/2/2a/Dials"}}}}};
  // Three layers are enough for the dials' "31" but not for the "21" of the switches, which asks
  // for images[3]. One of the cases below rests on this difference.
  json steam = {{"name", "Kettle"},
                {"children",
                 {{{"name", "S0"}, {"components", {{{"type", "Image"}}}}},
                  {{"name", "S1"}, {"components", {{{"type", "Image"}}}}},
                  {{"name", "S2"}, {"components", {{{"type", "Image"}}}}}}},
                {"components",
                 {{{"type", "Animation"},
                   {"baseLoop", "Steam"},
                   {"images", {"./S0#Image", "./S1#Image", "./S2#Image"}},
                   {"audios", {"sfx/door.json"}},
                   {"refObj", "Canvas/Rooms/2/2a/Dials"}}}}};
  // A digit is used directly as an index: the 3 in "31" picks particles[3], so the clue needs four
  // emitters, P0 to P3. With three, the first character is already out of range.
  json star = {{"name", "Sky"},
               {"children", Emitters("P", 4)},
               {"components",
                {{{"type", "ParticleAnimation"},
                  {"playAnimName", "Star"},
                  {"particles", Refs("P", 4, "ParticleSystem")},
                  {"refObj", "Canvas/Rooms/2/2a/Dials"}}}}};
  json smoke = {{"name", "Chimney"},
                {"children", Emitters("C", 2)},
                {"components",
                 {{{"type", "ParticleAnimation"},
                   {"playAnimName", "Smoke"},
                   {"particles", Refs("C", 2, "ParticleSystem")},
                   {"ses", {"Sound/SE/correct#AudioSource"}},
                   {"refObj", "Canvas/Rooms/2/2a/Tiles"}}}}};
  // The layer needs both components: without the CanvasGroup it has nothing to fade, as the last
  // of the cases below shows.
  json lift = {{"name", "Shelf"},
               {"children", {{{"name", "Layer"}, {"components", {{{"type", "Image"}}, {{"type", "CanvasGroup"}}}}}}},
               {"components", {{{"type", "Lift"}, {"liftArray", {{{"image", "./Layer#Image"}}}}}}}};

  // Reads the fixture scene from disk on each call and adds the five objects to view 2a, so edits
  // made to one Ambient never reach another.
  std::vector<std::string> Lint() const {
    json scene = engine::testing::ReadScene(CONTENT + "/scenes/1_room.json");
    json& view = engine::testing::SceneObject(scene, "Canvas/Rooms/2/2a");
    // The loop goes over pointers, so the members are copied only once, into the scene.
    for (const json* o : {&lamp, &steam, &star, &smoke, &lift}) view["children"].push_back(*o);
    return engine::testing::LintScene(scene, "1_room.json");
  }
};

// message is a part of the expected problem line, so it can leave out the start of the path.
struct Case {
  const char* name;
  std::function<void(Ambient&)> edit;
  const char* message;
};

class LintAmbientTest : public ::testing::Test {
 protected:
  // As a member of the fixture it is in place before a test body runs and lasts until the body has
  // ended, which covers each call to Lint.
  engine::testing::ScopedContentRoot root_{CONTENT};
};

TEST_F(LintAmbientTest, WhatEachLoopAddressesIsChecked) {
  {
    // The unedited set comes first: the cases below expect exactly one problem each, which means
    // something only if the base has none. front() is evaluated only when the check fails, so it
    // is not reached on an empty list.
    const auto problems = Ambient().Lint();
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  const std::vector<Case> cases = {
      {"blink without its picture", [](Ambient& a) { a.lamp["components"][0]["images"] = json::array(); },
       "Canvas/Rooms/2/2a/Lamp #Animation field \"images\": Light: images[0] is missing"},
      {"steam digit past its layers",
       [](Ambient& a) { a.steam["components"][0]["refObj"] = "Canvas/Rooms/2/2a/Switches"; },  // "21"
       "Kettle #Animation field \"images\": Steam: images[3] is missing"},
      {"no loop of that name", [](Ambient& a) { a.lamp["components"][0]["baseLoop"] = "Blink"; },
       "Lamp #Animation: baseLoop \"Blink\" is no loop of the base"},
      {"star digit past its emitters",
       [](Ambient& a) { a.star["components"][0]["particles"] = Refs("P", 3, "ParticleSystem"); },
       "Sky #ParticleAnimation field \"refObj\": Star: answer \"31\" character 1 picks particles[3], and particles "
       "holds 3"},
      {"smoke without its sound", [](Ambient& a) { a.smoke["components"][0].erase("ses"); },
       "Chimney #ParticleAnimation field \"ses\": Smoke: ses[0] is missing"},
      {"clue without a puzzle", [](Ambient& a) { a.star["components"][0]["refObj"] = "Canvas/Rooms/2/2a"; },
       "Sky #ParticleAnimation field \"refObj\": Star spells out the answer of a puzzle on refObj, and it carries "
       "none"},
      {"layer that cannot fade",
       [](Ambient& a) {
         // Replaces the whole component list, which drops the CanvasGroup while the image that
         // liftArray refers to stays.
         a.lift["children"][0]["components"] = {{{"type", "Image"}}};
       },
       "Shelf #Lift field \"liftArray\": liftArray[0].image Canvas/Rooms/2/2a/Shelf/Layer has no CanvasGroup"},
  };
  for (const Case& c : cases) {
    // A fresh set for each case, so that an edit cannot carry over into the next one.
    Ambient a;
    c.edit(a);
    const auto problems = a.Lint();
    std::string all;
    for (auto& p : problems) all += "\n  " + p;
    // Exactly one, so an edit that also sets off an unrelated rule is noticed. The joined list is
    // printed to show which.
    EXPECT_EQ(problems.size(), 1u) << c.name << ":" << all;
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":" << all;
  }
}

// A letter in an answer: Star reports it (and the digits around it still index).
TEST_F(LintAmbientTest, ALetterInAClueAnswerIsNamed) {
  Ambient a;
  // The puzzle is put on a child of the star itself, with an answer whose second character is a
  // letter. Its first, 3, is still a valid index into the four emitters.
  a.star["children"].push_back(
      {{"name", "Lettered"}, {"components", {{{"type", "Rotate"}, {"answer", "3x"}, {"rotateObj", json::array()}}}}});
  a.star["components"][0]["refObj"] = "./Lettered";
  const auto problems = a.Lint();
  std::string all;
  for (auto& p : problems) all += "\n  " + p;
  // Positions count from 1, so the x is character 2. This asks only that the line is present, not
  // that it is the only problem.
  EXPECT_NE(all.find("Star: answer \"3x\" character 2 'x' is not a digit"), std::string::npos) << all;
}

}  // namespace
