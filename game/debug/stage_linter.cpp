/*
 * Runs every rule group over one loaded scene: Check wraps the file name and the root objects in a
 * single LintReport, passes it to the groups in turn, and hands back the problems they gathered in
 * it.
 */
#include "game/debug/stage_linter.h"

#include "game/debug/lint_report.h"

std::vector<std::string> StageLinter::Check(const std::string& file, const std::vector<engine::GameObject*>& roots) {
  LintReport report(file, roots);
  stage_lint::CheckViews(report);
  stage_lint::CheckFlags(report);
  stage_lint::CheckItems(report);
  stage_lint::CheckSounds(report);
  stage_lint::CheckAnimations(report);
  stage_lint::CheckAnswerAnimations(report);
  stage_lint::CheckTargetSizes(report);
  stage_lint::CheckTextsFit(report);
  stage_lint::CheckArrowsCoverNothing(report);
  stage_lint::CheckPuzzles(report);
  stage_lint::CheckAmbient(report);
  stage_lint::CheckPatternAndPlacement(report);
  stage_lint::CheckSequences(report);
  stage_lint::CheckLocalization(report);
  stage_lint::CheckHints(report);
  return std::move(report.problems());
}
