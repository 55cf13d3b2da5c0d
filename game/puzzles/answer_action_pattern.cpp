// The pattern lock's form of the check. Unlike the cycling kinds a rejection is felt: the incorrect
// sound plays and the drawn lines go, so the player sees that the lock took the pattern and refused it.
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/pattern.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"

void AnswerAction::CheckAnswer(Pattern& puzzle) {
  const GameManager* settings = GameManager::instance.Get();
  if (!(settings && settings->forceCorrect)) {
    bool accepted = CheckNeedFlagID(puzzle.needFlagIDs);
    if (accepted) {
      engine::Log::Info("入力:" + puzzle.input);
      accepted = puzzle.input == puzzle.answer;
    }
    if (!accepted) {
      SoundPlayers::Play(puzzle.pattern_incorrect);
      puzzle.Rerease();
      return;
    }
    // The last line was still following the finger; the fixed lines stay on show.
    if (!puzzle.lines.empty())
      if (CircleIdentifier* dangling = puzzle.lines.back().Get()) scene()->Destroy(dangling->gameObject());
  }
  Succeed(puzzle);
}
