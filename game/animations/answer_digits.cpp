/*
 * Turns an answer string into list indices, one character at a time; a character that cannot be
 * used is dropped and the walk goes on, with a description added only if the caller passed
 * `problems`.
 */
#include "game/animations/answer_digits.h"

void AnswerDigits::Read(std::string_view answer, std::string_view list, size_t size, std::vector<int>& digits,
                        std::vector<std::string>* problems) {
  digits.clear();
  auto where = [&](size_t i) { return "answer \"" + std::string(answer) + "\" character " + std::to_string(i + 1); };
  for (size_t i = 0; i < answer.size(); ++i) {
    const char c = answer[i];
    if (c < '0' || c > '9') {
      if (problems) problems->push_back(where(i) + " '" + std::string(1, c) + "' is not a digit");
      continue;
    }
    const int d = c - '0';
    // With size 3, "132" yields {1, 2}: the 3 is dropped.
    if (size != NO_LIST && size_t(d) >= size) {
      if (problems)
        problems->push_back(where(i) + " picks " + std::string(list) + "[" + std::to_string(d) + "], and " +
                            std::string(list) + " holds " + std::to_string(size));
      continue;
    }
    digits.push_back(d);
  }
}
