// Line breaking, apart from any font: lines end at '\n' and, when a width is given, where the next
// piece would not fit. Latin text breaks after the spaces between words; CJK text between any two
// characters, except before closing punctuation (、。」…) and after opening punctuation (「（…).
// A word wider than the whole width is split between characters.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLineSpan {
  size_t begin = 0, end = 0;  // bytes of the text; a wrapped line's trailing spaces are left out
};

// Width of a piece of text, in the same unit as maxWidth.
using TextMeasure = std::function<float(std::string_view)>;

// maxWidth <= 0: no wrapping. `lines` is cleared first.
void BreakLines(std::string_view text, float maxWidth, const TextMeasure& measure, std::vector<TextLineSpan>& lines);

bool IsCjkCharacter(char32_t cp);

}  // namespace engine
