/*
 * Builds the message in one place, ProblemText, and passes it to the log, so the two report
 * functions differ only in severity.
 */
#include "engine/core/problem.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace engine {

std::string ProblemText(const Component& who, std::string_view what) {
  std::string text = who.TypeName();
  text += ' ';
  // The null check comes first because a detached component has no object to ask for a path.
  text += who.gameObject() ? who.gameObject()->Path() : std::string("?");
  text += ": ";
  text += what;
  return text;
}

void ReportProblem(const Component& who, std::string_view what) { Log::Error(ProblemText(who, what)); }

void WarnProblem(const Component& who, std::string_view what) { Log::Warn(ProblemText(who, what)); }

}  // namespace engine
