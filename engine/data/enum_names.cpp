/*
 * Splits the written list of an enum's enumerators into pairs of name and value, counting up from
 * the previous value where none is given.
 */
#include "engine/data/enum_names.h"

#include <cctype>

namespace engine::detail {

// The casts matter: isspace is undefined for a negative char.
static std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::pair<std::string, long long>> ParseEnumSpelling(std::string_view spelling) {
  std::vector<std::pair<std::string, long long>> out;
  long long next = 0;
  while (!spelling.empty()) {
    size_t comma = spelling.find(',');
    std::string_view item = Trim(spelling.substr(0, comma));
    spelling = comma == std::string_view::npos ? std::string_view{} : spelling.substr(comma + 1);
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq != std::string_view::npos) {
      std::string value(Trim(item.substr(eq + 1)));
      // Base 0 also reads "0x10" as 16. Counting resumes from here: "A, B = 5, C" gives 0, 5 and
      // 6.
      next = std::strtoll(value.c_str(), nullptr, 0);
      item = Trim(item.substr(0, eq));
    }
    out.emplace_back(std::string(item), next++);
  }
  return out;
}

}  // namespace engine::detail
