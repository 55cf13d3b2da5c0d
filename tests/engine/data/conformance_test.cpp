// Every file of the JSON conformance corpus, read as a scene, as a prefab, and spliced into every
// place of a scene where a value goes: each load either succeeds or is refused with messages that
// name the file, and none crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/data/scene_loader.h"
#include "tests/engine/data/data_test_support.h"

namespace engine::datatest {
namespace {

namespace fs = std::filesystem;

// The corpus is vendored with the tests; a missing or emptied folder is a broken checkout, and a
// skip here would let every corpus check pass by doing nothing.
const fs::path CORPUS = ESCAPE_TEST_FIXTURES "/json-conformance";

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  std::error_code error;
  for (auto& entry : fs::directory_iterator(CORPUS, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectLoadedOrRefused(const SceneLoadResult& result, const std::string& name, const std::string& where) {
  if (result.ok()) return;
  EXPECT_TRUE(result.roots.empty()) << where;
  for (auto& p : result.problems) EXPECT_EQ(p.rfind(name + ": ", 0), 0u) << where << ": " << p;
}

// Places where a value of any kind can stand in a scene; "@" is replaced by the value.
const char* const SLOTS[] = {
    R"({ "name": @, "objects": [] })",
    R"({ "objects": @ })",
    R"({ "objects": [ @ ] })",
    R"({ "objects": [ { "name": @ } ] })",
    R"({ "objects": [ { "name": "A", "active": @, "tag": @ } ] })",
    R"({ "objects": [ { "name": "A", "rect": @ } ] })",
    R"({ "objects": [ { "name": "A", "rect": { "pos": @, "size": @, "rotation": @, "scale": @, "z": @ } } ] })",
    R"({ "objects": [ { "name": "A", "components": @, "children": @ } ] })",
    R"({ "objects": [ { "name": "A", "components": [ @ ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": @ } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "count": @, "level": @, "label": @,
         "lit": @, "mode": @, "offset": @, "spot": @, "tint": @, "enabled": @ } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "target": @, "partner": @, "group": @,
         "note": @ } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "wires": @, "group": [ @ ] } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "wires": [ @, { "to": @, "weight": @ } ] } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "onUse": @ } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "onUse": [ @, { "target": @, "method": @ } ] } ] } ] })",
    R"({ "objects": [ { "name": "A", "components": [ { "type": "TestLamp", "onUse": [
         { "target": ".#TestLamp", "method": "SetCount", "arg": @ }, { "target": ".#TestLamp", "method": "SetLevel", "arg": @ },
         { "target": ".#TestLamp", "method": "SetLabel", "arg": @ }, { "target": ".", "method": "SetActive", "arg": @ },
         { "target": ".#TestLamp", "method": "Show", "arg": @ }, { "target": ".#TestLamp", "method": "Pair", "arg": @ },
         { "target": ".#TestLamp", "method": "Ping", "arg": @ } ] } ] } ] })",
    R"({ "objects": [ { "prefab": @ } ] })",
    R"({ "objects": [ { "name": "P", "children": [ { "prefab": "prefabs/Knob.json", "name": @, "rect": @,
         "components": @, "children": @ } ] } ] })",
};

std::string Splice(const std::string& slot, const std::string& value) {
  std::string out;
  for (char c : slot) out += c == '@' ? value : std::string(1, c);
  return out;
}

TEST_F(DataTest, EveryConformanceFileLoadsOrIsRefusedWithoutCrashing) {
  std::vector<fs::path> corpus = CorpusFiles();
  ASSERT_FALSE(corpus.empty()) << "the JSON conformance corpus is missing: no *.json files in " << CORPUS.string();
  size_t files = 0, spliced = 0;
  for (const fs::path& file : corpus) {
    std::string name = file.filename().string();
    std::string text = Read(file);
    ++files;
    ExpectLoadedOrRefused(SceneLoader::LoadSceneText(text, name), name, name + " as a scene");
    ExpectLoadedOrRefused(SceneLoader::LoadPrefabText(text, name), name, name + " as a prefab");

    // Values the parser accepts go into every slot.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) continue;
    std::string compact = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (const char* slot : SLOTS) {
      ++spliced;
      ExpectLoadedOrRefused(SceneLoader::LoadSceneText(Splice(slot, compact), name), name, name + " in " + slot);
    }
  }
  EXPECT_GT(files, 300u);
  EXPECT_GT(spliced, 1000u);
}

}  // namespace
}  // namespace engine::datatest
