// The commands of the escape program. Each returns the process exit code: 0 success, 1 a
// failed check (a script expectation, lint problems, a refused scene), 2 bad usage or set-up.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace app {

int PlayCommand(const CommandLine& cl);
int RunCommand(const CommandLine& cl);
int ShotCommand(const CommandLine& cl);
int LintCommand(const CommandLine& cl);
int TextsCommand(const CommandLine& cl);

// Every problem lint finds in the content folder `dir` (which becomes the content root), and the
// number of files it checked.
std::vector<std::string> LintContent(const std::string& dir, size_t& files);

}  // namespace app
