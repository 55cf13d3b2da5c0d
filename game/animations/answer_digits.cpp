#include "game/animations/answer_digits.h"

namespace {

std::vector<int> ReadDigits(std::string_view answer, std::string_view list, const size_t* size,
                            std::vector<std::string>* problems) {
  std::vector<int> digits;
  for (size_t i = 0; i < answer.size(); ++i) {
    const char c = answer[i];
    const std::string where = "answer \"" + std::string(answer) + "\" character " + std::to_string(i + 1);
    if (c < '0' || c > '9') {
      if (problems) problems->push_back(where + " '" + std::string(1, c) + "' is not a digit");
      continue;
    }
    const int d = c - '0';
    if (size && size_t(d) >= *size) {
      if (problems)
        problems->push_back(where + " picks " + std::string(list) + "[" + std::to_string(d) + "], and " +
                            std::string(list) + " holds " + std::to_string(*size));
      continue;
    }
    digits.push_back(d);
  }
  return digits;
}

}  // namespace

std::vector<int> AnswerDigits::Read(std::string_view answer, std::string_view list, size_t size,
                                    std::vector<std::string>* problems) {
  return ReadDigits(answer, list, &size, problems);
}

std::vector<int> AnswerDigits::Read(std::string_view answer, std::vector<std::string>* problems) {
  return ReadDigits(answer, "", nullptr, problems);
}
