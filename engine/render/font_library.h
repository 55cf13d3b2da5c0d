// FontLibrary: opens the CJK font collection once per face and pixel size. One collection covers
// all five languages: faces 0-3 are Japanese, Korean, Simplified and Traditional Chinese, and Latin
// text uses the Japanese face.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/text_style.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static constexpr const char* FONT_FILE = "NotoSansCJK-Regular.ttc";
  static constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr int MAX_PIXEL_SIZE = 1024;
  // Each open face of the CJK collection holds about 2 MB of tables, and every text size is a face
  // of its own; past this many, the least recently used one is closed (and opened again when asked
  // for), so memory stays bounded however many sizes the content uses.
  static constexpr size_t MAX_OPEN_FONTS = 8;

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Use this file instead of searching (content/fonts, a test font).
  void SetFontPath(const std::string& path);

  static int FaceIndex(TextLanguage language);

  // The face for `language` at `pixelSize` (clamped to 1..MAX_PIXEL_SIZE). Null with `error` set
  // when no font file can be found or opened. Valid until the next call (which may close it): use it
  // at once, never keep it.
  TTF_Font* Get(TextLanguage language, int pixelSize, std::string& error);
  // Opens any face of any font file, uncached and owned by the caller (TTF_CloseFont).
  static TTF_Font* Open(const std::string& path, int face, int pixelSize, std::string& error);

  // The font file in use: the path set, content/fonts/, the usual system place, then a search of
  // /usr/share/fonts. Empty with `error` set when there is none.
  const std::string& FontPath(std::string& error);
  // How many faces are open now (at most MAX_OPEN_FONTS).
  size_t OpenFonts() const { return fonts_.size(); }

  // How many code points of `utf8` the face has no glyph for (a missing glyph draws as a box); -1
  // with `error` set when there is no font. `which`, when given, receives each missing character
  // once, as UTF-8, in order of first appearance.
  int MissingGlyphs(const std::string& utf8, TextLanguage language, std::string& error, std::string* which = nullptr);

 private:
  std::string path_;
  bool searched_ = false;
  std::string searchError_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  std::unordered_map<uint32_t, OpenFont> fonts_;
  uint64_t uses_ = 0;
  std::unordered_map<uint32_t, std::string> failures_;  // so a broken face is not reopened every frame
};

}  // namespace engine
