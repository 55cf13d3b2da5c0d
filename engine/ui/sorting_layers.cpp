/*
 * Keeps the layer names in one table shared by the whole process and turns a name into its
 * position by a linear search. Define replaces the table, and positions obtained before that may
 * no longer match.
 */
#include "engine/ui/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
struct LayerTable {
  std::vector<std::string> names{SortingLayers::DEFAULT};
  std::set<std::string, std::less<>> reported;
};
LayerTable& Table() {
  static LayerTable table;
  return table;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
  // Defining only "Back" gives "Default" position 0 and "Back" position 1.
  if (std::find(names.begin(), names.end(), DEFAULT) == names.end()) names.insert(names.begin(), DEFAULT);
  Table().names = std::move(names);
  Table().reported.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return Table().names; }

int SortingLayers::IndexOf(std::string_view name, const GameObject* who) {
  auto& table = Table();
  for (size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] == name) return int(i);
  // An empty name falls back silently; for others, insert reports success only the first time,
  // which limits the warning to one until the next Define.
  if (name.empty()) name = DEFAULT;
  else if (table.reported.insert(std::string(name)).second)
    Log::Warn((who ? who->Path() : std::string("?")) + ": unknown sorting layer \"" + std::string(name) +
              "\", drawn on \"Default\"");
  for (size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] == DEFAULT) return int(i);
  return 0;
}

void SortingLayers::Reset() { Define({}); }

}  // namespace engine
