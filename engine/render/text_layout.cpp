#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace engine {

namespace {

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool InList(char32_t cp, std::u32string_view list) { return list.find(cp) != std::u32string_view::npos; }

bool NoBreakBefore(char32_t cp) {
  return InList(cp,
                U")]},.!?:;%"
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

// Measuring is the cost: a measure walks its whole piece, so a paragraph is never measured from a
// line's start to a far break opportunity (a 64k-character word would be measured once per line,
// quadratic in its length). Each line instead gallops: pieces of 1, 2, 4... code points from its
// start until one does not fit, then a binary search between the last two. A line of k code points
// costs O(k log k) and the paragraph O(n log k). Widths grow with the piece, so the longest fitting
// piece is found exactly as a scan would find it.
void BreakParagraph(std::string_view text, size_t begin, size_t end, float maxWidth, const TextMeasure& measure,
                    std::vector<TextLineSpan>& lines) {
  if (maxWidth <= 0 || begin == end) {
    lines.push_back({begin, end > begin && text[end - 1] == '\r' ? end - 1 : end});
    return;
  }
  // Code point starts (with `end` last) and the break opportunities (with `end` last), once.
  std::vector<size_t> starts, breaks;
  for (size_t at = begin; at < end;) {
    starts.push_back(at);
    char32_t cp = DecodeUtf8(text, at);
    if (at < end) {
      size_t peek = at;
      if (CanBreakBetween(cp, DecodeUtf8(text, peek))) breaks.push_back(at);
    }
  }
  starts.push_back(end);
  breaks.push_back(end);

  size_t first = 0;      // the line's first code point, an index into starts
  size_t nextBreak = 0;  // index into breaks; only moves forward
  while (true) {
    size_t lineStart = starts[first];
    size_t remaining = starts.size() - 1 - first;
    auto fits = [&](size_t count) {
      return measure(text.substr(lineStart, starts[first + count] - lineStart)) <= maxWidth;
    };
    size_t fit = 0, tooMany = 1;
    while (tooMany <= remaining && fits(tooMany)) {
      fit = tooMany;
      tooMany *= 2;
    }
    tooMany = std::min(tooMany, remaining + 1);
    while (tooMany - fit > 1) {
      size_t middle = fit + (tooMany - fit) / 2;
      (fits(middle) ? fit : tooMany) = middle;
    }
    // A code point wider than the whole width still takes a line of its own.
    size_t fitEnd = starts[first + std::max<size_t>(fit, 1)];
    if (fitEnd == end) {
      lines.push_back({lineStart, TrimSpacesBack(text, lineStart, end)});
      return;
    }
    // The last opportunity whose line, without its trailing spaces, ends within what fits; the one
    // just past fitEnd qualifies when only spaces lie between. None: the word is split.
    while (breaks[nextBreak] <= fitEnd) ++nextBreak;
    size_t breakAt = fitEnd;
    if (TrimSpacesBack(text, lineStart, breaks[nextBreak]) <= fitEnd) breakAt = breaks[nextBreak];
    else if (nextBreak > 0 && breaks[nextBreak - 1] > lineStart) breakAt = breaks[nextBreak - 1];
    lines.push_back({lineStart, TrimSpacesBack(text, lineStart, breakAt)});
    if (breakAt == end) return;
    size_t nextStart = SkipSpaces(text, breakAt, end);
    if (nextStart >= end) return;
    while (starts[first] < nextStart) ++first;
  }
}

}  // namespace

bool IsCjkCharacter(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul Jamo
         (cp >= 0x2E80 && cp <= 0x303F) ||  // radicals, CJK symbols and punctuation
         (cp >= 0x3040 && cp <= 0x31FF) ||  // kana, bopomofo, Hangul compatibility jamo
         (cp >= 0x3400 && cp <= 0x4DBF) ||  // extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||  // unified ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
         (cp >= 0x20000 && cp <= 0x3FFFF);  // extensions B and later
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
