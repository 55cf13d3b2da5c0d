/*
 * Finds where the string values of a JSON text sit, and quotes text as a JSON literal. Find runs
 * one Scanner over the text; its Value method recurses through objects and arrays, extending a
 * JSON Pointer at each level, and records the byte range of a string under its pointer. All levels
 * share one position that only moves forward, and a failure at any level ends the whole scan.
 */
#include "engine/data/json_string_spans.h"

#include <cstdio>
#include <vector>

namespace engine {

namespace {

// A recursive walk would trust the depth of the text; the text has passed JsonReader's depth cap,
// but this scanner keeps its own stack anyway.
class Scanner {
 public:
  Scanner(std::string_view text, std::map<std::string, JsonStringSpan>& out) : text_(text), out_(out) {}

  bool Run() {
    SkipSpace();
    if (!Value("")) return false;
    SkipSpace();
    // Anything but white space after the root value makes the scan fail.
    return pos_ == text_.size();
  }

 private:
  static constexpr int MAX_DEPTH = 256;

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }

  // Moves past a string literal; `decoded` receives its value when asked for (keys only).
  bool String(std::string* decoded) {
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        if (decoded) decoded->push_back(c);
        continue;
      }
      if (pos_ >= text_.size()) return false;
      // The backslash and the character after it are taken together, so an escaped quote does not
      // end the literal.
      const char e = text_[pos_++];
      if (e == 'u') {
        if (pos_ + 4 > text_.size()) return false;
        // Keys with \u escapes do not occur in content; keep the escape as written so the pointer
        // still names the key uniquely.
        if (decoded) decoded->append("\\u").append(text_.substr(pos_, 4));
        pos_ += 4;
      } else if (decoded) {
        switch (e) {
          case 'n': decoded->push_back('\n'); break;
          case 't': decoded->push_back('\t'); break;
          case 'r': decoded->push_back('\r'); break;
          case 'b': decoded->push_back('\b'); break;
          case 'f': decoded->push_back('\f'); break;
          default: decoded->push_back(e); break;
        }
      }
    }
    return false;
  }

  static std::string Escape(const std::string& key) {  // one pointer token
    std::string out;
    // A tilde has to be escaped too, or the key "~1" would read as a slash. One pass over the key
    // keeps the tildes added here from being escaped again.
    for (char c : key) {
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
    return out;
  }

  // For {"a/b":["x"]} the string is recorded under /a~1b/0 with the range 8 to 11, from its
  // opening quote to one past its closing quote. A string at the root has the empty pointer.
  bool Value(const std::string& pointer) {
    // Bounds the recursion. Scalars count as a level, so a string inside 256 arrays is refused.
    if (++depth_ > MAX_DEPTH) return false;
    bool ok = true;
    if (pos_ >= text_.size()) ok = false;
    else if (text_[pos_] == '"') {
      const size_t begin = pos_;
      ok = String(nullptr);
      if (ok) out_[pointer] = {begin, pos_};
    } else if (text_[pos_] == '{') {
      ++pos_;
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == '}') ++pos_;
      else
        while (ok) {
          SkipSpace();
          std::string key;
          ok = String(&key);
          SkipSpace();
          ok = ok && pos_ < text_.size() && text_[pos_++] == ':';
          SkipSpace();
          ok = ok && Value(pointer + "/" + Escape(key));
          SkipSpace();
          if (!ok || pos_ >= text_.size()) {
            ok = false;
            break;
          }
          if (text_[pos_] == '}') {
            ++pos_;
            break;
          }
          // After a comma the loop expects another key, so a trailing comma fails in String.
          ok = text_[pos_++] == ',';
        }
    } else if (text_[pos_] == '[') {
      ++pos_;
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == ']') ++pos_;
      else
        for (size_t index = 0; ok; ++index) {
          SkipSpace();
          ok = Value(pointer + "/" + std::to_string(index));
          SkipSpace();
          if (!ok || pos_ >= text_.size()) {
            ok = false;
            break;
          }
          if (text_[pos_] == ']') {
            ++pos_;
            break;
          }
          ok = text_[pos_++] == ',';
        }
    } else {
      // A number, true, false or null: up to the next delimiter.
      const size_t begin = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' && text_[pos_] != ']' &&
             text_[pos_] != ' ' && text_[pos_] != '\n' && text_[pos_] != '\r' && text_[pos_] != '\t')
        ++pos_;
      // An empty run means a delimiter stands where a value should, as in [1,]. The spelling of
      // the literal is not checked here.
      ok = pos_ > begin;
    }
    --depth_;
    return ok;
  }

  std::string_view text_;
  std::map<std::string, JsonStringSpan>& out_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

std::map<std::string, JsonStringSpan> JsonStringSpans::Find(std::string_view text, bool& ok) {
  std::map<std::string, JsonStringSpan> out;
  // After a failure the map still holds the spans found before it, so check ok before using them.
  ok = Scanner(text, out).Run();
  return out;
}

std::string JsonStringSpans::Quote(std::string_view text) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fall under the 0x20 test;
  // they are copied as they are.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace engine
