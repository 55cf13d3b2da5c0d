/*
 * Reads the current language from the GameManager afresh on each call, caching nothing.
 */
#include "game/localization/local_text.h"

#include "game/state/game_manager.h"

Language::Name CurrentLanguage() {
  const GameManager* settings = GameManager::instance.Get();
  return settings ? settings->language : Language::Name::SYSTEM;
}
