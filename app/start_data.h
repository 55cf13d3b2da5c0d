// The data a recorded session started from: the save file, the preferences and the desktop ad
// settings of the data folder, carried in the recording's header as `# data: NAME HEX` lines, so
// that its replay starts from the same state. None of them: the session began on an empty folder
// (a new game).
#pragma once

#include <string>
#include <vector>

namespace app {

struct StartFile {
  std::string name;  // a file of the data folder
  std::string bytes;
};

// The files of the data folder that decide how a session plays.
std::vector<std::string> StartFileNames();
// Those of them the data folder holds now.
std::vector<StartFile> ReadStartFiles();
// The header lines that carry `files` (one comment line for none).
std::string StartDataHeader(const std::vector<StartFile>& files);
// The `# data:` lines of a script. False with `error` ("FILE:LINE: ...") on a malformed one.
bool ParseStartData(const std::string& source, const std::string& fileName, std::vector<StartFile>& files,
                    std::string& error);
// Writes `files` into the data folder, which must hold none of the start files yet: a replay never
// overwrites a player's own progress.
bool PlaceStartFiles(const std::vector<StartFile>& files, std::string& error);

}  // namespace app
