// The answer a clue loop spells out, read one decimal digit per character. Puzzle answers are digit
// strings, but scene data is not checked when it is written: a character that is not a digit, or a
// digit that indexes past the end of the list it picks from, is described here so that the linter
// reports it and the loop skips it (logging it once) instead of reading past a list.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

struct AnswerDigits {
  static constexpr size_t NO_LIST = std::numeric_limits<size_t>::max();

  // Refills `digits` with the digits of `answer`, in order, leaving out the characters described in
  // `problems`; with a `list` ("particles") of `size` entries, a digit of `size` or more is one too.
  // Nothing is allocated once `digits` has grown to the answer's length and the answer is clean.
  static void Read(std::string_view answer, std::string_view list, size_t size, std::vector<int>& digits,
                   std::vector<std::string>* problems);
  static std::vector<int> Read(std::string_view answer, std::vector<std::string>* problems) {
    std::vector<int> digits;
    Read(answer, {}, NO_LIST, digits, problems);
    return digits;
  }
  static std::vector<int> Read(std::string_view answer, std::string_view list, size_t size,
                               std::vector<std::string>* problems) {
    std::vector<int> digits;
    Read(answer, list, size, digits, problems);
    return digits;
  }
};
