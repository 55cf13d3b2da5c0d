#include "app/game_probes.h"

namespace app {

std::optional<bool> GameProbes::Flag(int) { return std::nullopt; }
std::optional<std::string> GameProbes::CurrentView() { return std::nullopt; }
std::optional<bool> GameProbes::HasItem(const std::string&) { return std::nullopt; }
bool GameProbes::Busy() { return false; }

}  // namespace app
