// The answer a clue loop spells out, read one decimal digit per character. Puzzle answers are digit
// strings, but scene data is not checked when it is written: a character that is not a digit, or a
// digit that indexes past the end of the list it picks from, is described here so that the linter
// reports it and the loop skips it (logging it once) instead of reading past a list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct AnswerDigits {
  // The digits of `answer`, in order, leaving out the characters described in `problems`. With a
  // `list` ("particles") of `size` entries, a digit of `size` or more is a problem too.
  static std::vector<int> Read(std::string_view answer, std::string_view list, size_t size,
                               std::vector<std::string>* problems);
  // Without a list: only characters that are not digits are problems.
  static std::vector<int> Read(std::string_view answer, std::vector<std::string>* problems);
};
