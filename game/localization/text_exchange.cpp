/*
 * Turns the catalogue's texts into PO entries for one language, and returned entries into edits of
 * the content files. Import finds each entry's text by the key that Export wrote as its context,
 * then groups the edits by file with the byte spans of the catalogue. Apply works on one file's
 * text, which must be the same bytes the catalogue was read from, or the spans point elsewhere.
 */
#include "game/localization/text_exchange.h"

#include <algorithm>

std::vector<PoEntry> TextExchange::Export(const TextCatalogue& catalogue, size_t language,
                                          std::vector<std::string>& notes) {
  constexpr size_t JAPANESE = 0;
  std::vector<PoEntry> entries;
  for (const TextCatalogue::Text& text : catalogue.Texts()) {
    const std::string& source = text.variants[TextCatalogue::SOURCE];
    if (source.empty()) {
      notes.push_back(text.file + ": " + text.where + ": no English text to translate from (left out)");
      continue;
    }
    PoEntry e;
    e.comments.push_back(text.where);
    // The Japanese is the text as first written: a translator into Korean or Chinese often reads
    // it beside the English.
    if (language != JAPANESE && language != TextCatalogue::SOURCE && !text.variants[JAPANESE].empty())
      e.comments.push_back("ja: " + text.variants[JAPANESE]);
    e.reference = text.file;
    e.context = text.key;
    e.id = source;
    // A text not yet translated goes out with an empty string, which Import skips on the way back.
    e.str = text.variants[language];
    entries.push_back(std::move(e));
  }
  return entries;
}

void TextExchange::Import(const TextCatalogue& catalogue, size_t language, const std::vector<PoEntry>& entries,
                          std::map<std::string, std::vector<Edit>>& edits, std::vector<std::string>& notes) {
  const std::string po = std::string(TextCatalogue::Codes()[language]) + ".po";
  for (const PoEntry& e : entries) {
    const TextCatalogue::Text* text = catalogue.Find(e.context);
    if (!text) {
      notes.push_back(po + ": \"" + e.context + "\" is no text of the content (left out)");
      continue;
    }
    if (e.fuzzy) {
      notes.push_back(po + ": \"" + e.context + "\" is marked fuzzy (left out until reviewed)");
      continue;
    }
    // The comparison is exact, so even a changed space in the English makes the translation stale.
    if (e.id != text->variants[TextCatalogue::SOURCE]) {
      notes.push_back(po + ": \"" + e.context +
                      "\" was translated from an English text that has changed since "
                      "(left out: export again)");
      continue;
    }
    // Unchanged wording makes no edit, so importing a file straight after its export leaves the
    // content alone.
    if (e.str.empty() || e.str == text->variants[language]) continue;
    edits[text->file].push_back({text->spans[language], e.str});
  }
}

std::string TextExchange::Apply(std::string text, std::vector<Edit> edits) {
  // From the end backwards, so each span still points at its bytes.
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.span.begin > b.span.begin; });
  // With spans 10 to 15 and 40 to 46, the second is replaced first; a longer text there moves only
  // later bytes, so 10 to 15 still fits.
  for (const Edit& edit : edits)
    text.replace(edit.span.begin, edit.span.end - edit.span.begin, engine::JsonStringSpans::Quote(edit.text));
  return text;
}
