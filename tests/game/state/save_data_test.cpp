/*
 * Pins down how the save store turns values into text, writes and reads its file, and copes with
 * bad input. Setters change only a map in memory; Save writes that map as one JSON object with
 * parallel key and value lists, and Relaunch drops the memory so that the next use reads the file
 * again. The last tests leave the store aside and check the list and map wrappers and the JSON
 * text functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "game/shared/flag.h"
#include "game/state/save_data.h"
#include "state_fixture.h"

namespace {

// The UTF-8 byte order mark that Save puts at the start of the file; loading also accepts a file
// without it.
const std::string BOM = "\xEF\xBB\xBF";

using SaveDataTest = StateTest;

TEST_F(SaveDataTest, FirstStartFindsNoKeysAndCreatesNoFileUntilSave) {
  EXPECT_FALSE(SaveData::ContainsKey("FlagData"));
  SaveData::SetString("a", "b");
  EXPECT_FALSE(SaveFileExists());
  SaveData::Clear();
  // Saving an empty map still creates a file, so a wiped store and a first start differ on disk.
  ASSERT_TRUE(SaveData::Save());
  EXPECT_EQ(ReadBytes(SavePath()), BOM + R"({"keys":[],"values":[]})");
  EXPECT_EQ(SaveData::DefaultFileName(), std::string(ESCAPE_MAKER) + "." + ESCAPE_PRODUCT + ".savedata.json");
}

TEST_F(SaveDataTest, TypedValuesAreStoredAsTheirText) {
  SaveData::SetInt("a", -5);
  EXPECT_EQ(SaveData::GetString("a", "x"), "-5");
  EXPECT_EQ(SaveData::GetInt("a", 9), -5);
  SaveData::SetString("b", "1.5");
  // The type belongs to the getter, not to the entry: the stored text is parsed on reading. Text
  // that does not parse gives 0, while the default 9 serves only absent keys.
  EXPECT_EQ(SaveData::GetInt("b", 9), 0);
  EXPECT_FLOAT_EQ(SaveData::GetFloat("b", 9), 1.5f);
  EXPECT_EQ(SaveData::GetInt("c", 9), 9);
  EXPECT_FLOAT_EQ(SaveData::GetFloat("c", 2.5f), 2.5f);
  EXPECT_EQ(SaveData::GetString("c", "dflt"), "dflt");

  SaveData::SetFloat("f", 0.1f);
  EXPECT_EQ(SaveData::GetString("f", ""), "0.1");
  // Compared exactly on purpose: the text 0.1 must read back as the very same float.
  EXPECT_EQ(SaveData::GetFloat("f", 0), 0.1f);
  SaveData::SetFloat("g", 3.0f);
  EXPECT_EQ(SaveData::GetString("g", ""), "3");
}

TEST_F(SaveDataTest, IntegerAndFloatTextsParseOnlyWhenWhole) {
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
  };
  // The whole text has to be a number, with one sign and surrounding spaces allowed. 2147483648 is
  // one above the largest 32-bit int, so it gives 0 as an int but still reads as a float; 1e3 is
  // likewise a float only. Infinity and hexadecimal give 0 both ways.
  const Case cases[] = {
      {"7", 7, 7},
      {"+7", 7, 7},
      {" 12 ", 12, 12},
      {"-2147483648", INT32_MIN, -2147483648.0f},
      {"2147483648", 0, 2147483648.0f},
      {"1.5", 0, 1.5f},
      {"1e3", 0, 1000},
      {"", 0, 0},
      {"+-5", 0, 0},
      {"5x", 0, 0},
      {"inf", 0, 0},
      {"0x10", 0, 0},
      {"-0.25", 0, -0.25f},
      {".5", 0, 0.5f},
  };
  for (const Case& c : cases) {
    SaveData::SetString("k", c.text);
    // A result of 99 would mean that unparsable text had been treated as an absent key.
    EXPECT_EQ(SaveData::GetInt("k", 99), c.asInt) << '"' << c.text << '"';
    EXPECT_EQ(SaveData::GetFloat("k", 99), c.asFloat) << '"' << c.text << '"';
  }
}

TEST_F(SaveDataTest, EmptyKeyIsRejectedAndChangesNothing) {
  SaveData::SetString("kept", "1");
  // Caught by hand so that the message can be compared too, which EXPECT_THROW alone would not do.
  auto expectInvalid = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "invalid key!!");
    }
  };
  expectInvalid([] { SaveData::SetString("", "v"); });
  expectInvalid([] { SaveData::GetString("", "v"); });
  expectInvalid([] { SaveData::SetInt("", 1); });
  expectInvalid([] { SaveData::GetFloat("", 1); });
  expectInvalid([] { SaveData::SetClass("", Flag{}); });
  expectInvalid([] { SaveData::Remove(""); });
  expectInvalid([] { SaveData::Savedatabase().GetJsonString(""); });
  // The lookup is the exception: it answers false for an empty key instead of throwing. The key
  // list then shows that no rejected call left an entry behind.
  EXPECT_FALSE(SaveData::ContainsKey(""));
  EXPECT_EQ(SaveData::Keys(), std::vector<std::string>{"kept"});
}

TEST_F(SaveDataTest, RecordsAndListsRoundTripAndAbsentKeysGiveTheDefault) {
  NewFlags flags;
  flags.newflags = {{3.0f, false}, {12.5f, true}};
  SaveData::SetClass("nf", flags);
  EXPECT_EQ(SaveData::GetString("nf", ""),
            R"({"newflags":[{"flagID":3,"enable":false},{"flagID":12.5,"enable":true}]})");
  NewFlags back = SaveData::GetClass("nf", NewFlags{});
  ASSERT_EQ(back.newflags.size(), 2u);
  EXPECT_EQ(back.newflags[1].flagID, 12.5f);
  EXPECT_TRUE(back.newflags[1].enable);

  NewFlags fallback;
  fallback.newflags = {{9, true}};
  EXPECT_EQ(SaveData::GetClass("absent", fallback).newflags.size(), 1u);

  SaveData::SetList("list", std::vector<NewFlag>{{1, true}});
  EXPECT_EQ(SaveData::GetString("list", ""), R"({"target":[{"flagID":1,"enable":true}]})");
  EXPECT_EQ(SaveData::GetList("list", std::vector<NewFlag>{}).size(), 1u);
  EXPECT_EQ(SaveData::GetList("none", std::vector<NewFlag>{{}, {}}).size(), 2u);

  EXPECT_EQ(SaveData::Savedatabase().GetJsonString("list"), SaveData::GetString("list", ""));
  // Here an absent key gives an empty optional, so a caller can tell it from a stored value
  // without choosing a default.
  EXPECT_FALSE(SaveData::Savedatabase().GetJsonString("none").has_value());

  // The text is valid JSON but holds a string where a number belongs. The error has to name both
  // the store key and the path inside the record, or the bad entry could not be found.
  SaveData::SetString("bad", "{\"newflags\":[{\"flagID\":\"three\"}]}");
  try {
    SaveData::GetClass("bad", NewFlags{});
    ADD_FAILURE() << "no error";
  } catch (const RecordJsonError& e) {
    EXPECT_NE(std::string(e.what()).find("\"bad\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("newflags[0].flagID"), std::string::npos) << e.what();
  }
}

TEST_F(SaveDataTest, RemoveAndKeysFollowTheMap) {
  SaveData::SetInt("x", 1);
  SaveData::SetInt("y", 2);
  SaveData::SetInt("z", 3);
  SaveData::Remove("y");
  // Removing an absent key is accepted and changes nothing.
  SaveData::Remove("absent");
  SaveData::SetInt("x", 4);  // a replaced value keeps its place
  EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"x", "z"}));
  ASSERT_TRUE(SaveData::Save());
  EXPECT_EQ(ReadBytes(SavePath()), BOM + R"({"keys":["x","z"],"values":["4","3"]})");
}

TEST_F(SaveDataTest, ClearWithoutSaveLeavesTheFileForTheNextStart) {
  SaveData::SetString("progress", "kept");
  ASSERT_TRUE(SaveData::Save());
  SaveData::Clear();
  EXPECT_FALSE(SaveData::ContainsKey("progress"));
  Relaunch();
  EXPECT_EQ(SaveData::GetString("progress", ""), "kept");
}

TEST_F(SaveDataTest, ReadsFilesWithoutByteOrderMarkAndDropsUnpairedKeys) {
  // Keys and values pair up by position, so c has no partner and is dropped. That is a loadable
  // file, not a broken one, hence no log line.
  WriteBytes(SavePath(), R"({"keys":["a","b","c"],"values":["1","2"]})");
  EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SaveData::GetInt("b", 0), 2);
  EXPECT_EQ(LogLinesContaining("cannot be loaded"), 0u);
}

TEST_F(SaveDataTest, BooleanSettingsLiveInThePreferenceStore) {
  SaveData::SetBool("SE", false);
  EXPECT_FALSE(SaveData::GetBool("SE", true));
  EXPECT_TRUE(SaveData::GetBool("BGM", true));
  EXPECT_FALSE(SaveData::IsCreated()) << "GetBool/SetBool must not create the save store";
  // Written past SetBool to show that a boolean is an integer preference: 2 reads as false even
  // though the default is true.
  engine::Prefs::SetInt("Camera", 2);
  EXPECT_FALSE(SaveData::GetBool("Camera", true)) << "only 1 is true";

  // Wiping and saving the store must leave the preferences alone, so the setting is still there
  // after a relaunch.
  SaveData::Clear();
  ASSERT_TRUE(SaveData::Save());
  Relaunch();
  EXPECT_FALSE(SaveData::GetBool("SE", true));
}

TEST_F(SaveDataTest, TextThatIsNotUtf8IsWrittenAsReplacementCharactersAndStaysLoadable) {
  // C3 A9 is a valid character and stays, while FF can never occur in UTF-8 and becomes EF BF BD.
  // Written raw, it would make the file unloadable at the next start, as the Latin-1 case further
  // down shows.
  SaveData::SetString("name", std::string("caf\xC3\xA9 \xFF!"));
  ASSERT_TRUE(SaveData::Save());
  Relaunch();
  EXPECT_EQ(SaveData::GetString("name", ""), "caf\xC3\xA9 \xEF\xBF\xBD!");
}

TEST_F(SaveDataTest, AFailedWriteIsReportedAndKeepsTheMap) {
  // A plain file stands where the directory should be, so the write fails even for a user whom
  // file permissions would not stop.
  WriteBytes(dir + "/not-a-dir", "x");
  SaveData::SaveDataBase store(dir + "/not-a-dir/", "file.json");
  store.SetString("k", "v");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetString("k", ""), "v");
  EXPECT_EQ(LogLinesContaining(dir + "/not-a-dir/file.json was not written"), 1u);
}

TEST_F(SaveDataTest, SavingLeavesNoTemporaryFiles) {
  for (int i = 0; i < 5; ++i) {
    SaveData::SetInt("n", i);
    ASSERT_TRUE(SaveData::Save());
  }
  EXPECT_EQ(FilesContaining(".tmp-"), std::vector<std::string>{});
  // Five saves give five writes: none is merged or skipped.
  EXPECT_EQ(SaveData::Savedatabase().WriteCount(), 5u);
}

// A file that exists but cannot be loaded: kept aside byte for byte, one log line naming both
// files, and an empty store that saves normally afterwards.
TEST_F(SaveDataTest, UnloadableFilesAreKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A repeated key makes the file unloadable instead of letting one value win, whereas surplus
  // keys are merely dropped. The UTF-16 row passes its length of 8 because the zero bytes would
  // otherwise end the string early.
  const Case cases[] = {
      {"not JSON", "this is not json"},
      {"empty", ""},
      {"truncated", BOM + R"({"keys":["FlagData"],"values":["{\"enableF)"},
      {"an array", R"([["FlagData"],["1"]])"},
      {"no values", R"({"keys":["a"]})"},
      {"values not an array", R"({"keys":["a"],"values":"1"})"},
      {"a value not a string", R"({"keys":["a"],"values":[1]})"},
      {"a key not a string", R"({"keys":[null],"values":["1"]})"},
      {"repeated key", R"({"keys":["a","b","a"],"values":["1","2","3"]})"},
      {"Latin-1 text", "{\"keys\":[\"caf\xE9\"],\"values\":[\"1\"]}"},
      {"UTF-16", std::string("\xFF\xFE{\0\"\0k\0", 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leftovers of the previous case would spoil the counts below, which expect exactly one kept
    // file and one log line.
    for (auto& name : FilesContaining(".broken-")) std::filesystem::remove(dir + "/" + name);
    engine::Log::Clear();
    // The store must be forgotten before the new bytes are written, because a file is read only
    // when a store is first used, here by the Keys call below.
    Relaunch();
    WriteBytes(SavePath(), c.bytes);

    EXPECT_TRUE(SaveData::Keys().empty());
    EXPECT_FALSE(SaveFileExists());
    auto aside = FilesContaining(".broken-");
    ASSERT_EQ(aside.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(aside[0].rfind(SaveData::DefaultFileName() + ".broken-", 0), 0u) << aside[0];
    EXPECT_EQ(ReadBytes(dir + "/" + aside[0]), c.bytes);
    auto lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(SavePath() + " cannot be loaded"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(dir + "/" + aside[0]), std::string::npos) << lines[0];

    SaveData::SetInt("after", 1);
    ASSERT_TRUE(SaveData::Save());
    Relaunch();
    EXPECT_EQ(SaveData::GetInt("after", 0), 1);
  }
}

TEST_F(SaveDataTest, ASecondBrokenFileNeverOverwritesTheFirst) {
  WriteBytes(SavePath(), "first");
  // Called only to make the store open the file and move it aside; the returned keys do not
  // matter.
  SaveData::Keys();
  Relaunch();
  WriteBytes(SavePath(), "second");
  SaveData::Keys();
  auto aside = FilesContaining(".broken-");
  ASSERT_EQ(aside.size(), 2u);
  // A set makes the comparison independent of the order in which the two files are listed.
  std::set<std::string> contents;
  for (auto& name : aside) contents.insert(ReadBytes(dir + "/" + name));
  EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST(Serialization, ListWrapperRefersToTheGivenList) {
  std::vector<int> list{1, 2};
  SaveData::Serialization<int> wrapper(list);
  // Added after wrapping, yet present in the JSON below: the wrapper refers to the list without
  // copying it, so the list must outlive it.
  list.push_back(3);
  EXPECT_EQ(&wrapper.ToList(), &list);
  EXPECT_EQ(RecordJson::ToJson(wrapper), R"({"target":[1,2,3]})");
}

TEST(Serialization, MapWrapperWritesParallelListsAndRejectsRepeatedKeys) {
  InsertionMap<std::string, int> map;
  // Inserted as b then a to show that the output follows insertion order, not sorted order.
  map.Set("b", 2);
  map.Set("a", 1);
  SaveData::Serialization<std::string, int> wrapper(map);
  EXPECT_EQ(RecordJson::ToJson(wrapper), R"({"keys":["b","a"],"values":[2,1]})");
  EXPECT_TRUE(wrapper.keys.empty()) << "writing works on a copy";

  using Pairs = SaveData::Serialization<std::string, int>;
  // Two keys and one value leave only x with 7, the same pairing by position as in the save file;
  // a repeated key is refused here too.
  auto read = RecordJson::FromJson<Pairs>(R"({"keys":["x","y"],"values":[7]})");
  EXPECT_EQ(read.ToDictionary().size(), 1u);
  EXPECT_EQ(*read.ToDictionary().Find("x"), 7);
  EXPECT_THROW(RecordJson::FromJson<Pairs>(R"({"keys":["x","x"],"values":[1,2]})"), RecordJsonError);
}

TEST(RecordJsonText, FloatsAreTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // The text has just as many digits as needed: one third takes eight to read back as the same
  // float, 0.1 takes one.
  const Case cases[] = {{3.0f, "3"},
                        {3.5f, "3.5"},
                        {0.1f, "0.1"},
                        {-0.25f, "-0.25"},
                        {1e20f, "1e+20"},
                        {16777216.0f, "16777216"},
                        {1.0f / 3, "0.33333334"},
                        {-0.0f, "-0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(RecordJson::FloatText(c.value), c.text);
    // Negative zero equals zero in this comparison, so only the text check above guards its sign.
    EXPECT_EQ(RecordJson::Parse(c.text).get<float>(), c.value) << c.text;
  }
  // JSON has no way to write a NaN, so null takes its place.
  EXPECT_EQ(RecordJson::FloatText(std::nanf("")), "null");
}

TEST(RecordJsonText, StringsAreEscapedAsJson) {
  std::string out;
  RecordJson::AppendString(out, "a\"b\\c\nd\te\x01/\xE3\x81\x82");
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\nd\\te\\u0001/\xE3\x81\x82\"");
  EXPECT_EQ(RecordJson::Parse(out).get<std::string>(), "a\"b\\c\nd\te\x01/\xE3\x81\x82");
}

}  // namespace
