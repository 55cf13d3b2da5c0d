/*
 * Writes and reads translation entries in a subset of the gettext PO format. Write emits a fixed
 * header, then for each entry its comments, reference, fuzzy mark and three strings. Read goes
 * line by line and fills one entry at a time: a keyword line opens a field, quoted lines extend
 * it, and after a msgstr a blank line, a comment or the next msgctxt or msgid closes the entry.
 * Unquote reverses Escape, so the two must know the same set of escapes.
 */
#include "game/localization/po_file.h"

#include <cstdio>

namespace {

// Bytes outside the five cases, UTF-8 sequences included, pass through unchanged.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// One keyword and its string; a text of several lines is laid out one line per source line, as
// the tools do, so a translator sees its shape.
void Field(std::string& out, const char* keyword, const std::string& text) {
  out += keyword;
  const size_t newline = text.find('\n');
  // A newline only at the very end still counts as one line, so "Hello\n" stays beside the
  // keyword. "a\nb" gives an empty string there, then "a\n" and "b" on lines of their own.
  if (newline == std::string::npos || newline + 1 == text.size()) {
    out += " \"" + Escape(text) + "\"\n";
    return;
  }
  out += " \"\"\n";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    out += "\"" + Escape(std::string_view(text).substr(start, end - start)) + "\"\n";
    start = end;
  }
}

// Appends to out instead of replacing it, which is what lets continuation lines join up. On
// failure out may already hold the characters before the bad one.
bool Unquote(std::string_view line, std::string& out) {
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    char c = line[i];
    if (c == '"') return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 2 >= line.size()) return false;  // a backslash right before the closing quote
    ++i;
    switch (line[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string PoFile::Write(const std::string& language, const std::vector<PoEntry>& entries) {
  std::string out;
  // The header is an entry with an empty msgid and no context, which is how Read recognises and
  // drops it.
  out += "msgid \"\"\nmsgstr \"\"\n";
  out += "\"Project-Id-Version: escape\\n\"\n";
  out += "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n";
  out += "\"Last-Translator: \\n\"\n";
  out += "\"Language-Team: " + Escape(language) + "\\n\"\n";
  out += "\"Language: " + Escape(language) + "\\n\"\n";
  out += "\"MIME-Version: 1.0\\n\"\n";
  out += "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  out += "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const PoEntry& e : entries) {
    out += "\n";
    for (const std::string& c : e.comments) {
      size_t start = 0;
      // The <= gives an empty comment its one "#." line. For "a\nb", of size 3, start goes 0, 2, 4
      // and the loop ends.
      while (start <= c.size()) {  // a comment of several lines: "#." on each
        size_t end = c.find('\n', start);
        if (end == std::string::npos) end = c.size();
        out += "#. " + c.substr(start, end - start) + "\n";
        start = end + 1;
      }
    }
    if (!e.reference.empty()) out += "#: " + e.reference + "\n";
    if (e.fuzzy) out += "#, fuzzy\n";
    Field(out, "msgctxt", e.context);
    Field(out, "msgid", e.id);
    Field(out, "msgstr", e.str);
  }
  return out;
}

std::vector<PoEntry> PoFile::Read(std::string_view text, const std::string& name, std::vector<std::string>& problems) {
  std::vector<PoEntry> entries;
  PoEntry entry;
  std::string* open = nullptr;  // the field a continuation line adds to
  bool hasId = false, hasStr = false;
  auto finish = [&]() {
    // Both keywords must have been seen for the entry to count. The reset below happens either
    // way, so nothing of this entry reaches the next.
    if (hasId && hasStr && !(entry.id.empty() && entry.context.empty())) entries.push_back(entry);
    entry = PoEntry();
    open = nullptr;
    hasId = hasStr = false;
  };
  size_t lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    auto fail = [&](const char* why) {
      problems.push_back(name + ": line " + std::to_string(lineNumber) + ": " + why);
    };
    if (line.empty()) {
      // A blank line before the msgstr does not close the entry; the comments gathered so far stay
      // with it.
      if (hasStr) finish();
      continue;
    }
    if (line[0] == '#') {
      // A comment after a msgstr already belongs to the next entry, so the current one is closed
      // before its reference, comments or fuzzy flag could be changed.
      if (hasStr) finish();
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string_view::npos) entry.fuzzy = true;
      else if (line.rfind("#:", 0) == 0) entry.reference = std::string(Trim(line.substr(2)));
      else if (line.rfind("#.", 0) == 0) entry.comments.emplace_back(Trim(line.substr(2)));
      continue;  // "# " translator comments and "#|" previous strings are the tools' own
    }
    if (line[0] == '"') {
      // open is null at the start and after each finish, so a quoted line with no keyword before
      // it is refused.
      if (!open || !Unquote(line, *open)) {
        fail("a string the PO format does not allow here");
        return entries;
      }
      continue;
    }
    const size_t space = line.find(' ');
    const std::string_view keyword = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
    std::string* field = nullptr;
    if (keyword == "msgctxt") {
      if (hasStr) finish();
      field = &entry.context;
    } else if (keyword == "msgid") {
      if (hasStr) finish();
      field = &entry.id;
      hasId = true;
    } else if (keyword == "msgstr") {
      if (!hasId) {
        fail("msgstr without a msgid");
        return entries;
      }
      field = &entry.str;
      hasStr = true;
    } else {
      fail("an unknown keyword (plural forms are not used by this game)");
      return entries;
    }
    // Needed because Unquote appends: when a keyword repeats within one entry, the later string
    // replaces the earlier.
    field->clear();
    if (!Unquote(rest, *field)) {
      fail("a string the PO format does not allow");
      return entries;
    }
    open = field;
  }
  // Closes the last entry when the text ends without a blank line after it.
  finish();
  return entries;
}
