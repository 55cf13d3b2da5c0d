/*
 * Feeds the scene loader broken JSON, fields, references, calls, assets and prefabs, and mostly
 * compares its messages word for word. SceneWith and LampWith wrap a fragment in a fixed scene, so
 * a case spells out just the part that is wrong while the rest offers targets for its paths. A
 * table runs single faults from text under the made-up name t.json; the later tests cover several
 * faults at once and fixtures read from disk. Prefab and asset lookups depend on the content root
 * that DataTest sets before each test.
 */
#include <gtest/gtest.h>

#include "engine/data/scene_loader.h"
#include "tests/engine/data/data_test_support.h"

namespace engine::datatest {
namespace {

using Problems = DataTest;

// One object "A" with the given JSON members, a child "B" carrying a lamp and a switch, and a root
// "World" beside it.
std::string SceneWith(const std::string& members) {
  // The template puts a comma after the members, so the argument must hold at least one member and
  // no trailing comma. Seen from A, "./B", "./B#TestSwitch" and "World" are targets that exist,
  // which lets a bad path or a wrong type be the sole fault of a case.
  return R"({ "name": "T", "objects": [
    { "name": "A", )" +
         members + R"(,
      "children": [ { "name": "B", "components": [ { "type": "TestLamp" }, { "type": "TestSwitch" } ] } ] },
    { "name": "World" } ] })";
}
// The fields follow the comma after the type, so they must not be empty either. For example
// "count": "x" becomes a components list with one lamp that holds its type and that count.
std::string LampWith(const std::string& fields) {
  return SceneWith(R"("components": [ { "type": "TestLamp", )" + fields + " } ]");
}

// One broken scene with its message; the label in "what" appears just in failure output. The
// strings own their text because many are joined at run time.
struct Case {
  const char* what;
  std::string json;
  std::string expected;  // the one message the load must report
};

TEST_F(Problems, EveryKindOfProblemIsReportedWithFileObjectAndField) {
  // The unknown-field message lists the lamp's fields in this order, so adding, renaming or
  // reordering a field the loader knows on TestLamp means changing this string too.
  const std::string lampFields =
      "count, level, label, lit, mode, offset, spot, tint, target, partner, group, wires, note, onUse";
  // Some values are picked for a limit. 1e10 is whole but above the 32-bit maximum of 2147483647,
  // and prints as 10000000000.0 because the parser reads an exponent as floating point; 1e300 is
  // beyond a float's maximum of about 3.4e38. "../.." starts at A, which is already a root, so
  // there is nothing to climb to. List positions count from 0: in "wires" the good entry is 0 and
  // the "heavy" one is 1. An object whose name is absent or unusable is located by position, as in
  // A/children[0].
  const Case cases[] = {
      {"unknown type", SceneWith(R"("components": [ { "type": "Lamp" } ])"),
       R"(t.json: A field "components[0]": unknown component type "Lamp")"},
      {"component without type", SceneWith(R"("components": [ { "count": 1 } ])"),
       R"(t.json: A field "components[0]": a component needs "type": its type name)"},
      {"unknown field", LampWith(R"("colour": 1)"),
       R"(t.json: A #TestLamp: unknown field "colour" (TestLamp has )" + lampFields + ")"},
      {"wrong value kind", LampWith(R"("count": "x")"),
       R"(t.json: A #TestLamp field "count": expected a whole number, got "x")"},
      {"whole number out of range", LampWith(R"("count": 1e10)"),
       R"(t.json: A #TestLamp field "count": expected a whole number, got 10000000000.0)"},
      {"number out of float range", LampWith(R"("level": 1e300)"),
       R"(t.json: A #TestLamp field "level": expected a number, got 1e+300)"},
      {"vector of the wrong size", LampWith(R"("spot": [1])"),
       R"(t.json: A #TestLamp field "spot": expected [x, y] or [x, y, z], got [1])"},
      {"unknown enum member", LampWith(R"("mode": "Blinding")"),
       R"(t.json: A #TestLamp field "mode": unknown member "Blinding" (expected one of: Off, Dim, Bright))"},
      {"field in a list entry", LampWith(R"("wires": [ { "to": "./B" }, { "weight": "heavy" } ])"),
       R"(t.json: A #TestLamp field "wires[1].weight": expected a whole number, got "heavy")"},
      {"unknown field in a record", LampWith(R"("wires": [ { "tow": "./B" } ])"),
       R"(t.json: A #TestLamp field "wires[0]": unknown field "tow")"},
      {"dangling relative reference", LampWith(R"("target": "./Picture")"),
       R"(t.json: A #TestLamp field "target": no object at "./Picture")"},
      {"dangling absolute reference", LampWith(R"("group": [ "World", "World/Sun" ])"),
       R"(t.json: A #TestLamp field "group[1]": no object at "World/Sun")"},
      {"reference above the root", LampWith(R"("target": "../..")"),
       R"(t.json: A #TestLamp field "target": no object at "../.." (it climbs above the root "A"))"},
      {"not a path", LampWith(R"("target": "./B//C")"),
       R"(t.json: A #TestLamp field "target": "./B//C" is not a path: empty step between slashes)"},
      {"empty path", LampWith(R"("target": "")"),
       R"(t.json: A #TestLamp field "target": empty path (null, or leave the field out, for no reference))"},
      {"component path for an object", LampWith(R"("target": "./B#TestLamp")"),
       R"(t.json: A #TestLamp field "target": expected an object path, got the component path "./B#TestLamp")"},
      {"reference of the wrong type", LampWith(R"("partner": "./B#TestLamp")"),
       R"(t.json: A #TestLamp field "partner": wrong type: "./B#TestLamp" is TestLamp, expected TestSwitch)"},
      {"no component of the type", LampWith(R"("partner": "World")"),
       R"(t.json: A #TestLamp field "partner": no TestSwitch component at "World")"},
      {"named component missing", LampWith(R"("partner": "World#TestSwitch")"),
       R"(t.json: A #TestLamp field "partner": no TestSwitch component at "World")"},
      {"unknown type in a path", LampWith(R"("partner": "./B#Lever")"),
       R"(t.json: A #TestLamp field "partner": unknown component type "Lever" in "./B#Lever")"},
      {"unknown method", LampWith(R"("onUse": [ { "target": "./B#TestSwitch", "method": "Flip" } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": no method "Flip" on TestSwitch (methods: Toggle))"},
      {"no component has the method", LampWith(R"("onUse": [ { "target": "World", "method": "Toggle" } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": no method "Toggle" on "World" (an object has SetActive; name a component's method with "#Type"))"},
      {"wrong argument kind", LampWith(R"("onUse": [ { "target": ".#TestLamp", "method": "SetCount", "arg": "x" } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": method "SetCount" takes an int, got "x")"},
      {"missing argument", LampWith(R"("onUse": [ { "target": ".#TestLamp", "method": "SetLabel" } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": method "SetLabel" takes a string: add "arg")"},
      {"argument to a method that takes none",
       LampWith(R"("onUse": [ { "target": ".#TestLamp", "method": "Ping", "arg": 1 } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": method "Ping" takes no argument, got 1)"},
      {"SetActive takes a bool", LampWith(R"("onUse": [ { "target": "./B", "method": "SetActive", "arg": 1 } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": method "SetActive" takes a bool, got 1)"},
      {"component argument of the wrong type",
       LampWith(R"("onUse": [ { "target": ".#TestLamp", "method": "Pair", "arg": "./B#TestLamp" } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": wrong type: "./B#TestLamp" is TestLamp, expected TestSwitch)"},
      {"object argument that is not there",
       LampWith(R"("onUse": [ { "target": ".#TestLamp", "method": "Show", "arg": "./Nope" } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": no object at "./Nope")"},
      {"call target missing", LampWith(R"("onUse": [ { "target": "./C", "method": "SetActive", "arg": true } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": no object at "./C")"},
      {"call without method", LampWith(R"("onUse": [ { "target": "." } ])"),
       R"(t.json: A #TestLamp field "onUse[0]": a call needs "method": the name of the method it calls)"},
      {"event that is not a list", LampWith(R"("onUse": "Ping")"),
       R"(t.json: A #TestLamp field "onUse": expected a list of calls [{"target": PATH, "method": NAME}], got "Ping")"},
      {"missing asset", LampWith(R"("note": "art/missing.txt")"),
       R"(t.json: A #TestLamp field "note": cannot read text 'art/missing.txt': no such file)"},
      {"asset outside the content folder", LampWith(R"("note": "art/../../secret.txt")"),
       R"(t.json: A #TestLamp field "note": path "art/../../secret.txt" leaves the content folder)"},
      {"absolute asset path", LampWith(R"("note": "/etc/passwd")"),
       R"(t.json: A #TestLamp field "note": path "/etc/passwd" must be relative to the content folder)"},
      {"unknown object key", SceneWith(R"("colour": "red")"),
       R"(t.json: A: unknown key "colour" (expected name, active, tag, rect, components, children or prefab))"},
      {"wrong active", SceneWith(R"("active": "yes")"),
       R"(t.json: A field "active": expected true or false, got "yes")"},
      {"bad rect value", SceneWith(R"("rect": { "pos": [1] })"),
       R"(t.json: A field "rect.pos": expected [x, y], got [1])"},
      {"unknown rect key", SceneWith(R"("rect": { "position": [1, 2] })"),
       R"(t.json: A field "rect": unknown key "position" (expected pos, size, anchorMin, anchorMax, pivot, rotation, scale, z))"},
      {"name with a slash", R"({ "objects": [ { "name": "A", "children": [ { "name": "a/b" } ] } ] })",
       R"(t.json: A/children[0]: name "a/b" cannot hold '/' or '#': no path could reach the object)"},
      {"missing prefab", R"({ "objects": [ { "name": "A", "children": [ { "prefab": "prefabs/None.json" } ] } ] })",
       R"(t.json: A/children[0] field "prefab": no prefab file "prefabs/None.json")"},
      {"entry that is not an object", R"({ "objects": [ 3 ] })",
       R"(t.json: objects[0]: expected an object {"name": ..., "components": [...]}, got 3)"},
      {"object without a name", R"({ "objects": [ { "active": true } ] })", R"(t.json: objects[0]: missing "name")"},
      {"scene without objects", R"({ "name": "T" })",
       R"(t.json: field "objects": missing: a scene file lists its root objects in "objects")"},
      {"unknown scene key", R"({ "objects": [], "camera": 1 })",
       R"(t.json: unknown key "camera" (a scene file has name and objects))"},
      {"not a scene", R"([1, 2])",
       R"(t.json: a scene file holds an object {"name": ..., "objects": [...]}, got [1,2])"},
      {"repeated key", R"({ "objects": [], "objects": [] })", R"(t.json: key "objects" appears twice in one object)"},
      {"invalid JSON", "{ \"objects\": [\n  { \"name\": \"A\",, } ] }",
       "t.json: line 2, column 17: invalid JSON: syntax error while parsing object key - unexpected ','; "
       "expected string literal"},
  };
  // The position in the invalid JSON case counts from 1. In its second line the two spaces, the
  // brace, a space, the key with its colon, a space, "A" and the first comma fill columns 1 to 16,
  // so the unexpected second comma is at column 17.
  for (const Case& c : cases) {
    SceneLoadResult result = SceneLoader::LoadSceneText(c.json, "t.json");
    EXPECT_TRUE(result.roots.empty()) << c.what << ": a scene with a problem is refused";
    // Comparing the whole list checks wording and number together, so a follow-up complaint about
    // the same mistake fails as surely as a missing message.
    EXPECT_EQ(result.problems, std::vector<std::string>{c.expected}) << c.what;
  }
}

TEST_F(Problems, EveryProblemOfAFileIsCollected) {
  // Four independent mistakes in one lamp: text for a whole number, a path to no object, a method
  // an object does not have, and a number for an enum. The count of 4 shows that loading goes on
  // after a mistake; wording and order are left open here.
  SceneLoadResult result = SceneLoader::LoadSceneText(
      LampWith(R"("count": "x", "target": "./Nope", "onUse": [ { "target": ".", "method": "Blink" } ], "mode": 3.5)"),
      "t.json");
  EXPECT_EQ(result.problems.size(), 4u);
  EXPECT_TRUE(result.roots.empty());
}

TEST_F(Problems, InvalidJsonInAFileNamesTheLineAndColumn) {
  SceneLoadResult result = SceneLoader::LoadSceneFile("cases/bad_json.json");
  ASSERT_EQ(result.problems.size(), 1u);
  // The message quotes the position and the last text read, so an edit that moves the broken
  // literal in the fixture changes this expectation.
  EXPECT_EQ(result.problems[0], FileName("cases/bad_json.json") +
                                    ": line 3, column 33: invalid JSON: syntax error while parsing value - invalid "
                                    "literal; last read: '\"active\": tru '");
}

TEST_F(Problems, MissingSceneFileAndEscapingPathAreRefused) {
  EXPECT_EQ(SceneLoader::LoadSceneFile("cases/none.json").problems,
            std::vector<std::string>{FileName("cases/none.json") + ": no such file"});
  // This path climbs out of the content root and comes back to a fixture that exists, yet it is
  // refused. The message quotes the path as given, without the content root in front.
  EXPECT_EQ(SceneLoader::LoadSceneFile("../content/cases/good.json").problems,
            std::vector<std::string>{"../content/cases/good.json: path \"../content/cases/good.json\" leaves the "
                                     "content folder"});
}

TEST_F(Problems, PrefabProblemsNameThePrefabFileAndTheInstancePath) {
  SceneLoadResult result = SceneLoader::LoadSceneFile("cases/prefab_problems.json");
  std::string scene = FileName("cases/prefab_problems.json");
  // Messages start with the file that holds the mistake, followed by the object's place in the
  // loaded scene. So the bad count in BrokenLamp.json is reported under Hall/Lamp1, and the cycle
  // is reported against CycleB.json, whose entry closes the loop back to CycleA.json. BadJson.json
  // is used twice: its syntax error appears once, then Bad1 and Bad2 get a message each that
  // points back to it.
  std::vector<std::string> expected = {
      FileName("prefabs/CycleB.json") +
          ": Hall/A/B/children[0] field \"prefab\": prefab cycle: prefabs/CycleA.json -> prefabs/CycleB.json -> "
          "prefabs/CycleA.json",
      scene + ": Hall/Ghost field \"prefab\": no prefab file \"prefabs/None.json\"",
      FileName("prefabs/BrokenLamp.json") +
          ": Hall/Lamp1 #TestLamp field \"count\": expected a whole number, got \"many\"",
      FileName("prefabs/BadJson.json") +
          ": line 2, column 19: invalid JSON: syntax error while parsing value - unexpected '}'; expected '[', '{', or "
          "a literal",
      scene + ": Hall/Bad1 field \"prefab\": prefab \"prefabs/BadJson.json\" cannot be used (see its problems)",
      scene + ": Hall/Bad2 field \"prefab\": prefab \"prefabs/BadJson.json\" cannot be used (see its problems)",
      scene + ": Hall/Escape field \"prefab\": path \"../outside.json\" leaves the content folder",
  };
  // Order counts as well, so moving entries in the fixture may reorder this list.
  EXPECT_EQ(result.problems, expected);
  EXPECT_TRUE(result.roots.empty());
}

}  // namespace
}  // namespace engine::datatest
