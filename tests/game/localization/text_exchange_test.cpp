// Texts out to translators and back: the shipped content survives a round trip byte for byte, a
// translation changes only its own string, and what no longer fits the content (a changed English
// source, a fuzzy entry, a text that is gone) is left out with a note instead of being written.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/json_string_spans.h"
#include "game/localization/po_file.h"
#include "game/localization/text_catalogue.h"
#include "game/localization/text_exchange.h"
#include "test_temp_dir.h"

namespace {

namespace fs = std::filesystem;
// Place of Korean in the order jp, en, ko, cn, tw. The same number indexes the lists given to
// ImportAll, which is why the tests pass {{}, {}, ko}.
constexpr size_t KO = 2;

// Binary mode keeps line endings as they are, which a byte comparison needs. A file that cannot be
// opened reads as an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file and creates missing folders. The unnamed stream closes at the end of the
// statement, so a Read right after sees the full text.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Every edit of every language's entries applied to the files of DIR.
std::vector<std::string> ImportAll(const std::string& dir, const std::vector<std::vector<PoEntry>>& byLanguage) {
  // Problems of the catalogue are dropped and only the import notes are returned. The index in
  // byLanguage is the language number, and an empty list means nothing to import for it.
  std::vector<std::string> problems, notes;
  // The catalogue is read from the files as they are now, not as they were at export. That is how
  // an English text rewritten in between can be noticed.
  const TextCatalogue catalogue = TextCatalogue::Read(dir, problems);  // the fixture's cut text is known
  // Edits are keyed by the file's path below dir and gathered over all languages first, so each
  // file is read, changed and written once.
  std::map<std::string, std::vector<TextExchange::Edit>> edits;
  for (size_t l = 0; l < byLanguage.size(); ++l) TextExchange::Import(catalogue, l, byLanguage[l], edits, notes);
  for (auto& [file, list] : edits) Write(dir + "/" + file, TextExchange::Apply(Read(dir + "/" + file), list));
  return notes;
}

// A raw string, so \n and \" stay two-character JSON escapes in the file. The fixture holds two
// siblings named "Sign", two component types with different field names, one empty Korean text,
// and "Cut", which lacks cn and tw.
const char* const LABELS = R"({
  "objects": [
    { "name": "Canvas", "children": [
        { "name": "Sign", "components": [ { "type": "Text" },
            { "type": "ShellLabel", "jp": "出口", "en": "Exit", "ko": "출구", "cn": "出口", "tw": "出口" } ] },
        { "name": "Sign", "components": [
            { "type": "LocalizeText", "text_Jp": "扉\nです", "text_En": "A \"door\"\nhere", "text_Ko": "",
              "text_Cn": "门", "text_Tw": "門" } ] },
        { "name": "Cut", "components": [ { "type": "ShellLabel", "jp": "a", "en": "b", "ko": "c" } ] } ] } ]
})";

TEST(TextExchangeTest, TheShippedContentSurvivesARoundTripByteForByte) {
  engine::testing::TempDir temp;
  const fs::path content = fs::path(temp.path()) / "content";
  // The import writes into the folder it is given, so it works on a copy and the source tree stays
  // untouched.
  fs::copy(std::string(ESCAPE_SOURCE_DIR) + "/content", content, fs::copy_options::recursive);
  std::vector<std::string> problems, notes;
  const TextCatalogue catalogue = TextCatalogue::Read(content.string(), problems);
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Guards against an empty pass: with no texts found, nothing would be imported and the files
  // would match anyway.
  ASSERT_GT(catalogue.Texts().size(), 10u);
  std::vector<std::vector<PoEntry>> all;
  for (size_t l = 0; l < TextCatalogue::LANGUAGES; ++l) {
    // Through the file format and back, as a translator's tool would hand it over.
    const std::string po = PoFile::Write(TextCatalogue::Codes()[l], TextExchange::Export(catalogue, l, notes));
    all.push_back(PoFile::Read(po, "x.po", problems));
    // An untranslated text is exported too, with an empty msgstr, so the count is the same for
    // each language. The PO header does not come back as an entry.
    EXPECT_EQ(all.back().size(), catalogue.Texts().size()) << TextCatalogue::Codes()[l];
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_TRUE(ImportAll(content.string(), all).empty());
  const std::string shipped = std::string(ESCAPE_SOURCE_DIR) + "/content";
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (!entry.is_regular_file()) continue;
    // The path relative to the shipped folder finds the matching file in the copy. A file missing
    // there reads as empty and differs from any shipped file with content.
    EXPECT_EQ(Read(entry.path()), Read(content / fs::relative(entry.path(), shipped))) << entry.path();
  }
}

TEST(TextExchangeTest, TheCatalogueKeysTextsByNamesAndNamesAnIncompleteOne) {
  engine::testing::TempDir temp;
  Write(temp.path() + "/scenes/1.json", LABELS);
  std::vector<std::string> problems;
  const TextCatalogue catalogue = TextCatalogue::Read(temp.path(), problems);
  // "Cut" has three of five fields: it is reported as a problem and left out of the texts.
  ASSERT_EQ(catalogue.Texts().size(), 2u);
  // A key is the file, the path of object names and the component type. Only a repeated sibling
  // name gets an index, so the first "Sign" stays bare and the second is Sign[1].
  EXPECT_EQ(catalogue.Texts()[0].key, "scenes/1.json Canvas/Sign#ShellLabel");
  EXPECT_EQ(catalogue.Texts()[1].key, "scenes/1.json Canvas/Sign[1]#LocalizeText");  // the second "Sign"
  // Variants hold decoded values in language order, with English at 1: the quotes and the line
  // break are real characters here.
  EXPECT_EQ(catalogue.Texts()[1].variants[1], "A \"door\"\nhere");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "scenes/1.json: Canvas/Cut #ShellLabel: has 3 of the five language fields (jp, en, ko, cn, tw)");
}

TEST(TextExchangeTest, ATranslationChangesOnlyItsOwnString) {
  engine::testing::TempDir temp;
  const std::string file = temp.path() + "/scenes/1.json";
  Write(file, LABELS);
  std::vector<std::string> problems, notes;
  std::vector<PoEntry> ko = TextExchange::Export(TextCatalogue::Read(temp.path(), problems), KO, notes);
  ASSERT_EQ(ko.size(), 2u);
  // The id of an entry is the English text, whichever language is exported; str is the present
  // text of that language.
  EXPECT_EQ(ko[1].id, "A \"door\"\nhere");
  EXPECT_EQ(ko[1].str, "");  // not yet translated
  ko[1].str = "여기 \"문\"\n이에요";
  EXPECT_TRUE(ImportAll(temp.path(), {{}, {}, ko}).empty());
  std::string expected = LABELS;
  const std::string before = R"("text_Ko": "")";
  expected.replace(expected.find(before), before.size(), R"("text_Ko": "여기 \"문\"\n이에요")");
  EXPECT_EQ(Read(file), expected);
}

TEST(TextExchangeTest, WhatNoLongerFitsTheContentIsLeftOutWithANote) {
  engine::testing::TempDir temp;
  const std::string file = temp.path() + "/scenes/1.json";
  Write(file, LABELS);
  std::vector<std::string> problems, notes;
  std::vector<PoEntry> ko = TextExchange::Export(TextCatalogue::Read(temp.path(), problems), KO, notes);
  ko[0].str = "비상구";
  ko[1].str = "문";
  ko[1].fuzzy = true;
  // Copied after its str was set, so this entry carries a real translation and its context alone
  // makes it unfit.
  PoEntry gone = ko[0];
  gone.context = "scenes/1.json Canvas/Gone#ShellLabel";
  ko.push_back(gone);
  // The English of the first text is rewritten after the export: its translation is stale.
  std::string changed = LABELS;
  // The 6 is the length of "Exit" with both quotes. Searching with the quotes hits the JSON value
  // itself.
  changed.replace(changed.find("\"Exit\""), 6, "\"Way out\"");
  Write(file, changed);
  const std::vector<std::string> left = ImportAll(temp.path(), {{}, {}, ko});
  // Notes come in the order of the entries: stale, fuzzy, gone.
  ASSERT_EQ(left.size(), 3u);
  EXPECT_NE(left[0].find("Canvas/Sign#ShellLabel\" was translated from an English text that has changed"),
            std::string::npos);
  EXPECT_NE(left[1].find("is marked fuzzy"), std::string::npos);
  EXPECT_NE(left[2].find("Canvas/Gone#ShellLabel\" is no text of the content"), std::string::npos);
  // With each entry left out, the file keeps the rewritten English and the old Korean.
  EXPECT_EQ(Read(file), changed);
}

TEST(PoFileTest, ReadsWhatToolsWriteAndNamesTheLineItCannot) {
  // The raw string passes the escapes on for PoFile to decode. The entry with the empty msgid is
  // the header, the #~ lines are obsolete entries, and neither is returned. The k2 entry follows
  // them without a blank line and still has to be split off.
  const char* const text = R"(msgid ""
msgstr ""
"Language: ko\n"

# a translator's own remark
#. Canvas/Sign #ShellLabel
#: scenes/1.json
#, fuzzy, c-format
msgctxt "k1"
msgid ""
"two\n"
"lines"
msgstr "두\n줄 \"인용\" \\ 끝"

#~ msgid "obsolete"
#~ msgstr "old"
msgctxt "k2"
msgid "one"
msgstr ""
)";
  std::vector<std::string> problems;
  const std::vector<PoEntry> entries = PoFile::Read(text, "ko.po", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].context, "k1");
  // The strings after a keyword are joined: "" plus "two\n" plus "lines".
  EXPECT_EQ(entries[0].id, "two\nlines");
  EXPECT_EQ(entries[0].str, "두\n줄 \"인용\" \\ 끝");
  EXPECT_TRUE(entries[0].fuzzy);
  EXPECT_EQ(entries[0].reference, "scenes/1.json");
  EXPECT_EQ(entries[1].id, "one");
  // Flags belong to one entry: the fuzzy mark of k1 must not carry over to k2.
  EXPECT_FALSE(entries[1].fuzzy);

  const std::pair<const char*, const char*> broken[] = {
      {"msgid \"a\"\nmsgstr \"b\n", "ko.po: line 2: a string the PO format does not allow"},
      {"msgstr \"b\"\n", "ko.po: line 1: msgstr without a msgid"},
      {"msgid \"a\"\nmsgid_plural \"as\"\n", "ko.po: line 2: an unknown keyword"},
      {"msgid \"a\\q\"\nmsgstr \"\"\n", "ko.po: line 1: a string the PO format does not allow"},
      {"\"stray\"\n", "ko.po: line 1: a string the PO format does not allow here"},
  };
  for (auto [po, message] : broken) {
    problems.clear();
    PoFile::Read(po, "ko.po", problems);
    ASSERT_EQ(problems.size(), 1u) << po;
    // Only the start of the message is compared, so it may end in further detail.
    EXPECT_EQ(problems[0].rfind(message, 0), 0u) << problems[0];
  }
}

TEST(JsonStringSpansTest, EachStringValueIsFoundByItsPointerAndQuotedBackToTheSameValue) {
  const std::string text = R"({"a/b": ["x", {"k": "va\"l\u00e9"}], "n": 1.5e3, "t": true, "s": "\\"})";
  bool ok = false;
  const auto spans = engine::JsonStringSpans::Find(text, ok);
  ASSERT_TRUE(ok);
  // The three are the string values "x", the one under "k" and the one under "s". Object keys, the
  // number and the boolean have no span.
  ASSERT_EQ(spans.size(), 3u);
  const nlohmann::json parsed = nlohmann::json::parse(text);
  for (const auto& [pointer, span] : spans) {
    // A span includes both quotes, so the cut text is a JSON literal that parses on its own.
    const std::string literal = text.substr(span.begin, span.end - span.begin);
    const std::string value = parsed.at(nlohmann::json::json_pointer(pointer)).get<std::string>();
    EXPECT_EQ(nlohmann::json::parse(literal), value) << pointer;
    // Quote need not restore the same spelling, only the same value: é may come back plain or as
    // an escape.
    EXPECT_EQ(nlohmann::json::parse(engine::JsonStringSpans::Quote(value)), value) << pointer;
  }
  // Pointers follow the JSON Pointer rules, where a slash inside a key is written ~1: the key a/b
  // becomes a~1b.
  EXPECT_EQ(spans.count("/a~1b/1/k"), 1u);
  // JSON forbids raw control characters in a string, so the parse would throw if Quote let one
  // through.
  const char* const control = "tab\tnl\nbell\x07";
  EXPECT_EQ(nlohmann::json::parse(engine::JsonStringSpans::Quote(control)), control);
  // A string without its end, a list without its end, and a key without its colon. ok still holds
  // true from the first Find, so the failing call has to set it to false itself.
  for (const char* bad : {"{\"a\": \"x}", "[1, 2", "{\"a\" 1}"}) {
    engine::JsonStringSpans::Find(bad, ok);
    EXPECT_FALSE(ok) << bad;
  }
}

}  // namespace
