// texts: every player-facing text of a content folder out to one PO file per language for
// translators, and their work back into the content, changing only the strings that changed.
#include <cstdio>
#include <filesystem>
#include <map>

#include "app/commands.h"
#include "engine/platform/storage.h"
#include "game/localization/po_file.h"
#include "game/localization/text_catalogue.h"
#include "game/localization/text_exchange.h"

namespace app {

namespace {

// Goes to stderr, which leaves only the closing summary on stdout.
void Print(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
}

// Returns 0 when all went well, 1 when the files were written but problems were found, and 2 as
// soon as a file cannot be written.
int Export(const std::string& content, const std::string& dir) {
  std::vector<std::string> problems, notes;
  const TextCatalogue catalogue = TextCatalogue::Read(content, problems);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  for (size_t l = 0; l < TextCatalogue::LANGUAGES; ++l) {
    // What the export reports for language 0 goes to the notes, which are printed but leave the
    // exit code alone; for the other languages it counts as a problem and makes the result 1.
    const std::vector<PoEntry> entries = TextExchange::Export(catalogue, l, l == 0 ? notes : problems);
    const std::string file = dir + "/" + TextCatalogue::Codes()[l] + ".po";
    if (auto written = engine::Storage::WritePathAtomic(file, PoFile::Write(TextCatalogue::Codes()[l], entries));
        !written) {
      std::fprintf(stderr, "escape: %s\n", written.error.c_str());
      return 2;
    }
  }
  Print(problems);
  Print(notes);
  std::printf("texts: %zu texts of %s written to %s/{ja,en,ko,zh_Hans,zh_Hant}.po\n", catalogue.Texts().size(),
              content.c_str(), dir.c_str());
  return problems.empty() ? 0 : 1;
}

// Works in two passes: the first reads every PO file and only collects edits, the second rewrites
// the content files. Problems from the catalogue or from any PO file stop it in between with 1; a
// content file that cannot be read or written gives 2.
int Import(const std::string& content, const std::string& dir) {
  std::vector<std::string> problems, notes;
  const TextCatalogue catalogue = TextCatalogue::Read(content, problems);
  // Keyed by content file and filled across all languages, so each content file is read and
  // written once with all its edits together.
  std::map<std::string, std::vector<TextExchange::Edit>> edits;
  size_t read = 0;
  for (size_t l = 0; l < TextCatalogue::LANGUAGES; ++l) {
    const std::string name = std::string(TextCatalogue::Codes()[l]) + ".po";
    const std::string file = dir + "/" + name;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
      // A missing language is a note, not a problem, so translators can hand back a single PO file
      // and still have it imported.
      notes.push_back(file + ": not there (that language is left as it is)");
      continue;
    }
    std::string text;
    if (auto r = engine::Storage::ReadPath(file, text, engine::FileRead::CONTENT_MAX_BYTES); !r) {
      problems.push_back(r.error);
      // Goes on to the next language, so one run reports the problems of all the files.
      continue;
    }
    ++read;
    const std::vector<PoEntry> entries = PoFile::Read(text, file, problems);
    TextExchange::Import(catalogue, l, entries, edits, notes);
  }
  // A file broken in part would leave the content half translated: nothing is written then.
  if (!problems.empty()) {
    Print(problems);
    std::fprintf(stderr, "escape: texts not imported: fix the problems above first\n");
    return 1;
  }
  size_t changes = 0;
  for (auto& [file, list] : edits) {
    const std::string path = content + "/" + file;
    std::string text;
    if (auto r = engine::Storage::ReadPath(path, text, engine::FileRead::CONTENT_MAX_BYTES); !r) {
      std::fprintf(stderr, "escape: %s\n", r.error.c_str());
      return 2;
    }
    changes += list.size();
    if (auto w = engine::Storage::WritePathAtomic(path, TextExchange::Apply(std::move(text), list)); !w) {
      std::fprintf(stderr, "escape: %s\n", w.error.c_str());
      return 2;
    }
  }
  Print(notes);
  std::printf("texts: %zu PO files read, %zu texts changed in %zu files of %s\n", read, changes, edits.size(),
              content.c_str());
  return 0;
}

}  // namespace

int TextsCommand(const CommandLine& cl) {
  // Without a content folder on the command line, the one in the source tree known at build time
  // is used.
  const std::string content = !cl.content.empty() ? cl.content : std::string(ESCAPE_SOURCE_DIR) + "/content";
  if (!std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "escape: %s is not a folder\n", content.c_str());
    return 2;
  }
  return cl.textsExport ? Export(content, cl.textsDir) : Import(content, cl.textsDir);
}

}  // namespace app
