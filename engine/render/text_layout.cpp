#include "engine/render/text_layout.h"

#include "engine/render/utf8.h"

namespace engine {

namespace {

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool InList(char32_t cp, std::u32string_view list) { return list.find(cp) != std::u32string_view::npos; }

bool NoBreakBefore(char32_t cp) {
  return InList(cp, U")]},.!?:;%"
                    U"、。，．・：；？！ー…‥）」』】〕〉》〙〗｝］｠”’〜"
                    U"ゝゞヽヾ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ");
}

bool NoBreakAfter(char32_t cp) { return InList(cp, U"([{（「『【〔〈《〘〖｛［｟“‘"); }

bool CanBreakBetween(char32_t a, char32_t b) {
  if (IsSpace(b)) return false;  // the break comes after the whole run of spaces
  if (IsSpace(a)) return true;
  if (NoBreakBefore(b) || NoBreakAfter(a)) return false;
  return IsCjkCharacter(a) || IsCjkCharacter(b);
}

size_t TrimSpacesBack(std::string_view text, size_t begin, size_t end) {
  constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";
  while (end > begin) {
    char last = text[end - 1];
    if (last == ' ' || last == '\t' || last == '\r') --end;
    else if (end - begin >= 3 && text.substr(end - 3, 3) == IDEOGRAPHIC_SPACE) end -= 3;
    else break;
  }
  return end;
}

size_t SkipSpaces(std::string_view text, size_t at, size_t end) {
  while (at < end) {
    size_t next = at;
    if (!IsSpace(DecodeUtf8(text, next))) break;
    at = next;
  }
  return at;
}

// The longest run of whole code points from `begin` that fits, never less than one.
size_t FitCharacters(std::string_view text, size_t begin, size_t end, float maxWidth, const TextMeasure& measure) {
  size_t fit = begin;
  DecodeUtf8(text, fit);
  for (size_t next = fit; next < end;) {
    DecodeUtf8(text, next);
    if (measure(text.substr(begin, next - begin)) > maxWidth) break;
    fit = next;
  }
  return fit;
}

void BreakParagraph(std::string_view text, size_t begin, size_t end, float maxWidth, const TextMeasure& measure,
                    std::vector<TextLineSpan>& lines) {
  if (maxWidth <= 0 || begin == end) {
    lines.push_back({begin, end > begin && text[end - 1] == '\r' ? end - 1 : end});
    return;
  }
  size_t lineStart = begin;
  while (true) {
    size_t lastFit = std::string_view::npos;
    size_t at = lineStart;
    bool restarted = false;
    while (at < end) {
      char32_t cp = DecodeUtf8(text, at);
      char32_t next = 0;
      if (at < end) {
        size_t peek = at;
        next = DecodeUtf8(text, peek);
      }
      if (at < end && !CanBreakBetween(cp, next)) continue;
      size_t lineEnd = TrimSpacesBack(text, lineStart, at);
      if (lineEnd == lineStart || measure(text.substr(lineStart, lineEnd - lineStart)) <= maxWidth) {
        lastFit = at;
        continue;
      }
      size_t breakAt = lastFit;
      if (breakAt == std::string_view::npos) breakAt = FitCharacters(text, lineStart, lineEnd, maxWidth, measure);
      lines.push_back({lineStart, TrimSpacesBack(text, lineStart, breakAt)});
      lineStart = SkipSpaces(text, breakAt, end);
      restarted = true;
      break;
    }
    if (!restarted) {
      lines.push_back({lineStart, TrimSpacesBack(text, lineStart, end)});
      return;
    }
    if (lineStart >= end) return;
  }
}

}  // namespace

bool IsCjkCharacter(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||    // Hangul Jamo
         (cp >= 0x2E80 && cp <= 0x303F) ||    // radicals, CJK symbols and punctuation
         (cp >= 0x3040 && cp <= 0x31FF) ||    // kana, bopomofo, Hangul compatibility jamo
         (cp >= 0x3400 && cp <= 0x4DBF) ||    // extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||    // unified ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||    // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width forms
         (cp >= 0x20000 && cp <= 0x3FFFF);    // extensions B and later
}

void BreakLines(std::string_view text, float maxWidth, const TextMeasure& measure, std::vector<TextLineSpan>& lines) {
  lines.clear();
  if (text.empty()) return;
  size_t begin = 0;
  while (true) {
    size_t newline = text.find('\n', begin);
    size_t end = newline == std::string_view::npos ? text.size() : newline;
    BreakParagraph(text, begin, end, maxWidth, measure, lines);
    if (newline == std::string_view::npos) return;
    begin = newline + 1;
  }
}

}  // namespace engine
