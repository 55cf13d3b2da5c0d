/*
 * Registers the component and logs its text at Info level, prefix first.
 */
#include "engine/platform/log_action.h"

#include "engine/data/type_registry.h"
#include "engine/platform/log.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(LogAction);

void LogAction::Write(const std::string& text) { Log::Info(prefix + text); }

}  // namespace engine
