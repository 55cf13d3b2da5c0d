/*
 * Prepares the saved state when the game scene is created, then sets up what the player sees, and
 * can wipe the progress and start over. Awake settles the flag table before Start fades in,
 * chooses the text language and, at a debug start, launches the routine that gives the items.
 * SaveManager is fetched through one helper that reports its absence, and callers then skip the
 * work that needs it.
 */
#include "game/state/game_manager.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "game/ads/main_thread_event_executor.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"
#include "game/state/save_transaction.h"

ESCAPE_REGISTER_COMPONENT(GameManager);

namespace {

SaveManager* RequireSaveManager(const GameManager& game) {
  SaveManager* save = SaveManager::instance.Get();
  if (!save)
    engine::ReportProblem(game,
                          "no SaveManager has claimed its instance; it must come before GameManager in the scene");
  return save;
}

}  // namespace

void GameManager::Awake() {
  ClaimInstance(this);
  // The order matters: clearing after the flags were set would wipe them, and Load comes after
  // both.
  if (debug) {
    SaveData::Clear();
    engine::Log::Info("データクリア");
    SetEnableFlags(maxEnableFlagID);
    engine::Log::Info("データセット");
  }
  engine::Log::Info("データロード");
  if (SaveManager* save = RequireSaveManager(*this)) save->Load();
  MainThreadEventExecutor::Initialize();
}

void GameManager::Start() {
  if (auto fadeIn = links().fadeIn) fadeIn(FADE_IN_TIME);
  // The result replaces SYSTEM in the field, so later readers find a concrete language.
  language = ResolveLanguage(language, engine::Device::Language());
  engine::Text::SetLanguage(Language::Face(language));
  if (debug && !items.empty()) engine::RoutineScheduler::Main().Start(handle(), GiveDebugItems());
}

engine::Routine GameManager::GiveDebugItems() {
  // Given earlier, the items saved by the grant would be restored by the box a second time.
  co_await engine::EndOfFrame();
  if (auto give = links().giveDebugItems) give(*this, items);
}

// The parameter hides the field of the same name, so the clamp leaves the authored value alone.
// With a FLAG_COUNT of 50, a request for 60 is reported and cut to 49; zero or less sets no flag.
void GameManager::SetEnableFlags(int maxEnableFlagID) {
  SaveManager* save = RequireSaveManager(*this);
  if (!save) return;
  const int last = Flag::FLAG_COUNT - 1;
  if (maxEnableFlagID > last) {
    engine::ReportProblem(*this, "SetEnableFlags: flag " + std::to_string(maxEnableFlagID) +
                                     " is beyond the table; setting 1 to " + std::to_string(last));
    maxEnableFlagID = last;
  }
  SaveTransaction start;  // one write for the whole table, not one per flag
  auto& table = save->flag.enableFlag;
  // A shorter table is grown first, since the loop indexes up to FLAG_COUNT - 1.
  if (table.size() < static_cast<size_t>(Flag::FLAG_COUNT)) table.resize(Flag::FLAG_COUNT, false);
  for (int i = 1; i <= maxEnableFlagID; ++i) {
    table[static_cast<size_t>(i)] = true;
    save->Save();
  }
}

// The emptied store is saved before the fade is asked for, so the wipe does not depend on the
// fadeOut slot being filled.
void GameManager::Restart() {
  SaveData::Clear();
  SaveData::Save();
  if (auto fadeOut = links().fadeOut) fadeOut(RESTART_FADE_TIME, GAME_SCENE);
}

GameManager::Links& GameManager::links() {
  static Links links;
  return links;
}

// An authored KO stays KO on a Japanese device; SYSTEM on a French one falls to the default, EN.
Language::Name GameManager::ResolveLanguage(Language::Name authored, engine::SystemLanguage device) {
  if (authored != Language::Name::SYSTEM) return authored;
  switch (device) {
    case engine::SystemLanguage::Japanese: return Language::Name::JP;
    case engine::SystemLanguage::Korean: return Language::Name::KO;
    case engine::SystemLanguage::ChineseSimplified: return Language::Name::CN;
    case engine::SystemLanguage::ChineseTraditional: return Language::Name::TW;
    default: return Language::Name::EN;
  }
}
