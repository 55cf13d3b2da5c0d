// The named loops of the ambient base, as data: one row per loop, the steps of one character of the
// answer it spells out, what ends a repetition and how often it repeats.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/animations/timeline.h"

namespace ambient_loops {

struct Built {
  std::unique_ptr<timeline::Timeline> timeline;  // atStart: the moments at build time
  int loops = -1;                                // -1: forever
  bool startAtOnce = false;                      // plays from its build on, whatever the flags
};

// The loop `name` ("Light") for `answer`; nullopt for a name that is no loop of the base. A
// character without a rule contributes nothing.
std::optional<Built> Build(std::string_view name, std::string_view answer);
bool Exists(std::string_view name);
// Every named loop, for the linter.
const std::vector<std::string_view>& Names();

}  // namespace ambient_loops
