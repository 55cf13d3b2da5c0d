/*
 * Ignores one signal process-wide, so a repeated call changes nothing.
 */
#include "engine/platform/platform_start.h"

#include <csignal>

namespace engine {

void PlatformStart::Init() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace engine
