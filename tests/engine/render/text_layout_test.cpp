#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

// Every code point one unit wide, so widths are character counts.
float CountCodePoints(std::string_view s) {
  float n = 0;
  for (size_t at = 0; at < s.size(); ++n) DecodeUtf8(s, at);
  return n;
}

std::vector<std::string> Lines(std::string_view text, float width) {
  std::vector<TextLineSpan> spans;
  BreakLines(text, width, CountCodePoints, spans);
  std::vector<std::string> lines;
  for (const auto& span : spans) lines.emplace_back(text.substr(span.begin, span.end - span.begin));
  return lines;
}

using L = std::vector<std::string>;

TEST(TextLayout, BreaksLatinAtSpacesAndCjkBetweenCharacters) {
  struct Case {
    const char* text;
    float width;
    L lines;
  };
  const Case cases[] = {
      {"hello world", 20, {"hello world"}},
      {"hello world", 8, {"hello", "world"}},
      {"hello   world", 8, {"hello", "world"}},  // the run of spaces is dropped at the break
      {"hello world", 11, {"hello world"}},      // exactly fits
      {"hello world", 0, {"hello world"}},       // no width: no wrapping
      {"a\nb", 0, {"a", "b"}},
      {"abc\n", 10, {"abc", ""}},  // a trailing newline makes an empty last line
      {"\n\nx", 10, {"", "", "x"}},
      {"line\r\nnext", 0, {"line", "next"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // one long word splits
      {"a verylongword b", 5, {"a", "veryl", "ongwo", "rd b"}},
      {"密室逃脱游戏", 4, {"密室逃脱", "游戏"}},
      {"방탈출 게임입니다", 4, {"방탈출", "게임입니", "다"}},
      {"Escape脱出", 6, {"Escape", "脱出"}},              // Latin next to CJK may break
      {"あいう。えお", 3, {"あい", "う。え", "お"}},      // no line starts with 。
      {"あ「いう」", 2, {"あ", "「い", "う」"}},          // 「 stays with what follows
      {"クリアゲーム", 2, {"クリ", "ア", "ゲー", "ム"}},  // nor with ー
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, MalformedUtf8StillLaysOutWithinTheText) {
  const std::string text =
      "\xFF\xFE"
      "ab\xE3\x81"
      "cd\xF0\x9F";
  std::vector<TextLineSpan> spans;
  BreakLines(text, 2, CountCodePoints, spans);
  ASSERT_FALSE(spans.empty());
  for (const auto& span : spans) {
    EXPECT_LE(span.begin, span.end);
    EXPECT_LE(span.end, text.size());
  }
  size_t at = 0;
  EXPECT_EQ(DecodeUtf8("\xC0\xAF", at), REPLACEMENT_CHARACTER) << "overlong encodings are refused";
  EXPECT_EQ(at, 1u);
}

}  // namespace
}  // namespace engine
