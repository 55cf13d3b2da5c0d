// escape: plays the game (play), plays a script headless (run), takes a screenshot (shot) and checks
// content (lint), and takes texts out to translators and back (texts).
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/commands.h"
#include "engine/platform/platform_start.h"

int main(int argc, char** argv) {
  engine::PlatformStart::Init();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = app::ParseCommandLine(args, error);
  if (!cl || !app::CheckCommandLinePaths(*cl, error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return 2;
  }
  switch (cl->command) {
    case app::CommandKind::Help: std::fputs(app::HelpText(), stdout); return 0;
    case app::CommandKind::Play: return app::PlayCommand(*cl);
    case app::CommandKind::Run: return app::RunCommand(*cl);
    case app::CommandKind::Shot: return app::ShotCommand(*cl);
    case app::CommandKind::Lint: return app::LintCommand(*cl);
    case app::CommandKind::Texts: return app::TextsCommand(*cl);
  }
  return 2;
}
