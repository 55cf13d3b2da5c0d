#include "game/state/record_json.h"

#include <charconv>
#include <cmath>

#include "engine/data/json_reader.h"

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points above U+10FFFF included, as JSON readers reject them).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
  else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

RecordJson::Json RecordJson::Parse(std::string_view text) {
  // The engine's reader, so that saved text meets the same limits as content: bounded nesting (a
  // value nested thousands deep would overflow the stack of whoever walks it next) and no repeated
  // keys (the parser would keep the last one silently and drop what the first one held).
  Json json;
  std::vector<std::string> problems;
  if (engine::JsonReader::Parse(text, "", json, problems)) return json;
  std::string message;
  for (const std::string& problem : problems) message += (message.empty() ? "" : "; ") + problem;
  throw RecordJsonError(message);
}

std::string RecordJson::FloatText(float value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::string RecordJson::DoubleText(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

void RecordJson::AppendString(std::string& out, std::string_view text) {
  static const char HEX[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 15];
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    if (size_t n = Utf8SequenceLength(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  out += '"';
}

void RecordJson::Mismatch(const std::string& where, const char* expected, const Json& json) {
  std::string got = engine::JsonReader::Excerpt(json, 40);
  throw RecordJsonError((where.empty() ? std::string("value") : where) + ": expected " + expected + ", got " + got);
}

long long RecordJson::ReadInteger(const Json& json, const std::string& where, long long min, long long max) {
  long long value = 0;
  if (json.is_number_integer()) {
    if (json.is_number_unsigned() && json.get<unsigned long long>() > static_cast<unsigned long long>(max))
      Mismatch(where, "a whole number in range", json);
    value = json.get<long long>();
  } else if (json.is_number_float()) {
    double d = json.get<double>();
    if (d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
      Mismatch(where, "a whole number", json);
    value = static_cast<long long>(d);
  } else {
    Mismatch(where, "a whole number", json);
  }
  if (value < min || value > max) Mismatch(where, "a whole number in range", json);
  return value;
}
