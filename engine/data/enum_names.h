// Enumerations that scene data names by member: declare them with ESCAPE_ENUM so the loader, the
// save file and the debug view can go between names and values.
//
//   struct Item { ESCAPE_ENUM(Name, None, Key = 5, Shell) };
//
// The spelling is parsed once, at first use; explicit values must be integer literals.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
std::vector<std::pair<std::string, long long>> ParseEnumSpelling(std::string_view spelling);
}

#define ESCAPE_ENUM(Name, ...)           \
  enum class Name : int { __VA_ARGS__ }; \
  friend constexpr std::string_view EscapeEnumSpelling(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EscapeEnumSpelling(e) } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
class EnumNames {
 public:
  static const std::vector<std::pair<std::string, long long>>& Entries() {
    static const auto entries = detail::ParseEnumSpelling(EscapeEnumSpelling(E{}));
    return entries;
  }
  static std::optional<E> Parse(std::string_view name) {
    for (auto& [n, v] : Entries())
      if (n == name) return static_cast<E>(v);
    return std::nullopt;
  }
  // The member name, or the number when the value has no name.
  static std::string Name(E value) {
    for (auto& [n, v] : Entries())
      if (v == static_cast<long long>(value)) return n;
    return std::to_string(static_cast<long long>(value));
  }
  static std::string List() {
    std::string out;
    for (auto& [n, v] : Entries()) out += (out.empty() ? "" : ", ") + n;
    return out;
  }
};

}  // namespace engine
