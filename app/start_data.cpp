/*
 * Turns the data folder's start files into hex comment lines for a script's header, and such lines
 * back into files on disk. StartFileNames is the one list behind both directions: it decides what
 * is read, which names a script may carry, and which files must be absent before anything is
 * written. Parsing only fills a list in memory, and placing that list is a separate, later step.
 */
#include "app/start_data.h"

#include <sstream>

#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/services/desktop_ad_settings.h"
#include "game/state/save_data.h"

namespace app {

namespace {

constexpr const char* DATA_PREFIX = "# data: ";

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // The unsigned type keeps bytes from 0x80 up positive, so the shift gives an index from 0 to 15:
  // byte 0xAF becomes "af".
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

// Accepts only what Hex writes: an even number of lower-case digits. "4a" gives 4 * 16 + 10 = 74;
// empty text gives empty bytes, so an empty file survives the round trip.
bool FromHex(const std::string& text, std::string& bytes) {
  if (text.size() % 2) return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes += char(high * 16 + low);
  }
  return true;
}

}  // namespace

std::vector<std::string> StartFileNames() {
  return {SaveData::DefaultFileName(), engine::Prefs::FileName(), engine::DesktopAdSettings::FILE_NAME};
}

std::vector<StartFile> ReadStartFiles() {
  std::vector<StartFile> files;
  for (const std::string& name : StartFileNames()) {
    StartFile file{name, {}};
    if (engine::Storage::Exists(name) && engine::Storage::ReadAll(name, file.bytes).ok) files.push_back(file);
  }
  return files;
}

std::string StartDataHeader(const std::vector<StartFile>& files) {
  if (files.empty()) return "# start: an empty data folder (a new game)\n";
  std::string text = "# start: the data folder's files below (escape run writes them into an empty folder)\n";
  for (const StartFile& file : files) text += DATA_PREFIX + file.name + " " + Hex(file.bytes) + "\n";
  return text;
}

bool ParseStartData(const std::string& source, const std::string& fileName, std::vector<StartFile>& files,
                    std::string& error) {
  std::istringstream in(source);
  std::string line;
  const std::vector<std::string> names = StartFileNames();
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.rfind(DATA_PREFIX, 0) != 0) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line.substr(std::string(DATA_PREFIX).size()));
    StartFile file;
    std::string hex, extra;
    // A third word lands in `extra` and fails the line. A missing hex word leaves `hex` empty,
    // which reads as an empty file.
    words >> file.name >> hex >> extra;
    bool known = false;
    for (const std::string& name : names) known = known || name == file.name;
    if (!known || !extra.empty() || !FromHex(hex, file.bytes)) {
      error = fileName + ":" + std::to_string(number) + ": a data line is NAME HEX of a start file: " + line;
      return false;
    }
    files.push_back(std::move(file));
  }
  return true;
}

bool PlaceStartFiles(const std::vector<StartFile>& files, std::string& error) {
  if (files.empty()) return true;
  // All names are checked before the first write, so a refusal leaves the folder as it was.
  for (const std::string& name : StartFileNames())
    if (engine::Storage::Exists(name)) {
      error = "the script starts from recorded data, and " + engine::Storage::PathOf(name) +
              " exists already; replay it with --data-dir of an empty folder";
      return false;
    }
  for (const StartFile& file : files)
    if (auto written = engine::Storage::WriteAtomic(file.name, file.bytes); !written.ok) {
      error = written.error;
      return false;
    }
  return true;
}

}  // namespace app
