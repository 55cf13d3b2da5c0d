// Reads the JSON of content files. Problems say where: "FILE: line 3, column 14: ...". Beyond plain
// parsing it refuses nesting too deep to walk safely and repeated keys (JSON keeps the last one
// silently, which hides an authoring mistake).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
 public:
  static constexpr int MAX_DEPTH = 128;

  // `fileName` names the text in messages (an empty one leaves them without a file). Returns false
  // (and adds problems) when the text is refused.
  static bool Parse(std::string_view text, const std::string& fileName, nlohmann::json& out,
                    std::vector<std::string>& problems);
  // Reads and parses a file; `fileName` is the name messages use.
  static bool ReadFile(const std::string& file, const std::string& fileName, nlohmann::json& out,
                       std::vector<std::string>& problems);

  // The compact text of a value for a message, cut to about maxChars ("..." at the end when cut).
  // Never writes more of the value than that: a hostile value may be megabytes long or deep.
  static std::string Excerpt(const nlohmann::json& value, size_t maxChars = 60);
};

}  // namespace engine
