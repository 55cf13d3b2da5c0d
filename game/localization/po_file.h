// The gettext PO format, as much of it as a game's texts need: a header, and per text a translator
// comment, a reference, a context (the text's stable key), the source text, the translation and
// the fuzzy flag that translators' tools set when a source text changed under a translation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PoEntry {
  std::vector<std::string> comments;  // "#." lines: for the translator (where, the other source)
  std::string reference;              // "#:" the file and the path of names
  std::string context;                // msgctxt
  std::string id;                     // msgid
  std::string str;                    // msgstr
  bool fuzzy = false;
};

class PoFile {
 public:
  // A whole file for LANGUAGE ("ja", "zh_Hans"): the header entry, then the entries in order.
  static std::string Write(const std::string& language, const std::vector<PoEntry>& entries);
  // The entries of TEXT (the header left out). A line the format does not allow is a problem naming
  // NAME and the line; the entries read up to there are kept.
  static std::vector<PoEntry> Read(std::string_view text, const std::string& name, std::vector<std::string>& problems);
};
