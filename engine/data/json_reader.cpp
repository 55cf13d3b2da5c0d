#include "engine/data/json_reader.h"

#include <algorithm>

#include "engine/data/content_path.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// "line L, column C" of a 1-based byte position (the parser reports the last byte it read).
std::string Where(std::string_view text, size_t byte) {
  size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own text, without its "[json.exception...] parse error at line L, column C: " prefix.
std::string Reason(const char* what) {
  std::string text = what;
  size_t colon = text.find(": ");
  if (text.rfind("[json.exception", 0) == 0 && colon != std::string::npos) text = text.substr(colon + 2);
  return text;
}

// Keeps a message on one printable line. The parser's "last read" excerpt may hold any byte of a
// broken file, so there every non-ASCII byte goes too; parsed keys are valid UTF-8 and keep theirs.
std::string Printable(std::string text, bool asciiOnly = false) {
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || (asciiOnly && byte >= 0x80)) c = '?';
  }
  return text;
}

}  // namespace

bool JsonReader::Parse(std::string_view text, const std::string& fileName, Json& out,
                       std::vector<std::string>& problems) {
  bool tooDeep = false;
  std::vector<std::vector<std::string>> keys;  // the keys seen in each open object
  std::vector<std::string> duplicates;
  auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > MAX_DEPTH) {
      tooDeep = true;
      return false;
    }
    switch (event) {
      case Json::parse_event_t::object_start: keys.emplace_back(); break;
      case Json::parse_event_t::object_end:
        if (!keys.empty()) keys.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!keys.empty() && parsed.is_string()) {
          auto& seen = keys.back();
          const std::string& key = parsed.get_ref<const std::string&>();
          if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            if (duplicates.size() < 10) duplicates.push_back(key);
          } else {
            seen.push_back(key);
          }
        }
        break;
      default: break;
    }
    return true;
  };
  try {
    out = Json::parse(text.begin(), text.end(), check, /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const Json::parse_error& e) {
    problems.push_back(fileName + ": " + Where(text, e.byte) + ": invalid JSON: " + Printable(Reason(e.what()), true));
    return false;
  } catch (const Json::exception& e) {
    problems.push_back(fileName + ": invalid JSON: " + Printable(Reason(e.what()), true));
    return false;
  }
  bool ok = true;
  if (tooDeep) {
    problems.push_back(fileName + ": nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    ok = false;
  }
  for (auto& key : duplicates) {
    problems.push_back(fileName + ": key \"" + Printable(key) + "\" appears twice in one object");
    ok = false;
  }
  if (!ok) out = nullptr;
  return ok;
}

bool JsonReader::ReadFile(const std::string& file, const std::string& fileName, Json& out,
                          std::vector<std::string>& problems) {
  std::string text, why;
  if (!ContentPath::ReadFile(file, text, why)) {
    problems.push_back(fileName + ": " + why);
    return false;
  }
  return Parse(text, fileName, out, problems);
}

}  // namespace engine
