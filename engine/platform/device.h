// Device: what the game asks of the machine it runs on: the language, opening a web address,
// capturing the screen, sharing.
//
// Opening a URL never goes through a shell: the address is handed to the opener as one argument,
// so nothing in it can be read as a command. Only https addresses are opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, Japanese, Korean, Chinese, ChineseSimplified, ChineseTraditional, Other };

const char* SystemLanguageName(SystemLanguage language);

class Device {
 public:
  // The device language: the --lang override when set, else the locale of the environment.
  static SystemLanguage Language();
  // The tag it came from ("ja_JP.UTF-8", "zh-Hant"); empty when the environment names no locale.
  static std::string LanguageTag();

  // Reads a POSIX locale name or a BCP 47 tag: "ja_JP.UTF-8", "ko_KR", "zh_CN", "zh-Hant-TW",
  // "zh_TW@euro", "en", "C". Chinese without a script or a region that implies one is Chinese.
  static SystemLanguage ParseLanguage(std::string_view tag);
  // LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty.
  static std::string LocaleFromEnvironment();

  // --lang. Accepts what ParseLanguage reads ("ja", "en", "ko", "zh-Hans", "zh-Hant", "zh", ...);
  // false with a message for something that is no language tag at all.
  static bool SetLanguageOverride(std::string_view tag, std::string& error);
  static void ClearLanguageOverride();

  // Launches the opener for an https URL. The default opener starts "xdg-open URL" without a shell
  // and reports whether it could be started; tests and headless runs install their own.
  using Opener = std::function<bool(const std::string& url)>;
  static bool OpenURL(const std::string& url);
  static void SetOpener(Opener opener);  // empty: the default
  static bool IsOpenableURL(std::string_view url);

  // Desktop sharing: the image is already written; opens a web share intent carrying the text and
  // the link through OpenURL and logs what was shared.
  static bool Share(const std::string& imagePath, const std::string& text, const std::string& link = "");
  // A platform with a share sheet of its own (the browser's) takes over after the image check.
  using Sharer = std::function<bool(const std::string& imagePath, const std::string& text, const std::string& link)>;
  static void SetSharer(Sharer sharer);  // empty: the web share intent
  static std::string ShareIntentURL(const std::string& text, const std::string& link);
  static std::string UrlEncode(std::string_view text);

  // Screen capture belongs to the render back end, which installs the function that writes a PNG.
  using CaptureFunction = std::function<bool(const std::string& path)>;
  static void SetCaptureFunction(CaptureFunction capture);
  // False (and a log line) when there is no capture function, it failed, or no file appeared.
  static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
