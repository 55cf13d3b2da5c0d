// Texts out to translators and back: the PO entries of one language from the content's catalogue,
// and a translated file turned into in-place edits of the content files. A text keeps its key
// (msgctxt) while its source (msgid, the English text) is what the translator translated; when the
// English in the content no longer matches, the translation is stale and is not written back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/localization/po_file.h"
#include "game/localization/text_catalogue.h"

class TextExchange {
 public:
  // One entry per text of the catalogue with an English source; texts without one are notes.
  static std::vector<PoEntry> Export(const TextCatalogue& catalogue, size_t language, std::vector<std::string>& notes);

  struct Edit {
    engine::JsonStringSpan span;
    std::string text;  // the new value, unquoted
  };
  // The edits of ENTRIES (read from LANGUAGE's file) against the catalogue, by content file. Entries
  // that are fuzzy, stale or for texts the content no longer has are notes; untranslated ones
  // (empty msgstr) are skipped.
  static void Import(const TextCatalogue& catalogue, size_t language, const std::vector<PoEntry>& entries,
                     std::map<std::string, std::vector<Edit>>& edits, std::vector<std::string>& notes);

  // FILE's text with EDITS applied (each span replaced by its quoted text; spans do not overlap).
  static std::string Apply(std::string text, std::vector<Edit> edits);
};
