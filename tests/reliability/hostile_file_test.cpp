// Files built to hurt, as each kind of file the game reads: the save file, the preference file, a
// scene, a prefab and a picture. Each is refused cleanly with a line naming the file (the process
// neither crashes, hangs nor takes the file's size in memory), and a save or preference file the
// game cannot use is moved aside once, so the next start finds a fresh file or nothing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/process_state.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/render/sprite.h"
#include "input_checks.h"

namespace {

namespace fs = std::filesystem;
using reliability::ReadBytes;
using reliability::WriteBytes;

// Gives well-formed JSON, so depth alone can be the reason for a refusal: Nested(2) is "[[]]", and
// Nested(65000) is 130,000 bytes. The depth must not be negative, as the cast to size_t would turn
// it into a huge length.
std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// One way to spoil a path. The name only labels failures; make creates the entry and needs the
// path to be free, since mkfifo, create_symlink and the like fail on an existing entry. Tests
// therefore clear the path between cases.
struct Hostile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// The list is built on first use and shared by the tests that loop over it. It covers deep text,
// sheer size and entries that are not regular files. The terabyte case writes "{}" and then
// extends the file to 1,099,511,627,776 bytes, which read as zeros after the first two.
const std::vector<Hostile>& HostileFiles() {
  static const std::vector<Hostile> all = {
      {"nested 65,000 levels deep", [](const fs::path& p) { WriteBytes(p, Nested(65000)); }},
      {"an object nested 65,000 levels deep",
       [](const fs::path& p) {
         std::string text;
         // Each pass opens an object as the value of the one before. Two passes with the tail
         // would give {"a":{"a":1}}, so the closing braces must match the pass count.
         for (int i = 0; i < 65000; ++i) text += "{\"a\":";
         WriteBytes(p, text + "1" + std::string(65000, '}'));
       }},
      {"a sparse terabyte", [](const fs::path& p) { WriteBytes(p, "{}"), fs::resize_file(p, 1ull << 40); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  return all;
}

// What kind of thing is at a path, without following a link or opening a FIFO.
std::string KindAt(const fs::path& p) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(p, ec);
  // A missing path ends here whether it is reported as an error or as a not-found status.
  if (ec || !fs::exists(st)) return "nothing";
  if (fs::is_symlink(st)) return "link";
  if (fs::is_fifo(st)) return "fifo";
  if (fs::is_directory(st)) return "folder";
  // The size is part of the answer, so a regular file that was truncated or replaced no longer
  // compares equal: the nested arrays give "file of 130000". No content is read, which matters for
  // the terabyte file.
  return "file of " + std::to_string(fs::file_size(p, ec));
}

// Looks only at the names directly inside dir, not at the path leading to them, so the temporary
// folder's own name cannot match. The order is unspecified; callers check that there is exactly
// one match before using the first.
std::vector<fs::path> EntriesContaining(const fs::path& dir, const std::string& part) {
  std::vector<fs::path> found;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path());
  return found;
}

// Counts log entries, not occurrences, and only those at Error level. The count runs over
// everything still in the log, so a test that wants one start's messages clears the log first. The
// text can be any part of a message, not just a file name.
size_t ErrorLinesNaming(const std::string& text) {
  size_t n = 0;
  for (auto& e : engine::Log::Entries())
    n += e.level == engine::Log::Level::Error && e.text.find(text) != std::string::npos;
  return n;
}

class HostileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/escape-hostile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    // "outside" is a sibling of "content", giving the link test a target that lies beyond the
    // content root.
    for (const char* dir : {"data", "content/scenes", "content/prefabs", "content/art", "outside"})
      fs::create_directories(root / dir);
    engine::Storage::SetDataDir((root / "data").string());
    engine::Assets::SetContentRoot((root / "content").string());
    engine::ResetProcess();
    // Cleared last, so nothing logged while setting up is counted by a test.
    engine::Log::Clear();
  }
  void TearDown() override {
    engine::ResetProcess();
    engine::Sprite::ClearAssetCache();
    engine::Storage::SetDataDir("");
    // The content root and data folder are process-wide settings; left alone, they would point
    // later tests at the folder deleted below.
    engine::Assets::SetContentRoot(std::string(ESCAPE_SOURCE_DIR) + "/content");
    fs::remove_all(root);
  }
  // Keeps the data folder itself, which Storage still points to. For a link, remove_all deletes
  // the link and not its target.
  void EmptyData() {
    for (auto& e : fs::directory_iterator(root / "data")) fs::remove_all(e.path());
  }

  // One start of the game scene's flag store and item box over whatever the data folder holds.
  bool StartAndSetAFlag() {
    engine::ResetProcess();
    engine::Scene scene("Start");
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    save->Load();
    (void)save->LoadItemData();
    // Read before the flag is set, or the answer would always be true. The result tells whether an
    // earlier start's flag came back from the file: false on the first start over a hostile file,
    // true on the next.
    bool had = save->GetEnableFlag(1);
    save->SetEnableFlag(1);
    return had;
  }

  fs::path root;
};

TEST_F(HostileFileTest, AsTheSaveFileItIsMovedAsideOnceAndTheGameStartsFresh) {
  const fs::path file = root / "data" / SaveData::DefaultFileName();
  for (const Hostile& h : HostileFiles()) {
    SCOPED_TRACE(h.name);
    h.make(file);
    // Taken before the start, which moves the entry away. Kinds are compared instead of bytes
    // because reading a FIFO could block and /dev/zero has no end.
    const std::string kind = KindAt(file);
    engine::Log::Clear();
    EXPECT_FALSE(StartAndSetAFlag());
    EXPECT_EQ(ErrorLinesNaming(file.string()), 1u);
    auto aside = EntriesContaining(root / "data", SaveData::BROKEN_SUFFIX);
    // Must be an ASSERT, as aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(KindAt(aside[0]), kind) << "the original itself is kept, not a copy";
    // The next start finds the file the flag wrote, and nothing to report.
    engine::Log::Clear();
    EXPECT_TRUE(StartAndSetAFlag());
    EXPECT_EQ(ErrorLinesNaming(file.string()), 0u);
    EXPECT_EQ(EntriesContaining(root / "data", SaveData::BROKEN_SUFFIX).size(), 1u);
    // Frees the path for the next make and removes the file set aside, so each case counts from
    // zero.
    EmptyData();
  }
}

TEST_F(HostileFileTest, AsThePreferenceFileItIsMovedAsideOnceAndDefaultsApply) {
  const fs::path file = root / "data" / engine::Prefs::FileName();
  for (const Hostile& h : HostileFiles()) {
    SCOPED_TRACE(h.name);
    h.make(file);
    const std::string kind = KindAt(file);
    engine::Log::Clear();
    engine::Prefs::Reload();
    // 7 is the fallback passed in, so getting it back shows that no value was read from the
    // hostile file.
    EXPECT_EQ(engine::Prefs::GetInt("BGM", 7), 7);
    EXPECT_EQ(ErrorLinesNaming(file.string()), 1u);
    auto aside = EntriesContaining(root / "data", ".corrupt");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(KindAt(aside[0]), kind);
    EXPECT_TRUE(engine::Prefs::SetInt("BGM", 0));
    // Reloading makes the next read depend on the file. The stored 0 differs from the fallback 7,
    // so a lost write would show.
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt("BGM", 7), 0);
    EXPECT_EQ(EntriesContaining(root / "data", ".corrupt").size(), 1u);
    EmptyData();
  }
}

TEST_F(HostileFileTest, AsContentItIsRefusedWithALineNamingTheFile) {
  // Puts the loaders behind one shape: load returns the problems, and an empty list means the file
  // was accepted. The path is relative to the content root and must match the one inside load.
  struct As {
    const char* what;
    const char* path;
    std::function<std::vector<std::string>()> load;
  };
  const std::vector<As> kinds = {
      {"scene", "scenes/1_hostile.json",
       [] { return engine::SceneLoader::LoadSceneFile("scenes/1_hostile.json").problems; }},
      {"prefab", "prefabs/Hostile.json",
       [] { return engine::SceneLoader::LoadPrefabFile("prefabs/Hostile.json").problems; }},
      {"picture", "art/hostile.svg",
       [] {
         std::string error;
         auto sprite = engine::Sprite::LoadAsset("art/hostile.svg", error);
         // A refusal with no message still becomes one empty string, which passes the emptiness
         // check below but fails the one for the file name.
         return sprite ? std::vector<std::string>{} : std::vector<std::string>{error};
       }},
      {"png picture", "art/hostile.png",
       [] {
         std::string error;
         auto sprite = engine::Sprite::LoadAsset("art/hostile.png", error);
         return sprite ? std::vector<std::string>{} : std::vector<std::string>{error};
       }},
  };
  for (const As& as : kinds) {
    for (const Hostile& h : HostileFiles()) {
      SCOPED_TRACE(std::string(h.name) + " as a " + as.what);
      const fs::path file = root / "content" / as.path;
      h.make(file);
      std::vector<std::string> problems = as.load();
      ASSERT_FALSE(problems.empty()) << "accepted";
      EXPECT_NE(problems.front().find(file.filename().string()), std::string::npos) << problems.front();
      // Guards against a message that echoes its input, which here can run to hundreds of
      // thousands of characters.
      EXPECT_LT(problems.front().size(), 400u) << "a message quotes too much";
      fs::remove_all(file);
      // The next case reuses the same asset path, so a result kept from this one must not answer
      // for it.
      engine::Sprite::ClearAssetCache();
    }
  }
}

TEST_F(HostileFileTest, ARepeatedKeysMemberIsRefusedNotHalfRead) {
  const fs::path file = root / "data" / SaveData::DefaultFileName();
  // The first "keys" pairs properly with "values" and the second is empty, so a reader keeping
  // either one would quietly load something: flag 1 set, or nothing at all.
  const std::string bytes = R"({"keys":["FlagData"],"values":["{\"enableFlag\":[false,true]}"],"keys":[]})";
  WriteBytes(file, bytes);
  StartAndSetAFlag();
  EXPECT_EQ(ErrorLinesNaming("\"keys\" appears twice"), 1u);
  auto aside = EntriesContaining(root / "data", SaveData::BROKEN_SUFFIX);
  ASSERT_EQ(aside.size(), 1u);
  // The start also sets a flag, so the original bytes are looked for in the file set aside and not
  // at the save path.
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

// A value in an otherwise good file that cannot be used: the file goes aside at the first start and
// the readable rest (the flag) is written back, so the later starts have nothing to report.
TEST_F(HostileFileTest, AnUnreadableValueIsKeptAsideOnceOverThreeStarts) {
  const fs::path file = root / "data" / SaveData::DefaultFileName();
  Flag flag;
  flag.enableFlag[2] = true;
  // The flag record is valid, while the item's name is the string "key" where the items in the cap
  // test carry a number. Dumping the record as a JSON string adds the quotes and escapes a stored
  // value needs.
  const std::string bytes = "{\"keys\":[\"FlagData\",\"ItemData\"],\"values\":[" +
                            nlohmann::json(RecordJson::ToJson(flag)).dump() +
                            ",\"{\\\"target\\\":[{\\\"name\\\":\\\"key\\\"}]}\"]}";
  WriteBytes(file, bytes);
  for (int start = 0; start < 3; ++start) {
    engine::ResetProcess();
    engine::Scene scene("Start");
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    save->Load();
    EXPECT_TRUE(save->LoadItemData().empty());
    EXPECT_TRUE(save->GetEnableFlag(2)) << "start " << start;
  }
  // One file after three starts, with the original bytes, shows that only the first start moved
  // anything; the later ones read the flag from the rewritten file.
  auto aside = EntriesContaining(root / "data", SaveData::BROKEN_SUFFIX);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

TEST_F(HostileFileTest, SavedItemsBeyondTheCapKeepTheFileAside) {
  const fs::path file = root / "data" / SaveData::DefaultFileName();
  // Writes a save file with n items, starts afresh and returns how many were loaded. The comma
  // goes before every item but the first, and the closing "]}" is added before the list is escaped
  // into a string.
  auto savedItems = [&](size_t n) {
    std::string list = "{\"target\":[";
    for (size_t i = 0; i < n; ++i) list += i ? ",{\"name\":16}" : "{\"name\":16}";
    WriteBytes(file, "{\"keys\":[\"ItemData\"],\"values\":[" + nlohmann::json(list + "]}").dump() + "]}");
    engine::ResetProcess();
    engine::Scene scene("Start");
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    save->Load();
    return save->LoadItemData().size();
  };
  EXPECT_EQ(savedItems(SaveManager::MAX_SAVED_ITEMS), SaveManager::MAX_SAVED_ITEMS);
  EXPECT_TRUE(EntriesContaining(root / "data", SaveData::BROKEN_SUFFIX).empty());
  // Beyond the cap the whole list is dropped, not cut to the first items. Exactly at the cap,
  // above, everything loads and no file is set aside.
  EXPECT_EQ(savedItems(100000), 0u);
  EXPECT_EQ(EntriesContaining(root / "data", SaveData::BROKEN_SUFFIX).size(), 1u);
  // The expected text spells out 1000, so a change to MAX_SAVED_ITEMS has to be made here too.
  EXPECT_EQ(ErrorLinesNaming("more than the 1000"), 1u);
}

// A link inside content/ to a file outside it is refused wherever it is used, and the message names
// the file that refers to it and the field.
TEST_F(HostileFileTest, ALinkOutOfTheContentFolderIsRefusedNamingTheReferringFile) {
  // Both targets are small, ordinary files, so their location is what the refusal must rest on.
  WriteBytes(root / "outside/secret.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
  WriteBytes(root / "outside/Secret.json", R"({"name":"Secret","components":[]})");
  fs::create_symlink(root / "outside/secret.svg", root / "content/art/linked.svg");
  fs::create_symlink(root / "outside/Secret.json", root / "content/prefabs/Linked.json");
  WriteBytes(root / "content/scenes/1_links.json", R"({"name":"Links","objects":[
      {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"Picture","components":[{"type":"Image","sprite":"art/linked.svg"}]},
        {"prefab":"prefabs/Linked.json","name":"Placed"}]}]})");
  engine::SceneLoadResult result = engine::SceneLoader::LoadSceneFile("scenes/1_links.json");
  EXPECT_FALSE(result.ok());
  // Returns the first problem containing the part, or an empty string, which then fails the checks
  // below.
  auto problemWith = [&](const std::string& part) {
    for (auto& p : result.problems)
      if (p.find(part) != std::string::npos) return p;
    return std::string();
  };
  std::string picture = problemWith("art/linked.svg"), prefab = problemWith("prefabs/Linked.json");
  for (const std::string& p : {picture, prefab}) {
    EXPECT_NE(p.find("1_links.json"), std::string::npos) << p;
    EXPECT_NE(p.find("outside the content folder"), std::string::npos) << p;
  }
  EXPECT_NE(picture.find("sprite"), std::string::npos) << picture;
  EXPECT_NE(prefab.find("prefab"), std::string::npos) << prefab;
  std::string error;
  // The same links asked for directly, with no scene referring to them, must be refused as well.
  EXPECT_EQ(engine::Sprite::LoadAsset("art/linked.svg", error), nullptr);
  EXPECT_FALSE(engine::SceneLoader::LoadPrefabFile("prefabs/Linked.json").ok());
}

}  // namespace
