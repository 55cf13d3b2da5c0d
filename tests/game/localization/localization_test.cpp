// The five-language texts: the one picking rule, static labels in a game scene, and the hint
// sentences read from the "hint" resource, with what the reader does when the resource is broken.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/assets.h"
#include "engine/data/type_registry.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "game/debug/stage_linter.h"
#include "game/localization/json_reader.h"
#include "game/localization/local_text.h"
#include "game/localization/localize_text.h"
#include "game_scene.h"
#include "test_temp_dir.h"

namespace gametest {
namespace {

using L = Language::Name;

// Five texts that all differ, so a Pick that reads the wrong field shows up in the comparison. The
// order of the initialisers is the field order: jp, en, ko, cn, tw.
FiveLanguageText Distinct() { return {"jp", "en", "ko", "cn", "tw"}; }

TEST(LocalTextTest, EachLanguagePicksItsOwnFieldAndAnEmptyOneStaysEmpty) {
  // SYSTEM handed to Pick unresolved gives the English text. Matching it to the device language is
  // a separate step, covered by the label test below.
  const std::pair<L, const char*> table[] = {{L::SYSTEM, "en"}, {L::JP, "jp"}, {L::EN, "en"},
                                             {L::KO, "ko"},     {L::CN, "cn"}, {L::TW, "tw"}};
  const FiveLanguageText text = Distinct();
  for (auto [language, expected] : table) EXPECT_EQ(text.Pick(language), expected) << static_cast<int>(language);
  FiveLanguageText untranslated = text;
  untranslated.ko.clear();
  EXPECT_EQ(untranslated.Pick(L::KO), "");  // no falling back to English
  // A Comment with no text in it does not count as present; one filled language is enough.
  EXPECT_FALSE(Comment{}.Present());
  Comment remark;
  remark.jp = "ここ";
  EXPECT_TRUE(remark.Present());
}

// Fills a label through the registry's field offsets. substr(5) cuts the "text_" prefix, so the
// field text_Jp receives "Jp". The cast holds only while the registered fields of LocalizeText are
// std::string; a field of another type would be overwritten as if it were a string, and a name
// shorter than five characters makes substr throw.
void SetLabelTexts(LocalizeText& label) {
  for (const engine::FieldInfo& field : engine::FieldsOf(label))
    *reinterpret_cast<std::string*>(reinterpret_cast<char*>(&label) + field.offset) = field.name.substr(5);
}

class LocalizationTest : public GameTest {
 protected:
  // The language override and the content root are set through static calls and would outlast the
  // test, so both are put back before the base fixture tears down.
  void TearDown() override {
    engine::Device::ClearLanguageOverride();
    engine::Assets::SetContentRoot("content");
    GameTest::TearDown();
  }
  // Call it before Launch, since the label takes its language at its first frame. The ASSERT
  // returns from this helper only: on a refused tag the failure is recorded and the calling test
  // goes on. Inside the fixture the plain name Device means this method, hence the engine::
  // qualifier on the class.
  void Device(const char* tag) {
    std::string error;
    ASSERT_TRUE(engine::Device::SetLanguageOverride(tag, error)) << error;
  }
  // A label under the views (after the managers, as in the stage) with its five texts "Jp", "En"...
  engine::Text* AddLabel(GameScene& s, const char* name = "Sign") {
    GameObject* o = Add(s.View("1"), name, {0, 0}, {600, 100});
    auto* text = o->AddComponent<engine::Text>();
    // "authored" matches none of the five label texts, so a label that is left unset fails the
    // comparison.
    text->text = "authored";
    SetLabelTexts(*o->AddComponent<LocalizeText>());
    return text;
  }
  // Replaces the hint resource and points the content root at the temporary folder. The unnamed
  // stream closes at the end of its statement, so the file is complete before the root changes.
  // The reader loads during Launch, so this has to come first. A second call in the same test
  // overwrites the earlier file.
  void Resource(const std::string& json) {
    std::filesystem::create_directories(content_ / "resources");
    std::ofstream(content_ / "resources/hint.json") << json;
    engine::Assets::SetContentRoot(content_.path());
  }
  engine::testing::TempDir content_;
};

TEST_F(LocalizationTest, ALabelTakesTheResolvedLanguageOnceAtItsFirstFrame) {
  struct Case {
    const char* device;
    L authored;
    const char* shown;
  };
  // An authored language beats the device, as in the row with "ko" and JP. With SYSTEM the device
  // tag decides: "zh" without a script falls to English, while "zh-Hant" gives the Taiwanese text.
  const Case cases[] = {{"ko", L::SYSTEM, "Ko"},
                        {"ko", L::JP, "Jp"},
                        {"zh", L::SYSTEM, "En"},
                        {"zh-Hant", L::SYSTEM, "Tw"},
                        {"ja", L::SYSTEM, "Jp"}};
  for (const Case& c : cases) {
    Device(c.device);
    engine::Text* text = nullptr;
    Author([&](GameScene& s) {
      s.game->language = c.authored;
      text = AddLabel(s);
    });
    Launch();
    EXPECT_EQ(text->text, c.shown) << c.device;
    GameManager::instance->language = L::TW;  // set once: a later change is not followed
    Frames(2);
    EXPECT_EQ(text->text, c.shown) << c.device;
    // Each case needs a label that meets its first frame anew, so the scene is ended and the
    // process state reset before the next Launch.
    EndScene();
    ResetProcess();
  }
}

TEST_F(LocalizationTest, HintSentencesFollowTheFlagAndTheLanguage) {
  Device("ko");
  // Seven entries: the four empty objects only fill places 3 to 6, so that flag 7 has an entry at
  // index 6.
  Resource(R"({"hintText": [)"
           R"({"jp": "一", "en": "one", "ko": "하나", "cn": "一", "tw": "壹"},)"
           R"({"jp": "二", "en": "two", "ko": "둘", "cn": "二", "extra": 1},)"
           R"({}, {}, {}, {},)"
           R"({"jp": "七", "en": "seven", "ko": "일곱", "cn": "七", "tw": "柒"}]})");
  Author([](GameScene& s) {
    s.managers->AddComponent<JsonReader>();
    s.managers->AddComponent<JsonReader>();  // a second reader never replaces the first
  });
  Launch();
  const JsonReader& reader = *JsonReader::instance;
  EXPECT_EQ(&reader, s().managers->GetComponent<JsonReader>());
  ASSERT_EQ(reader.jsonData.hintText.size(), 7u);
  // Flags count from 1: flag n reads hintText[n - 1], so 1 reads index 0 and 7 reads index 6.
  EXPECT_EQ(reader.HintSentence(1), "하나");
  EXPECT_EQ(reader.HintSentence(7), "일곱");
  // Unlike a label, the reader picks the language at each call, so a change after launch takes
  // effect at once.
  GameManager::instance->language = L::TW;
  EXPECT_EQ(reader.HintSentence(2), "");  // no "tw" member: empty, unknown keys ignored
  engine::Log::Clear();
  EXPECT_EQ(reader.HintSentence(8), "");
  EXPECT_EQ(LogCount("no hint sentence for flag 8"), 1u);
}

TEST_F(LocalizationTest, ABrokenOrMissingResourceLeavesEverySentenceEmptyAndSaysWhy) {
  struct Case {
    const char* json;  // null: no resource at all
    const char* logged;
  };
  // In order: no file, text that is cut off, a list member of the wrong type, and valid JSON whose
  // top level is a list.
  const Case cases[] = {{nullptr, "the \"hint\" resource is missing"},
                        {R"({"hintText": [{"jp": "一",)", "hint: line 1"},
                        {R"({"hintText": {"jp": "一"}})", "\"hintText\" is not a list"},
                        {R"([1, 2])", "not a JSON object"}};
  for (const Case& c : cases) {
    if (c.json) Resource(c.json);
    else engine::Assets::SetContentRoot(content_ / "nothing");
    Author([](GameScene& s) { s.managers->AddComponent<JsonReader>(); });
    // Cleared between authoring and launch, so the count of 1 below covers what the launch itself
    // logs.
    engine::Log::Clear();
    Launch();
    EXPECT_TRUE(JsonReader::instance->jsonData.hintText.empty()) << c.logged;
    EXPECT_EQ(LogCount(c.logged), 1u) << c.logged;
    EXPECT_EQ(JsonReader::instance->HintSentence(1), "");
    Frames(3);  // the game goes on
    EndScene();
    ResetProcess();
  }
}

TEST(HintTableReadTest, PresentFieldsReplaceAbsentOnesKeepAndBadValuesAreNamed) {
  JsonData data;
  // The table starts with one entry and the JSON lists three, so Read has to merge into the first
  // and add the others.
  data.hintText.resize(1);
  data.hintText[0].en = "kept";
  data.hintText[0].jp = "old";
  std::vector<std::string> problems;
  JsonReader::Read(R"({"hintText": [{"jp": "新"}, {"ko": 3}, 5]})", "hint", data, problems);
  // The 5 is no object but still takes a place; dropping it would shift the flag numbers of
  // entries after it.
  ASSERT_EQ(data.hintText.size(), 3u);
  EXPECT_EQ(data.hintText[0].jp, "新");
  EXPECT_EQ(data.hintText[0].en, "kept");
  EXPECT_EQ(data.hintText[1].ko, "");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("hintText[1] (flag 2) \"ko\" is not a text"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("hintText[2] (flag 3) is not an object"), std::string::npos) << problems[1];
}

TEST_F(LocalizationTest, TheLinterNamesEveryMissingLanguageAndALabelBeforeTheSettings) {
  Resource(R"({"hintText": [{"jp": "一", "en": "one", "ko": "하나", "cn": "一"}]})");
  // There is no Launch here: the linter works on the authored tree that Roots hands it.
  GameScene scene;
  scene.managers->AddComponent<JsonReader>();
  auto* label = AddLabel(scene)->gameObject()->GetComponent<LocalizeText>();
  for (const engine::FieldInfo& field : engine::FieldsOf(*label))
    if (field.name == "text_Cn") reinterpret_cast<std::string*>(reinterpret_cast<char*>(label) + field.offset)->clear();
  // "SE" comes before "Managers" in the document: a label there would be set before the language is known.
  GameObject* early = Add(scene.se, "Early", {0, 0}, {600, 100});
  early->AddComponent<engine::Text>();
  SetLabelTexts(*early->AddComponent<LocalizeText>());

  const std::vector<std::string> problems = StageLinter::Check("1_stage.json", scene.Roots());
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (const auto& p : problems) n += p.find(text) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("Sign #LocalizeText field \"text_Cn\": is empty: Simplified Chinese players"), 1u);
  EXPECT_EQ(count("hintText[0] (flag 1) has no \"tw\" sentence"), 1u);
  EXPECT_EQ(count("SE/Early #LocalizeText: comes before the GameManager"), 1u);
  // Counted again without the path: a total of 1 shows that "Sign", which sits after the managers,
  // is not reported.
  EXPECT_EQ(count("comes before the GameManager"), 1u);
  // rfind with position 0 is a prefix test: every problem has to open with the document's name.
  for (const auto& p : problems) EXPECT_EQ(p.rfind("1_stage.json: ", 0), 0u) << p;
}

}  // namespace
}  // namespace gametest
