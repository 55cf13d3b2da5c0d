// The stage linter over a small room that breaks no rule, and over copies of it that break one
// rule each: every copy gets exactly one message, naming the object and the field at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lint_scene.h"

namespace {

using engine::testing::SceneComponent;
using engine::testing::SceneObject;
using nlohmann::json;

const std::string CONTENT = std::string(ESCAPE_TEST_FIXTURES) + "/lint/content";

// An object with a Text of font size 60 (and `text` fields on top), optionally a ShellLabel.
json TextObject(const std::string& name, float width, float height, json text, json label = nullptr) {
  // These defaults apply to every text made here. With raycastTarget off, the text is not meant to
  // count as something to tap.
  json component = {{"type", "Text"}, {"fontSize", 60}, {"raycastTarget", false}};
  // The given fields win over the defaults, and new ones such as horizontalOverflow are added. An
  // empty object changes nothing, which is what the label cases pass. The check is there because
  // update throws when given anything but an object.
  if (text.is_object()) component.update(text);
  // json::array is spelled out because braces around a single json value may be taken as a copy of
  // that value and not as a list of one.
  json components = json::array({component});
  // Null, the default, means no ShellLabel at all. The label comes in by value, so adding the type
  // changes only the local copy; the caller passes just the texts by language.
  if (!label.is_null()) {
    label["type"] = "ShellLabel";
    components.push_back(label);
  }
  return {{"name", name}, {"rect", {{"size", {width, height}}}}, {"components", components}};
}

// For a case that breaks no rule, the message is empty and the count is 0. The search for an empty
// text then succeeds trivially, and the count alone decides.
struct Case {
  const char* name;
  std::function<void(json&)> edit;
  const char* message;  // one of the problems, in part
  size_t count = 1;     // one fault may break the rule of more than one component
};

class StageLinterTest : public ::testing::Test {
 protected:
  // Sets a path shared by the whole process. It has to happen before Lint loads a scene that
  // refers to files by paths such as sfx/door.json, and TearDown puts the default back even when
  // an expectation in the test has failed.
  void SetUp() override { engine::Assets::SetContentRoot(CONTENT); }
  void TearDown() override { engine::Assets::SetContentRoot("content"); }

  // Reads the file again on each call, so every case starts from the room that the first test
  // found to break no rule.
  static json Base() {
    std::ifstream in(CONTENT + "/scenes/1_room.json");
    return json::parse(in);
  }
  static std::vector<std::string> Lint(const json& scene) {
    // The scene is turned back into text and loaded as the game would load it, under the file name
    // that the messages begin with.
    engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(scene.dump(), "1_room.json");
    // Keeps loader errors apart from linter messages: an edit must leave a scene that loads,
    // otherwise the case fails here whatever the linter says.
    EXPECT_TRUE(result.ok()) << (result.problems.empty() ? "" : result.problems.front());
    std::vector<engine::GameObject*> roots;
    // Plain pointers into the result, which owns the objects. They are valid only while the result
    // exists, so Check must be called inside this function.
    for (auto& root : result.roots) roots.push_back(root.get());
    return StageLinter::Check("1_room.json", roots);
  }
};

TEST_F(StageLinterTest, TheFixtureRoomBreaksNoRule) {
  auto problems = Lint(Base());
  // The first message is printed only on failure, when there is one to print; front() is not
  // reached for an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StageLinterTest, EachBrokenRoomGetsOneMessageNamingTheFault) {
  // The cases rely on names, positions and sizes in the fixture room. A change to that file can
  // alter a count or an index here, for example when a new tap target comes to lie under an arrow
  // or another entry joins the catalogue.
  const std::vector<Case> cases = {
      {"base view misnamed", [](json& s) { SceneObject(s, "Canvas/Rooms/1/1")["name"] = "1b"; },
       "1_room.json: Canvas/Rooms/1: wall 1 must hold its base view \"1\" as its first child"},
      {"view of another wall",
       [](json& s) {
         // The new view has a name and nothing else, so no component on it can add a message. "2b"
         // belongs to wall 2 by its first character and is put under wall 3.
         SceneObject(s, "Canvas/Rooms/3")["children"].push_back({{"name", "2b"}});
       },
       "Canvas/Rooms/3/2b: a view of wall 3 must be named by its back ID, starting with \"3\""},
      {"view name twice",
       [](json& s) {
         // "4a" is a proper name for a view of wall 4, so the prefix rule holds and only the
         // repetition is at fault. The message points back to the first object with that name.
         SceneObject(s, "Canvas/Rooms/4")["children"].push_back({{"name", "4a"}});
       },
       "the view name \"4a\" is used twice (first at Canvas/Rooms/4/4a)"},
      {"three walls", [](json& s) { SceneComponent(s, "Managers/Room", "Room")["rooms"].erase(3); },
       "Managers/Room #Room field \"rooms\": lists 3 walls; a room has exactly 4"},
      {"sub-room view off its entry",
       [](json& s) { SceneObject(s, "Canvas/Rooms/Room_Attic")["children"][1]["name"] = "ya"; },
       "Canvas/Rooms/Room_Attic/ya: a view of sub-room Room_Attic must be named by its back ID, starting with \"x\""},
      {"sub-room entered from no view",
       [](json& s) { SceneComponent(s, "Managers/Room", "Room")["subRooms"][0]["source"] = "Canvas/Forward"; },
       "#Room field \"subRooms[0].source\": the view the sub-room is entered from must be a view of the room"},
      {"warp to a picture",
       [](json& s) {
         // The note lies inside view 1a but is not a view itself, so being somewhere below a view
         // is not enough for a warp target.
         SceneComponent(s, "Canvas/Rooms/1/1/ToDrawer", "TouchManager")["warpID"] = "Canvas/Rooms/1/1a/Note";
       },
       "Canvas/Rooms/1/1/ToDrawer #TouchManager field \"warpID\": Canvas/Rooms/1/1a/Note is no view of the room"},
      {"button opening a picture",
       [](json& s) { SceneComponent(s, "Canvas/Forward", "Button")["onClick"][0]["arg"] = "Canvas/Party"; },
       "Canvas/Forward #Button field \"onClick[0]\": Room.GoForward is given Canvas/Party, which is no view"},
      {"warp to no view", [](json& s) { SceneComponent(s, "Canvas/Forward", "Button")["onClick"][1]["arg"] = "2z"; },
       "Canvas/Forward #Button field \"onClick[1]\": Room.Warp is given \"2z\", which names no view"},
      {"flag beyond the table",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/1/1/Key", "TouchManager")["enableFlagID"] = 60; },
       "Canvas/Rooms/1/1/Key #TouchManager field \"enableFlagID\": flag 60 is outside the table"},
      {"negative flag", [](json& s) { SceneComponent(s, "Canvas/Rooms/1/1a/Lock", "TouchManager")["needFlagID"] = -1; },
       "#TouchManager field \"needFlagID\": flag -1 is outside the table"},
      {"condition on flag 0",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/1/1a/Note", "SupplementsManager")["needFlagIDs"] = {0}; },
       "#SupplementsManager field \"needFlagIDs[0]\": 0 is no flag and is never set"},
      {"item missing from the catalogue",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/1/1a/Lock", "TouchManager")["useItemName"] = "lighter"; },
       "Canvas/Rooms/1/1a/Lock #TouchManager field \"useItemName\": the item \"lighter\" has no entry in the "
       "catalogue"},
      {"catalogue entry twice",
       [](json& s) {
         // The catalogue holds three entries, so the repeated key becomes itemList[3], and the
         // message names the second of the two.
         SceneComponent(s, "Managers/Catalogue", "ItemListEntity")["itemList"].push_back({{"name", "key"}});
       },
       "#ItemListEntity field \"itemList[3]\": \"key\" is listed twice"},
      {"catalogue without None first",
       [](json& s) { SceneComponent(s, "Managers/Catalogue", "ItemListEntity")["itemList"].erase(0); },
       "#ItemListEntity field \"itemList[0]\": the catalogue starts with the None entry"},
      {"shared player missing", [](json& s) { SceneObject(s, "Sound/SE")["children"].erase(0); },
       "Canvas/Rooms/1/1/Key #TouchManager: looks up the sound player \"correct\", which the scene object Sound/SE "
       "does not hold"},
      {"no _SE for a door's own player", [](json& s) { SceneObject(s, "Sound")["children"].erase(2); },
       "Canvas/Rooms/1/1a/Lock #UseKey: adds sound players of its own to \"_SE\", but the scene has no object \"_SE\"",
       2},
      {"no tagged pickup sound",
       [](json& s) {
         // Both edits are needed. The message is given on the PickupObj, the component that plays
         // the tagged sound, and it is this case that adds one to the key.
         SceneObject(s, "Sound/SE/getItem").erase("tag");
         SceneObject(s, "Canvas/Rooms/1/1/Key")["components"].push_back({{"type", "PickupObj"}, {"itemName", "key"}});
       },
       "Canvas/Rooms/1/1/Key #PickupObj: plays the sound player tagged \"GetItemSound\""},
      {"tap target too small",
       [](json& s) {
         // The width of 160 is enough; the height of 100 is below the least of 120. One short side
         // is enough to be reported.
         SceneObject(s, "Canvas/Forward")["rect"]["size"] = {160, 100};
       },
       "Canvas/Forward #Button: a tap target of 160 x 100 canvas units; the least a finger can hit is 120 x 120"},
      {"tap target scaled down",
       [](json& s) {
         // The size itself stays as it is. The message gives 100 x 100, so a rectangle of 200 x
         // 200 is measured after scaling by 0.5, and that is below 120.
         SceneObject(s, "Canvas/Party")["rect"]["scale"] = {0.5, 0.5};
       },
       "Canvas/Party #TouchManager: a tap target of 100 x 100 canvas units"},
      {"title routine unknown",
       [](json& s) { SceneComponent(s, "Canvas/Title", "TitleAnimation")["playAnimName"] = "Dance"; },
       "Canvas/Title #TitleAnimation field \"playAnimName\": no routine named \"Dance\""},
      {"title routine without its picture",
       [](json& s) { SceneComponent(s, "Canvas/Title", "TitleAnimation")["images"] = json::array(); },
       "Canvas/Title #TitleAnimation field \"images\": Swing uses images[0] to images[0]; none is set"},
      {"watermelon short of pictures",
       [](json& s) {
         auto& images = SceneComponent(s, "Canvas/Party", "BeachHouse.UseWatermelon")["images"];
         // The higher index goes first: after erase(5) the list would be one shorter, and erase(6)
         // would be out of range. The two missing pictures give one message each, hence the count
         // of 2.
         images.erase(6);
         images.erase(5);
       },
       "Canvas/Party #BeachHouse.UseWatermelon field \"images\": UseWatermelon: images[5] is missing", 2},
      {"texts that fit, a label in all five languages",
       [](json& s) {
         // The counterpart of the cases that follow: the same rectangle of 600 x 120 and font size
         // 60, with short texts, must give no message at all.
         SceneObject(s, "Canvas")["children"].push_back(TextObject("Sign", 600, 120, {{"text", "Exit"}}));
         SceneObject(s, "Canvas")["children"].push_back(
             TextObject("Label", 600, 120, json::object(),
                        {{"jp", "出口"}, {"en", "Exit"}, {"ko", "출구"}, {"cn", "出口"}, {"tw", "出口"}}));
       },
       "", 0},
      {"a 64k-character word in a sign",
       [](json& s) {
         // One word without a space gives the wrapping nowhere to break, and its length also tries
         // the measuring on a very large input. The expected text stops before the numbers, which
         // depend on the font.
         SceneObject(s, "Canvas")["children"].push_back(
             TextObject("Sign", 600, 120, {{"text", std::string(65536, 'm')}}));
       },
       "1_room.json: Canvas/Sign #Text: the text needs "},
      {"an unwrapped text wider than its rectangle",
       [](json& s) {
         // With horizontalOverflow set to Overflow the text stays on one line, so the width of 200
         // is what it has to fit.
         SceneObject(s, "Canvas")["children"].push_back(
             TextObject("Sign", 200, 120, {{"text", "Front door"}, {"horizontalOverflow", "Overflow"}}));
       },
       "Canvas/Sign #Text: the text needs "},
      {"a label too long in one language",
       [](json& s) {
         // Four of the texts fit and only the English one is too long. This shows that each
         // language is measured and that the message names the one at fault.
         SceneObject(s, "Canvas")["children"].push_back(TextObject("Label", 600, 120, json::object(),
                                                                   {{"jp", "出口"},
                                                                    {"en", "Leave the house through the front door"},
                                                                    {"ko", "출구"},
                                                                    {"cn", "出口"},
                                                                    {"tw", "出口"}}));
       },
       "Canvas/Label #Text: the en text of ShellLabel needs "},
      {"a Korean text with characters its face cannot draw",
       [](json& s) {
         // The text has three Thai characters, one of them twice. The message counts all 3
         // occurrences but lists each different character once, so two appear between the quotes.
         SceneObject(s, "Canvas")["children"].push_back(
             TextObject("Label", 600, 120, json::object(),
                        {{"jp", "出口"}, {"en", "Exit"}, {"ko", "출구 ก ข ก"}, {"cn", "出口"}, {"tw", "出口"}}));
       },
       "Canvas/Label #Text: the ko text of ShellLabel has 3 characters its language's font face cannot draw (they "
       "would show as boxes): \"กข\""},
      {"a label empty in Traditional Chinese",
       [](json& s) {
         SceneObject(s, "Canvas")["children"].push_back(
             TextObject("Label", 600, 120, json::object(),
                        {{"jp", "出口"}, {"en", "Exit"}, {"ko", "출구"}, {"cn", "出口"}, {"tw", ""}}));
       },
       "Canvas/Label #Text: the tw text of ShellLabel is empty: its players would see an empty label"},
      {"a side arrow over the wall's targets",
       [](json& s) {
         // The arrow has a size but no position of its own, and it becomes an arrow only through
         // the Room field set on the next line. Two tap targets lie under it, one message each;
         // the key is the one looked for.
         SceneObject(s, "Canvas")["children"].push_back({{"name", "Arrow"}, {"rect", {{"size", {160, 160}}}}});
         SceneComponent(s, "Managers/Room", "Room")["leftArrow"] = "Canvas/Arrow";
       },
       "Canvas/Rooms/1/1/Key: a tap target lies under Canvas/Arrow (move it, or the art, clear of the arrow)", 2},
      {"a back arrow over a corner of a shadow that fills the close-up",
       [](json& s) {
         // The path names an object that is added only further down. That works because the field
         // is plain text until the finished scene is loaded.
         SceneComponent(s, "Managers/Room", "Room")["backArrow"] = "Canvas/Rooms/1/1z/Arrow";
         // Both anchors and the pivot are at (0, 0), which pins the 160 x 160 arrow into one
         // corner of its parent.
         const json corner = {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"size", {160, 160}}};
         // Anchors from (0, 0) to (1, 1) with a size of 0 stretch the shadow over the whole
         // parent.
         const json fill = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}};
         // The shadow covers 1080 x 1350 units and the arrow 160 x 160 of them, less than 2
         // percent. The two overlap, yet no message is expected. The name "1z" starts with the
         // wall's number, so the naming rule is kept too.
         SceneObject(s, "Canvas/Rooms/1")["children"].push_back(
             {{"name", "1z"},
              {"active", false},
              {"rect", {{"size", {1080, 1350}}}},
              {"children",
               {{{"name", "Shadow"},
                 {"rect", fill},
                 {"components", {{{"type", "Image"}}, {{"type", "SupplementsManager"}, {"needFlagIDs", {1}}}}}},
                {{"name", "Arrow"}, {"rect", corner}}}}});
       },
       "", 0},
      {"key animation short of a picture",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/1/1a/Lock", "UseKey")["images"].erase(1); },
       "Canvas/Rooms/1/1a/Lock #UseKey field \"images\": UseKey: images[1] is missing"},
      {"answer longer than the dials",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/2/2a/Dials", "Rotate")["answer"] = "310"; },
       "Canvas/Rooms/2/2a/Dials #Rotate field \"answer\": \"310\" has 3 characters for 2 elements (rotateObj)"},
      {"answer shorter than the pieces",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/2/2a/Tiles", "Sort")["answer"] = "2"; },
       "Canvas/Rooms/2/2a/Tiles #Sort field \"answer\": \"2\" has 1 characters for 2 elements (images)"},
      {"dial digit beyond its cycle",
       [](json& s) {
         // The answer still has two characters for the two dials, so the length rule is not
         // touched. The '1' is a state the dial can show; the 'A' is not.
         SceneComponent(s, "Canvas/Rooms/2/2a/Dials", "Rotate")["answer"] = "1A";
         SceneComponent(s, "Canvas/Rooms/2/2a/Dials", "Rotate")["symmetry"] = true;
       },
       "Dials #Rotate field \"answer\": character 1 'A' is no state of its dial, which shows the upper-case hex digits "
       "0 to 1"},
      {"switch short of pictures",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/2/2a/Switches", "Switch")["spriteArray"][1]["sprites"].erase(1); },
       "Switches #Switch field \"spriteArray[1]\": holds 1 pictures; every switch cycles through 2"},
      {"sort position short of pictures",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/2/2a/Tiles", "Sort")["spriteArray"][0]["sprites"].erase(1); },
       "Tiles #Sort field \"spriteArray[0]\": holds 1 pictures; any of the 2 pieces may come to this position"},
      {"key animation without its door",
       [](json& s) { SceneComponent(s, "Canvas/Rooms/1/1a/Lock", "UseKey").erase("door"); },
       "Canvas/Rooms/1/1a/Lock #UseKey: UseKey: door is missing"},
      {"answer animation short of its picture",
       [](json& s) {
         // The animation gets its sound but no images, so the picture is the one thing it lacks.
         SceneObject(s, "Canvas/Rooms/2/2a/Dials")["components"].push_back(
             {{"type", "BeachHouse.AnswerCrab"}, {"audios", {"sfx/door.json"}}});
       },
       "Canvas/Rooms/2/2a/Dials #BeachHouse.AnswerCrab field \"images\": AnswerCrab: images[0] is missing"},
      {"AnswerOpen with authored groups",
       [](json& s) {
         // The reference names the object and not its component list, so it stays valid while
         // components are added to that list.
         auto& dials = SceneObject(s, "Canvas/Rooms/2/2a/Dials");
         // The group has to exist on the object, because the canvasGroups reference added next
         // points to it. Without it the case would test a broken reference and not the rule about
         // authored groups.
         dials["components"].push_back({{"type", "CanvasGroup"}});
         dials["components"].push_back(
             {{"type", "AnswerOpen"}, {"canvasGroups", {"Canvas/Rooms/2/2a/Dials#CanvasGroup"}}});
       },
       "Dials #AnswerOpen field \"canvasGroups\": AnswerBackAnim adds the groups it fades to canvasGroups"},
      {"AnswerOpen opening no door",
       [](json& s) {
         // The door target moves to an object that exists but carries no Door. The rule concerns
         // AnswerOpen, which the next line adds to the dials.
         SceneComponent(s, "Canvas/Rooms/2/2a/Dials", "Rotate")["doorTouch"] = "Canvas/Party";
         SceneObject(s, "Canvas/Rooms/2/2a/Dials")["components"].push_back({{"type", "AnswerOpen"}});
       },
       "Dials #AnswerOpen: AnswerOpenAnim opens the doorTouch Canvas/Party, which carries no Door"},
  };
  for (const Case& c : cases) {
    // A fresh copy of the room for each case, since the edit changes it in place.
    json scene = Base();
    c.edit(scene);
    auto problems = Lint(scene);
    std::string all;
    for (auto& p : problems) all += "\n  " + p;
    // The count is compared with the case's own number and all messages are printed on a mismatch,
    // so an unexpected extra message can be read straight from the output.
    EXPECT_EQ(problems.size(), c.count) << c.name << ":" << all;
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":" << all;
  }
}

}  // namespace
