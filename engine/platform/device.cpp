/*
 * Answers the game's questions to the machine and passes its requests on. The language comes from
 * a tag, either the override or the environment's locale, which is split into subtags and matched.
 * Opening, sharing and capturing each use a replaceable function kept under one mutex: it is
 * copied out under the lock and called after the lock is released. Share falls back to OpenURL,
 * and OpenURL falls back to starting xdg-open in a detached process.
 */
#include "engine/platform/device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::mutex deviceMutex;
bool hasOverride = false;         // guarded by deviceMutex
std::string overrideTag;          // guarded by deviceMutex
Device::Opener opener;            // guarded by deviceMutex
Device::CaptureFunction capture;  // guarded by deviceMutex
Device::Sharer sharer;            // guarded by deviceMutex

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool AllAlpha(std::string_view s) {
  for (char c : s) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "ja_JP.UTF-8@mod" -> {"ja", "JP"}; "zh-Hant-TW" -> {"zh", "Hant", "TW"}.
std::vector<std::string> Subtags(std::string_view tag) {
  size_t cut = tag.find_first_of(".@");
  if (cut != std::string_view::npos) tag = tag.substr(0, cut);
  std::vector<std::string> parts;
  size_t start = 0;
  // With <= rather than <, an empty tag still yields one empty part, so callers can read parts[0]
  // without a check. A trailing separator likewise gives an empty last part.
  while (start <= tag.size()) {
    size_t end = tag.find_first_of("_-", start);
    if (end == std::string_view::npos) end = tag.size();
    parts.emplace_back(tag.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool IsLanguageSubtag(std::string_view s) { return (s.size() == 2 || s.size() == 3) && AllAlpha(s); }

// Scripts are looked for through the whole tag before any region, so a script wins: zh-Hans-HK is
// Simplified although hk alone means Traditional.
SystemLanguage Chinese(const std::vector<std::string>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = Lower(parts[i]);
    if (p == "hans") return SystemLanguage::ChineseSimplified;
    if (p == "hant") return SystemLanguage::ChineseTraditional;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = Lower(parts[i]);
    if (p == "cn" || p == "sg" || p == "my") return SystemLanguage::ChineseSimplified;
    if (p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

// Starts xdg-open detached: a grandchild runs it, so no zombie is left for us to reap, and a
// close-on-exec pipe tells whether the exec itself worked.
bool LaunchOpener(const std::string& url) {
  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) {
    Log::Error(std::string("OpenURL: cannot create a pipe: ") + std::strerror(errno));
    return false;
  }
  pid_t child = fork();
  if (child < 0) {
    int err = errno;
    close(pipefd[0]);
    close(pipefd[1]);
    Log::Error(std::string("OpenURL: cannot fork: ") + std::strerror(err));
    return false;
  }
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    close(pipefd[0]);
    if (setsid() < 0) {}
    pid_t grandchild = fork();
    // The middle process exits at once, which leaves the opener to be reaped by a process other
    // than ours. Its exit code only says whether the second fork worked.
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      // A descriptor of 0 to 2 means a standard stream was closed beforehand and open took its
      // number, so it must stay open.
      if (devnull > STDERR_FILENO) close(devnull);
    }
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    execvp("xdg-open", argv);
    int err = errno;
    // Reached only when exec failed; a successful exec replaces this code and closes the pipe by
    // its flag.
    ssize_t ignored = write(pipefd[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  // Our copy of the write end has to go first: the read below sees end of file only when no
  // process holds one.
  close(pipefd[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  int execErr = 0;
  ssize_t n;
  do {
    n = read(pipefd[0], &execErr, sizeof execErr);
  } while (n < 0 && errno == EINTR);
  close(pipefd[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Log::Error("OpenURL: cannot start the opener for " + url);
    return false;
  }
  // A whole errno in the pipe means exec failed; end of file, n == 0, means it went through. What
  // xdg-open does afterwards is not waited for.
  if (n == static_cast<ssize_t>(sizeof execErr)) {
    Log::Error("OpenURL: no opener available (xdg-open: " + std::string(std::strerror(execErr)) +
               "); not opened: " + url);
    return false;
  }
  return true;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Other: return "Other";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Other";
}

SystemLanguage Device::ParseLanguage(std::string_view tag) {
  std::vector<std::string> parts = Subtags(tag);
  std::string lang = Lower(parts[0]);
  // The POSIX default locale carries no language; the messages it selects are English.
  if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::English;
  if (lang == "en") return SystemLanguage::English;
  if (lang == "ja") return SystemLanguage::Japanese;
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "zh") return Chinese(parts);
  return SystemLanguage::Other;
}

std::string Device::LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset: an empty LC_ALL with LANG=ja_JP.UTF-8 falls through to
    // the LANG value when LC_MESSAGES is unset.
    if (value && value[0]) return value;
  }
  return {};
}

bool Device::SetLanguageOverride(std::string_view tag, std::string& error) {
  std::vector<std::string> parts = Subtags(tag);
  // Only the first subtag is checked, for two or three letters: "fr" is accepted and later reads
  // as Other, while "C" is refused.
  if (!IsLanguageSubtag(parts[0])) {
    error = "--lang: \"" + std::string(tag) + "\" is not a language tag (expected ja, en, ko, zh-Hans, zh-Hant, zh)";
    return false;
  }
  std::lock_guard lock(deviceMutex);
  hasOverride = true;
  overrideTag = tag;
  return true;
}

void Device::ClearLanguageOverride() {
  std::lock_guard lock(deviceMutex);
  hasOverride = false;
  overrideTag.clear();
}

std::string Device::LanguageTag() {
  {
    std::lock_guard lock(deviceMutex);
    if (hasOverride) return overrideTag;
  }
  return LocaleFromEnvironment();
}

// Parsed anew on each call, so a changed override takes effect at once.
SystemLanguage Device::Language() { return ParseLanguage(LanguageTag()); }

bool Device::IsOpenableURL(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || Lower(url.substr(0, scheme.size())) != scheme) return false;
  char first = url[scheme.size()];
  if (first == '/' || first == '?' || first == '#') return false;  // no host
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;  // spaces and control characters are never in a URL
  }
  return true;
}

void Device::SetOpener(Opener value) {
  std::lock_guard lock(deviceMutex);
  opener = std::move(value);
}

bool Device::OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    Log::Warn("OpenURL: refused \"" + url + "\": only https addresses are opened");
    return false;
  }
  Opener chosen;
  {
    std::lock_guard lock(deviceMutex);
    // Copied so that the call runs unlocked: an opener that calls SetOpener would otherwise lock a
    // mutex its own thread holds.
    chosen = opener;
  }
  Log::Info("OpenURL: " + url);
  return chosen ? chosen(url) : LaunchOpener(url);
}

std::string Device::UrlEncode(std::string_view text) {
  static const char* HEX = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Each byte is encoded by itself, so a two-byte UTF-8 character becomes two escapes. An &
    // becomes %26 and cannot start a new query parameter.
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += HEX[u >> 4];
      out += HEX[u & 15];
    }
  }
  return out;
}

std::string Device::ShareIntentURL(const std::string& text, const std::string& link) {
  std::string url = "https://twitter.com/intent/tweet?text=" + UrlEncode(text);
  if (!link.empty()) url += "&url=" + UrlEncode(link);
  return url;
}

bool Device::Share(const std::string& imagePath, const std::string& text, const std::string& link) {
  struct stat st {};
  // stat follows links, so a link to a regular file passes and a directory does not.
  if (stat(imagePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    Log::Error("Share: the image " + imagePath + " does not exist; nothing shared");
    return false;
  }
  Log::Info("Share: image " + imagePath + ", text \"" + text + "\"" + (link.empty() ? "" : ", link \"" + link + "\""));
  Sharer chosen;
  {
    std::lock_guard lock(deviceMutex);
    chosen = sharer;
  }
  if (chosen) return chosen(imagePath, text, link);
  // The web intent carries the text and link only; the image stays on disk.
  return OpenURL(ShareIntentURL(text, link));
}

void Device::SetSharer(Sharer value) {
  std::lock_guard lock(deviceMutex);
  sharer = std::move(value);
}

void Device::SetCaptureFunction(CaptureFunction value) {
  std::lock_guard lock(deviceMutex);
  capture = std::move(value);
}

bool Device::CaptureScreenshot(const std::string& path) {
  CaptureFunction chosen;
  {
    std::lock_guard lock(deviceMutex);
    chosen = capture;
  }
  if (!chosen) {
    Log::Error("CaptureScreenshot: no screen capture is available; " + path + " not written");
    return false;
  }
  if (!chosen(path)) {
    Log::Error("CaptureScreenshot: the capture into " + path + " failed");
    return false;
  }
  // A true from the capture function is not enough: success also needs a regular file at path.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    Log::Error("CaptureScreenshot: the capture reported success but " + path + " does not exist");
    return false;
  }
  return true;
}

}  // namespace engine
