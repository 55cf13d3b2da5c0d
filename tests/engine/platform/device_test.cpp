/*
 * Checks the device services: finding the user's language, opening web addresses, sharing a
 * picture, and capturing the screen. Device keeps its opener, sharer, capture function and
 * language override globally, so the tests swap in recording functions and take them out again
 * before the captured locals go away. Refusals are checked twice, by the false return value and by
 * the line left in Log. The language tests and the default opener depend on environment variables,
 * which ScopedEnv sets for the length of a block.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/log.h"
#include "test_temp_dir.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
using L = SystemLanguage;

TEST(DeviceTest, LanguageFromLocaleNamesAndTags) {
  // The table fixes the order of the rules. A script tag beats the region, so zh-Hans-HK is
  // Simplified and zh-Hant-CN Traditional; without a script the region decides, and a bare zh
  // stays plain Chinese. C, POSIX and an empty name count as English. The language part must match
  // whole: "jam" begins with "ja" but is Other.
  const std::pair<const char*, L> cases[] = {{"ja_JP.UTF-8", L::Japanese},
                                             {"ja", L::Japanese},
                                             {"ko_KR", L::Korean},
                                             {"ko_KR.eucKR", L::Korean},
                                             {"zh_CN.UTF-8", L::ChineseSimplified},
                                             {"zh_SG", L::ChineseSimplified},
                                             {"zh_Hans", L::ChineseSimplified},
                                             {"zh-Hans-HK", L::ChineseSimplified},
                                             {"zh_TW", L::ChineseTraditional},
                                             {"zh_HK.Big5HKSCS", L::ChineseTraditional},
                                             {"zh_Hant", L::ChineseTraditional},
                                             {"zh-Hant-CN", L::ChineseTraditional},
                                             {"zh_MO", L::ChineseTraditional},
                                             {"zh", L::Chinese},
                                             {"zh.UTF-8", L::Chinese},
                                             {"en_US.UTF-8", L::English},
                                             {"en", L::English},
                                             {"C", L::English},
                                             {"C.UTF-8", L::English},
                                             {"POSIX", L::English},
                                             {"", L::English},
                                             {"fr_FR.UTF-8", L::Other},
                                             {"de", L::Other},
                                             {"jam", L::Other}};
  for (const auto& [tag, language] : cases) {
    EXPECT_EQ(Device::ParseLanguage(tag), language)
        << '"' << tag << "\" gave " << SystemLanguageName(Device::ParseLanguage(tag));
  }
}

TEST(DeviceTest, LocaleVariablesInPrecedenceOrderAndTheOverride) {
  // An override left by earlier code would hide the environment variables tested here.
  Device::ClearLanguageOverride();
  {
    ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "ko_KR.UTF-8"), lang("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(Device::Language(), L::Korean) << "an empty LC_ALL does not count";
    EXPECT_EQ(Device::LanguageTag(), "ko_KR.UTF-8");
  }
  {
    // All three are set, and LC_ALL comes first.
    ScopedEnv all("LC_ALL", "zh_TW.UTF-8"), messages("LC_MESSAGES", "ko_KR"), lang("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(Device::Language(), L::ChineseTraditional);

    std::string error;
    for (const auto& [tag, language] :
         std::initializer_list<std::pair<const char*, L>>{{"ja", L::Japanese},
                                                          {"en", L::English},
                                                          {"ko", L::Korean},
                                                          {"zh-Hans", L::ChineseSimplified},
                                                          {"zh-Hant", L::ChineseTraditional},
                                                          {"zh", L::Chinese}}) {
      // An override beats the environment, and the tag comes back exactly as it was given.
      ASSERT_TRUE(Device::SetLanguageOverride(tag, error)) << tag << ": " << error;
      EXPECT_EQ(Device::Language(), language) << tag;
      EXPECT_EQ(Device::LanguageTag(), tag);
    }
    // The error is emptied before each attempt, so the mention of --lang must come from this
    // refusal.
    for (const char* bad : {"", "1", "--", "japanese"}) {
      error.clear();
      EXPECT_FALSE(Device::SetLanguageOverride(bad, error)) << bad;
      EXPECT_NE(error.find("--lang"), std::string::npos);
    }
    // "zh" was the last tag accepted by the loop above.
    EXPECT_EQ(Device::LanguageTag(), "zh") << "a refused tag leaves the last override";
    Device::ClearLanguageOverride();
    EXPECT_EQ(Device::Language(), L::ChineseTraditional);
  }
  {
    // With no locale variable to go by the tag is empty, which parses to English like the empty
    // entry in the table.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(Device::LanguageTag(), "");
    EXPECT_EQ(Device::Language(), L::English);
  }
}

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    // Records the address instead of starting a program. The function holds this fixture's
    // pointer, so TearDown must remove it before the fixture is destroyed.
    Device::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override { Device::SetOpener(nullptr); }
  std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyHttpsAddressesAreOpened) {
  // Besides other schemes, the list covers an https address with no host, a leading dash or space,
  // and a space or newline further in.
  for (const char* bad : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)", "ftp://x", "https://",
                          "https:///path", "-https://example.com", " https://example.com", "https://exa mple.com",
                          "https://example.com/\nrm", "mailto:a@b", ""}) {
    // Each address needs a fresh log, or the first refusal would satisfy the check for all the
    // others.
    Log::Clear();
    EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    EXPECT_TRUE(Log::Contains("refused")) << bad;
  }
  EXPECT_TRUE(opened.empty());
  // The scheme is matched without regard to case, and the address reaches the opener unchanged,
  // capitals and shell characters included.
  EXPECT_TRUE(Device::OpenURL("HTTPS://apps.example.com/developer?id=1&x=$(touch%20x)"));
  EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://apps.example.com/developer?id=1&x=$(touch%20x)"});
}

TEST_F(OpenUrlTest, ShareOpensAWebIntentWithTheEncodedText) {
  TempDir dir;
  std::ofstream(dir / "image.png") << "png";
  EXPECT_TRUE(Device::Share(dir / "image.png", "【ツイート内容】", "【ツイートURL】"));
  ASSERT_EQ(opened.size(), 1u);
  // The address carries only the text and the link, both encoded; the picture shows up just in the
  // log, by its path.
  EXPECT_EQ(opened[0], "https://twitter.com/intent/tweet?text=" + Device::UrlEncode("【ツイート内容】") +
                           "&url=" + Device::UrlEncode("【ツイートURL】"));
  EXPECT_TRUE(Log::Contains("【ツイート内容】"));
  EXPECT_TRUE(Log::Contains(dir / "image.png"));

  // A missing picture stops the share before anything is opened, so the count stays at one.
  EXPECT_FALSE(Device::Share(dir / "missing.png", "text"));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(Log::Contains(dir / "missing.png"));
}

TEST_F(OpenUrlTest, AShareSheetTakesOverOnlyOnceThePictureExists) {
  TempDir dir;
  std::ofstream(dir / "image.png") << "png";
  std::vector<std::string> shared;
  // The function refers to the local list, and TearDown resets only the opener, so this test has
  // to remove the sharer itself.
  Device::SetSharer([&](const std::string& path, const std::string& text, const std::string& link) {
    shared.push_back(path + "|" + text + "|" + link);
    return false;  // the sheet's answer is the share's answer
  });
  EXPECT_FALSE(Device::Share(dir / "image.png", "text", "https://example.com"));
  EXPECT_FALSE(Device::Share(dir / "missing.png", "text"));
  Device::SetSharer(nullptr);
  // One entry for two calls: the missing picture never reached the sharer. The opener was not used
  // either, so a sheet that answers false does not fall back to the web address.
  EXPECT_EQ(shared, std::vector<std::string>{dir / "image.png" + std::string("|text|https://example.com")});
  EXPECT_TRUE(opened.empty());
}

TEST(DeviceTest, UrlEncodingKeepsOnlyUnreservedCharacters) {
  // Letters, digits and - . _ ~ stay as they are. A space becomes %20, not a plus sign, and a real
  // plus becomes %2B.
  EXPECT_EQ(Device::UrlEncode("a b&c=d/e?f#g+h~i-j_k.l"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh~i-j_k.l");
  // Encoding works on bytes: this character is three bytes in UTF-8, so it gives three escapes.
  EXPECT_EQ(Device::UrlEncode("日"), "%E6%97%A5");
}

// The default opener: xdg-open from PATH, started without a shell, the URL as one argument.
TEST(DeviceTest, TheDefaultOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
  TempDir dir;
  const std::string out = dir / "args";
  {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << out << ".part && /bin/mv " << out << ".part " << out
           << "\n";
  }
  chmod((dir / "xdg-open").c_str(), 0755);
  ScopedEnv path("PATH", dir.path().c_str());
  // A null opener selects the default one, which looks for xdg-open in PATH.
  Device::SetOpener(nullptr);
  const std::string url =
      "https://example.com/a?b=1;touch " + dir.path() + "/pwned&c=$(touch " + dir.path() + "/pwned2)";
  // Spaces are refused, so the injection attempt travels encoded, as a browser would send it.
  const std::string encoded = "https://example.com/a?b=1;touch%20x&c=$(touch%20" + dir.path() + "/pwned)`id`";
  EXPECT_FALSE(Device::OpenURL(url));
  ASSERT_TRUE(Device::OpenURL(encoded));
  std::string text;
  // OpenURL does not wait for the program to finish, so the result is polled for up to 500 times
  // 10 ms, about five seconds.
  for (int i = 0; i < 500 && text.empty(); ++i) {
    std::ifstream in(out);
    text.assign(std::istreambuf_iterator<char>(in), {});
    if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A count of 1 and the whole address show that the semicolon, $( ) and backquotes arrived as
  // plain characters.
  EXPECT_EQ(text, "1\n" + encoded + "\n");
  struct stat st {};
  EXPECT_NE(stat((dir / "pwned").c_str(), &st), 0);
}

TEST(DeviceTest, AMissingOpenerIsLoggedAndReported) {
  TempDir dir;
  // The folder is empty, so no xdg-open can be found, and OpenURL must report that in its own
  // return value.
  ScopedEnv path("PATH", dir.path().c_str());
  Device::SetOpener(nullptr);
  Log::Clear();
  EXPECT_FALSE(Device::OpenURL("https://example.com"));
  EXPECT_TRUE(Log::Contains("no opener"));
}

TEST(DeviceTest, ScreenCaptureReportsEveryFailure) {
  TempDir dir;
  const std::string path = dir / "image.png";
  Log::Clear();
  Device::SetCaptureFunction(nullptr);
  EXPECT_FALSE(Device::CaptureScreenshot(path));
  EXPECT_TRUE(Log::Contains("no screen capture"));

  Device::SetCaptureFunction([](const std::string&) { return false; });
  EXPECT_FALSE(Device::CaptureScreenshot(path));
  Device::SetCaptureFunction([](const std::string&) { return true; });  // claims success, writes nothing
  // A true from the capture function is not enough: the file must exist afterwards. Nothing has
  // written it so far, so this call fails.
  EXPECT_FALSE(Device::CaptureScreenshot(path));
  EXPECT_TRUE(Log::Contains("does not exist"));

  std::string asked;
  Device::SetCaptureFunction([&](const std::string& p) {
    asked = p;
    // Three bytes are enough, since the check is for the file and not for a valid picture.
    std::ofstream(p) << "png";
    return true;
  });
  EXPECT_TRUE(Device::CaptureScreenshot(path));
  EXPECT_EQ(asked, path);
  // The function refers to the local variable asked, so it must not stay installed after the test.
  Device::SetCaptureFunction(nullptr);
}

}  // namespace
}  // namespace engine
