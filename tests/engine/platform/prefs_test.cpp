/*
 * Checks the integer preferences kept as a JSON file in the storage directory. Tests set values
 * through Prefs or plant raw text with Storage, then call Reload to drop what is in memory, which
 * stands in for a relaunch. Damaged files must be logged and copied aside under a .corrupt name,
 * with whatever is readable kept.
 */
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "test_temp_dir.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Storage::SetDataDir(dir.path());
    Prefs::Reload();
    Log::Clear();
  }
  // Storage and Prefs are static and outlive the fixture, so they are moved off this test's
  // directory before the next test runs.
  void TearDown() override {
    Storage::SetDataDir("");
    Prefs::Reload();
  }
  void WriteRaw(const std::string& text) { ASSERT_TRUE(Storage::WriteAtomic(Prefs::FileName(), text)); }
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only in void
  // functions.
  std::string ReadRaw(const std::string& name) {
    std::string text;
    EXPECT_TRUE(Storage::ReadAll(name, text)) << name;
    return text;
  }

  testing::TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveARelaunch) {
  EXPECT_EQ(Prefs::FileName(), std::string(ESCAPE_MAKER) + "." + ESCAPE_PRODUCT + ".prefs.json");
  EXPECT_EQ(Prefs::GetInt("BGM", 1), 1);
  EXPECT_FALSE(Prefs::HasKey("BGM"));
  EXPECT_FALSE(Storage::Exists(Prefs::FileName())) << "reading creates no file";

  EXPECT_TRUE(Prefs::SetInt("BGM", 0));
  EXPECT_TRUE(Prefs::SetInt("SE", 1));
  // The smallest int, written as a subtraction because 2147483648 does not fit in an int before
  // the minus sign applies.
  EXPECT_TRUE(Prefs::SetInt("Negative", -2147483647 - 1));
  Prefs::Reload();  // a new process reads the file
  EXPECT_EQ(Prefs::GetInt("BGM", 1), 0);
  EXPECT_EQ(Prefs::GetInt("SE", 0), 1);
  EXPECT_EQ(Prefs::GetInt("Negative", 0), -2147483647 - 1);
  EXPECT_TRUE(Prefs::HasKey("SE"));

  EXPECT_TRUE(Prefs::DeleteKey("SE"));
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("SE"));
  EXPECT_TRUE(Prefs::HasKey("BGM"));

  EXPECT_TRUE(Prefs::DeleteAll());
  Prefs::Reload();
  EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, FollowsTheDataDirectory) {
  EXPECT_TRUE(Prefs::SetInt("Camera", 1));
  testing::TempDir other;
  Storage::SetDataDir(other.path());
  EXPECT_FALSE(Prefs::HasKey("Camera"));
  Storage::SetDataDir(dir.path());
  EXPECT_EQ(Prefs::GetInt("Camera", 0), 1);
}

TEST_F(PrefsTest, ACorruptFileIsReportedSetAsideAndReplaced) {
  const std::string garbage = "{\"BGM\": 0, \"SE\": tru";
  WriteRaw(garbage);
  // No Reload is needed after WriteRaw: the file is read at the first access. The text breaks off
  // inside "true", so even its complete BGM entry is not used and the default 1 comes back.
  EXPECT_EQ(Prefs::GetInt("BGM", 1), 1) << "a damaged file reads as empty";
  EXPECT_TRUE(Log::Contains(Storage::PathOf(Prefs::FileName()))) << "the log names the file";
  EXPECT_EQ(ReadRaw(Prefs::FileName() + ".corrupt"), garbage) << "nothing of the damaged file is lost";
  EXPECT_FALSE(Storage::Exists(Prefs::FileName()));

  EXPECT_TRUE(Prefs::SetInt("BGM", 0));
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("BGM", 1), 0);

  // A second damage keeps the first evidence.
  WriteRaw("[1, 2]");
  // This text is valid JSON but an array, not an object, and counts as damaged too. The .corrupt
  // name is taken, so the copy goes to .corrupt.1.
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("BGM"));
  EXPECT_EQ(ReadRaw(Prefs::FileName() + ".corrupt"), garbage);
  EXPECT_EQ(ReadRaw(Prefs::FileName() + ".corrupt.1"), "[1, 2]");
}

TEST_F(PrefsTest, EntriesThatAreNotIntegersAreDroppedWithTheRestKept) {
  // "off" is a string, 10000000000 exceeds a 32-bit int and 0.5 has a fraction; only BGM and
  // Camera remain.
  const std::string text = R"({"BGM": 0, "SE": "off", "Big": 10000000000, "Half": 0.5, "Camera": 1})";
  WriteRaw(text);
  EXPECT_EQ(Prefs::All(), (std::map<std::string, int>{{"BGM", 0}, {"Camera", 1}}));
  for (const char* key : {"\"SE\"", "\"Big\"", "\"Half\""}) EXPECT_TRUE(Log::Contains(key)) << key;
  EXPECT_EQ(ReadRaw(Prefs::FileName() + ".corrupt"), text);
  Prefs::Reload();
  EXPECT_EQ(Prefs::All(), (std::map<std::string, int>{{"BGM", 0}, {"Camera", 1}}))
      << "the readable part was written back";
  EXPECT_FALSE(Storage::Exists(Prefs::FileName() + ".corrupt.1")) << "reported once, not at every launch";
}

TEST_F(PrefsTest, AWriteFailureIsReportedAndTheValueKeptInMemory) {
  // A plain file stands where a directory is needed, so creating the data directory fails whatever
  // the user's permissions.
  std::ofstream(dir.path() + "/file") << "x";
  Storage::SetDataDir(dir.path() + "/file/sub");
  EXPECT_FALSE(Prefs::SetInt("SE", 0));
  EXPECT_TRUE(Log::Contains(Prefs::FileName()));
  EXPECT_EQ(Prefs::GetInt("SE", 1), 0);
}

}  // namespace
}  // namespace engine
