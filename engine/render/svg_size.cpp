/*
 * Finds the size an SVG states for itself by scanning its text, without building a document tree.
 * ParseSvgSize cuts out the root element's attribute text, looks up width, height and viewBox in
 * it and converts lengths to CSS pixels. A usable width and height together win; otherwise the
 * viewBox supplies what is absent, and without one the call fails.
 */
#include "engine/render/svg_size.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// The attributes of the first <svg ...> element, as one string view (quotes respected).
std::string_view RootTag(std::string_view s) {
  size_t at = 0;
  while ((at = s.find("<svg", at)) != std::string_view::npos) {
    size_t after = at + 4;
    // Whitespace or '>' must follow the match, so a longer element name such as <svgfoo> is passed
    // over.
    if (after < s.size() && (std::isspace(static_cast<unsigned char>(s[after])) || s[after] == '>')) break;
    at = after;
  }
  if (at == std::string_view::npos) return {};
  char quote = 0;
  for (size_t i = at + 4; i < s.size(); ++i) {
    char c = s[i];
    // Within quotes only the same quote character counts, so a '>' in an attribute value doesn't
    // end the tag.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return s.substr(at + 4, i - at - 4);
    }
  }
  return {};
}

bool Attribute(std::string_view tag, std::string_view name, std::string& value) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Needing whitespace before the name keeps "width" from matching inside "stroke-width".
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (startsWord && i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
      size_t end = tag.find(tag[i], i + 1);
      if (end == std::string_view::npos) return false;
      value.assign(tag.substr(i + 1, end - i - 1));
      return true;
    }
    at += name.size();
  }
  return false;
}

// A length in CSS pixels; false for percentages and anything unreadable.
bool Length(const std::string& text, float& pixels) {
  const char* begin = text.c_str();
  char* end = nullptr;
  float number = std::strtof(begin, &end);
  if (end == begin) return false;
  std::string unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  const float dpi = 96.0f;
  float factor = 0;
  if (unit.empty() || unit == "px") factor = 1;
  else if (unit == "pt") factor = dpi / 72.0f;
  else if (unit == "pc") factor = dpi / 6.0f;
  else if (unit == "mm") factor = dpi / 25.4f;
  else if (unit == "cm") factor = dpi / 2.54f;
  else if (unit == "in") factor = dpi;
  // "100%" leaves "%" as the unit, so factor stays 0 and the caller treats the dimension as not
  // given. The negated comparison also turns away NaN.
  if (factor == 0 || !(number > 0)) return false;
  // For example, "72pt" gives 72 * 96 / 72 = 96 pixels.
  pixels = number * factor;
  return true;
}

bool ViewBoxSize(const std::string& text, Vec2& size) {
  float values[4];
  const char* p = text.c_str();
  for (float& v : values) {
    while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    char* end = nullptr;
    v = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
  }
  // The first two numbers are the origin, read only to reach the width and height.
  if (!(values[2] > 0 && values[3] > 0)) return false;
  size = {values[2], values[3]};
  return true;
}

}  // namespace

bool ParseSvgSize(std::string_view source, Vec2& size) {
  std::string_view tag = RootTag(source);
  if (tag.empty()) return false;
  std::string width, height, viewBox;
  Vec2 box;
  bool hasBox = Attribute(tag, "viewBox", viewBox) && ViewBoxSize(viewBox, box);
  float w = 0, h = 0;
  bool hasW = Attribute(tag, "width", width) && Length(width, w);
  bool hasH = Attribute(tag, "height", height) && Length(height, h);
  // With viewBox "0 0 200 100" and only width="50", the height becomes 50 * 100 / 200 = 25.
  if (hasW && hasH) {
    size = {w, h};
  } else if (hasBox) {
    // One given dimension keeps the viewBox's aspect.
    if (hasW) size = {w, w * box.y / box.x};
    else if (hasH) size = {h * box.x / box.y, h};
    else size = box;
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
