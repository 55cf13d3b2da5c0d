#include "engine/data/json_reader.h"

#include <algorithm>
#include <unordered_set>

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

// Appends the compact text of `value` to out, stopping once out holds more than `limit` bytes. Each
// level adds a bracket, so the recursion never goes deeper than the limit.
void AppendBounded(const Json& value, std::string& out, size_t limit) {
  auto quoted = [&](const std::string& text) {
    // Cut before quoting: a cut may split a UTF-8 sequence, which the replacing handler mends.
    out += Json(text.substr(0, limit + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  if (out.size() > limit) return;
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
      if (!first) out += ',';
      first = false;
      quoted(it.key());
      out += ':';
      AppendBounded(it.value(), out, limit);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
      if (!first) out += ',';
      first = false;
      AppendBounded(*it, out, limit);
    }
    out += ']';
  } else if (value.is_string()) {
    quoted(value.get_ref<const std::string&>());
  } else {
    out += value.dump();
  }
}

}  // namespace

std::string JsonReader::Excerpt(const Json& value, size_t maxChars) {
  std::string text;
  AppendBounded(value, text, maxChars);
  if (text.size() > maxChars) text = text.substr(0, maxChars > 3 ? maxChars - 3 : 0) + "...";
  return text;
}

namespace {

// Builds the document as the library's own parser does, and checks it on the way: it stops at the
// first level beyond the cap (before anything that deep exists to be walked) and notes repeated keys.
// Not the library's callback parser: that one scans the whole enclosing array each time an object
// ends, which makes a long list of objects quadratic.
class CheckedBuilder {
 public:
  using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

  explicit CheckedBuilder(Json& out) : dom_(out, /*allow_exceptions=*/true) {}

  bool tooDeep = false;
  std::vector<std::string> duplicates;

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
  bool string(Json::string_t& v) { return dom_.string(v); }
  bool binary(Json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) {
    if (!Enter()) return false;
    keys_.emplace_back();
    return dom_.start_object(n);
  }
  bool key(Json::string_t& k) {
    if (!keys_.back().insert(k).second && duplicates.size() < 10) duplicates.push_back(k);
    return dom_.key(k);
  }
  bool end_object() {
    --depth_;
    keys_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    return dom_.parse_error(position, token, e);  // throws e
  }

 private:
  bool Enter() {
    if (++depth_ <= JsonReader::MAX_DEPTH) return true;
    tooDeep = true;
    return false;
  }

  Dom dom_;
  int depth_ = 0;
  // The keys seen in each open object; hashed, as an object of a hostile file may hold millions.
  std::vector<std::unordered_set<std::string>> keys_;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, const std::string& fileName, Json& out,
                       std::vector<std::string>& problems) {
  const std::string lead = fileName.empty() ? std::string() : fileName + ": ";
  Json parsed;
  CheckedBuilder builder(parsed);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/false);
  } catch (const Json::parse_error& e) {
    problems.push_back(lead + Where(text, e.byte) + ": invalid JSON: " + Printable(Reason(e.what()), true));
    return false;
  } catch (const Json::exception& e) {
    problems.push_back(lead + "invalid JSON: " + Printable(Reason(e.what()), true));
    return false;
  }
  bool ok = true;
  if (builder.tooDeep) {
    problems.push_back(lead + "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    ok = false;
  }
  for (auto& key : builder.duplicates) {
    problems.push_back(lead + "key \"" + Printable(key) + "\" appears twice in one object");
    ok = false;
  }
  out = ok ? std::move(parsed) : Json(nullptr);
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
