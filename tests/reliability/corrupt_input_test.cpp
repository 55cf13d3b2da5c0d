// Every file of the JSON conformance corpus (inputs no one here wrote) as each kind of file the game
// reads, through the paths the game reads them by: the save file at the start of the game scene, a
// scene file of the catalog loaded as the running game loads it, a prefab placed by a scene and one
// asked for as a resource. Each is accepted, or refused with messages naming the file; none crashes
// or hangs, and a save file the game cannot use survives byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/resources.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/storage.h"
#include "input_checks.h"

namespace {

namespace fs = std::filesystem;
using reliability::ReadBytes;
using reliability::WriteBytes;

// The corpus is vendored with the tests; a missing or emptied folder must fail, not skip.
const fs::path CORPUS = ESCAPE_TEST_FIXTURES "/json-conformance";

// A message of a refused load that names no file; empty when they all do.
std::string MessageNotNaming(const std::vector<std::string>& problems, const std::string& file) {
  for (const std::string& p : problems)
    if (!reliability::NamesAFile(p, file)) return p;
  return {};
}

class CorruptInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code error;
    for (auto& entry : fs::directory_iterator(CORPUS, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    ASSERT_FALSE(files.empty()) << "the JSON conformance corpus is missing: no *.json files in " << CORPUS.string();
    std::sort(files.begin(), files.end());
    char pattern[] = "/tmp/escape-corrupt-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root / "data");
    fs::create_directories(root / "content/scenes");
    fs::create_directories(root / "content/prefabs");
    fs::create_directories(root / "content/resources");
    engine::Storage::SetDataDir((root / "data").string());
    engine::Assets::SetContentRoot((root / "content").string());
  }
  void TearDown() override {
    engine::ResetProcess();
    engine::Storage::SetDataDir("");
    engine::Assets::SetContentRoot(std::string(ESCAPE_SOURCE_DIR) + "/content");
    if (!root.empty()) fs::remove_all(root);
  }

  fs::path root;
  std::vector<fs::path> files;
};

TEST_F(CorruptInputTest, EveryCorpusFileAsTheSaveFile) {
  size_t refused = 0;
  for (const fs::path& file : files) {
    std::string bytes = ReadBytes(file);
    EXPECT_EQ(reliability::CheckSaveFile(bytes), "") << file.filename();
    refused += engine::Log::Contains("cannot be loaded");
  }
  // Almost nothing in the corpus is a save file; a loader that refused nothing would be suspect.
  EXPECT_GT(refused, files.size() / 2);
  RecordProperty("files", static_cast<int>(files.size()));
  RecordProperty("refused", static_cast<int>(refused));
}

// The save file's inner layers: the corpus text as the stored values (each is JSON inside a string)
// and as the key and value lists themselves. "@" is the text as it is, "$" the text as a string.
TEST_F(CorruptInputTest, EveryCorpusFileInsideASaveFile) {
  const char* const slots[] = {
      R"({"keys":["FlagData","NewFlagData","ItemData"],"values":[$,$,$]})",
      R"({"keys":["FlagData",$],"values":["{\"enableFlag\":[false,true]}","1"]})",
      R"({"keys":["FlagData"],"values":[@]})",
      R"({"keys":@,"values":@})",
  };
  for (const fs::path& file : files) {
    std::string raw = ReadBytes(file);
    std::string quoted = nlohmann::json(raw).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (const char* slot : slots) {
      std::string save;
      for (const char* c = slot; *c; ++c) save += *c == '@' ? raw : *c == '$' ? quoted : std::string(1, *c);
      EXPECT_EQ(reliability::CheckSaveFile(save), "") << file.filename() << " in " << slot;
    }
  }
}

TEST_F(CorruptInputTest, EveryCorpusFileAsASceneOfTheCatalog) {
  const std::string name = "1_corrupt.json";
  int accepted = 0;
  for (const fs::path& file : files) {
    fs::copy_file(file, root / "content/scenes" / name, fs::copy_options::overwrite_existing);
    engine::SceneManager::LoadOutcome outcome = engine::SceneManager::LoadSceneNow(1);
    if (outcome.scene) {
      EXPECT_TRUE(outcome.problems.empty()) << file.filename();
      outcome.scene->Update();
      ++accepted;
    } else {
      EXPECT_FALSE(outcome.problems.empty()) << file.filename() << ": refused without a word";
      EXPECT_EQ(MessageNotNaming(outcome.problems, name), "") << file.filename();
    }
    engine::ResetProcess();
  }
  RecordProperty("accepted", accepted);
}

TEST_F(CorruptInputTest, EveryCorpusFileAsAPrefabPlacedByASceneAndAsAResource) {
  WriteBytes(root / "content/scenes/1_uses_prefab.json",
             R"({ "name": "UsesPrefab", "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
                  "children": [ { "prefab": "prefabs/Corrupt.json", "name": "Placed" } ] } ] })");
  for (const fs::path& file : files) {
    fs::copy_file(file, root / "content/prefabs/Corrupt.json", fs::copy_options::overwrite_existing);
    fs::copy_file(file, root / "content/resources/Corrupt.json", fs::copy_options::overwrite_existing);

    engine::SceneManager::LoadOutcome outcome = engine::SceneManager::LoadSceneNow(1);
    if (!outcome.scene) {
      EXPECT_FALSE(outcome.problems.empty()) << file.filename();
      // The scene's own messages lead with the scene; the prefab's trouble must be named somewhere.
      bool named = false;
      for (auto& p : outcome.problems) named |= p.find("Corrupt.json") != std::string::npos;
      EXPECT_TRUE(named) << file.filename() << ": " << outcome.problems.front();
    }
    engine::ResetProcess();

    std::vector<std::string> problems;
    engine::Scene scene("Resources");
    std::unique_ptr<engine::GameObject> tree = engine::Resources::LoadPrefab("Corrupt", problems, &scene);
    if (tree) {
      EXPECT_TRUE(problems.empty()) << file.filename();
      scene.Adopt(std::move(tree));
      scene.Update();
    } else {
      EXPECT_FALSE(problems.empty()) << file.filename();
      EXPECT_EQ(MessageNotNaming(problems, "Corrupt.json"), "") << file.filename();
    }
    engine::ResetProcess();
  }
}

}  // namespace
