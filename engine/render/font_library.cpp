/*
 * Hands out SDL_ttf fonts from one font file, cached by face and pixel size. A request tries the
 * open fonts, then the remembered failures, and only after both does it resolve the file and open
 * it. The file is looked up once, on first need, unless a path was set beforehand; the result or
 * its error stays in the object for later calls.
 */
#include "engine/render/font_library.h"

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/data/assets.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {

// Counts the living FontLibrary objects, so that the first starts SDL_ttf and the last one
// destroyed shuts it down.
int& TtfUsers() {
  static int users = 0;
  return users;
}

bool IsFile(const std::filesystem::path& path) {
  // The error_code overload makes a missing or unreadable path come back as false instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Any copy of the collection under /usr/share/fonts, in case the distribution moved it.
std::string SearchSystemFonts() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::recursive_directory_iterator it("/usr/share/fonts", fs::directory_options::skip_permission_denied, ec), end;
  // An error while walking ends the loop, so a search that breaks off reads as "not found".
  for (; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == FontLibrary::FONT_FILE && IsFile(it->path())) return it->path().string();
  }
  return {};
}

}  // namespace

FontLibrary::FontLibrary() {
  if (TtfUsers()++ == 0 && !TTF_WasInit()) TTF_Init();
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit, which takes down the library they belong to.
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  if (--TtfUsers() == 0 && TTF_WasInit()) TTF_Quit();
}

void FontLibrary::SetFontPath(const std::string& path) {
  // The cache keys hold no path, so fonts and failures of the previous file must go.
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  fonts_.clear();
  failures_.clear();
  path_ = path;
  // Counts as searched even when the file is missing: FontPath then reports that error and does
  // not fall back to another font.
  searched_ = true;
  searchError_.clear();
  if (!IsFile(path)) searchError_ = "font file '" + path + "' not found";
}

int FontLibrary::FaceIndex(TextLanguage language) {
  switch (language) {
    case TextLanguage::Japanese: return 0;
    case TextLanguage::English: return 0;
    case TextLanguage::Korean: return 1;
    case TextLanguage::ChineseSimplified: return 2;
    case TextLanguage::ChineseTraditional: return 3;
  }
  return 0;
}

const std::string& FontLibrary::FontPath(std::string& error) {
  if (!searched_) {
    searched_ = true;
    std::filesystem::path bundled = std::filesystem::path(Assets::ContentRoot()) / "fonts" / FONT_FILE;
    if (IsFile(bundled)) path_ = bundled.string();
    else if (IsFile(DEFAULT_FONT_PATH)) path_ = DEFAULT_FONT_PATH;
    else path_ = SearchSystemFonts();
    if (path_.empty()) {
      searchError_ = std::string("no CJK font: ") + FONT_FILE + " is neither in " + bundled.string() + ", at " +
                     DEFAULT_FONT_PATH + " nor anywhere under /usr/share/fonts (install fonts-noto-cjk)";
    }
  }
  // Repeated on every call, since the search that found the error runs only once.
  if (!searchError_.empty()) error = searchError_;
  return path_;
}

TTF_Font* FontLibrary::Open(const std::string& path, int face, int pixelSize, std::string& error) {
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, face);
  if (!font) error = "cannot open face " + std::to_string(face) + " of font '" + path + "': " + TTF_GetError();
  return font;
}

TTF_Font* FontLibrary::Get(TextLanguage language, int pixelSize, std::string& error) {
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  int face = FaceIndex(language);
  // The clamped size fits in the low 16 bits, so face and size cannot collide: Korean at 32 pixels
  // gives 1 * 65536 + 32 = 65568.
  uint32_t key = static_cast<uint32_t>(face) << 16 | static_cast<uint32_t>(pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  if (auto it = failures_.find(key); it != failures_.end()) {
    error = it->second;
    return nullptr;
  }
  const std::string& path = FontPath(error);
  // A path that was set but not found is not empty, hence the second test.
  if (path.empty() || !searchError_.empty()) return nullptr;
  TTF_Font* font = Open(path, face, pixelSize, error);
  if (!font) {
    failures_[key] = error;
    return nullptr;
  }
  // Evicts before inserting, so the font about to be returned cannot be the one closed.
  if (fonts_.size() >= MAX_OPEN_FONTS) {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
  fonts_[key] = {font, ++uses_};
  return font;
}

int FontLibrary::MissingGlyphs(const std::string& utf8, TextLanguage language, std::string& error, std::string* which) {
  TTF_Font* font = Get(language, 32, error);
  if (!font) return -1;
  int missing = 0;
  for (size_t at = 0; at < utf8.size();) {
    const size_t start = at;
    char32_t cp = DecodeUtf8(utf8, at);
    if (cp == '\n' || cp == ' ') continue;
    if (TTF_GlyphIsProvided32(font, cp)) continue;
    // Counts every occurrence, while `which` lists a character once: the same missing character
    // three times adds 3 here.
    ++missing;
    // The bytes as written (a malformed byte shows as itself, which is what needs fixing).
    const std::string_view character(utf8.data() + start, at - start);
    if (which && which->find(character) == std::string::npos) which->append(character);
  }
  return missing;
}

}  // namespace engine
