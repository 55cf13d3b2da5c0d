// Where each string value of a JSON text lies, by JSON pointer ("/objects/0/components/1/en"), so a
// tool can rewrite one value in place and leave every other byte of a hand-laid-out file as it was
// (a parse and a dump would re-indent the whole file).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct JsonStringSpan {
  size_t begin = 0;  // the opening quote
  size_t end = 0;    // one past the closing quote
};

class JsonStringSpans {
 public:
  // Every string value (not keys) of TEXT by its pointer. TEXT must be valid JSON (parse it with
  // JsonReader first for the messages); on a text it cannot follow, returns what it found so far
  // and sets `ok` to false.
  static std::map<std::string, JsonStringSpan> Find(std::string_view text, bool& ok);

  // TEXT as a JSON string literal: quotes, backslashes and control characters escaped, everything
  // else (UTF-8 included) as it is.
  static std::string Quote(std::string_view text);
};

}  // namespace engine
