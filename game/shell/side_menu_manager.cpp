/*
 * Keeps three things in step for each sound setting: the stored preference, the sound itself and
 * the button's picture. Start reads the stored state; the button handlers change it.
 */
#include "game/shell/side_menu_manager.h"

#include "engine/data/type_registry.h"
#include "engine/platform/prefs.h"
#include "game/rooms/fade_manager.h"
#include "game/shell/sound_manager.h"

ESCAPE_REGISTER_COMPONENT(SideMenuManager);

namespace {

void Show(const engine::Ref<engine::Image>& button, const std::shared_ptr<engine::Sprite>& picture) {
  if (engine::Image* image = button.Get()) image->sprite = picture;
}

// Flips the setting under key and returns whether it was on before.
bool Flip(const char* key) {
  // A key that was never stored reads as 1, so the first press turns the sound off.
  const bool wasOn = engine::Prefs::GetInt(key, 1) == 1;
  (void)engine::Prefs::SetInt(key, wasOn ? 0 : 1);
  return wasOn;
}

}  // namespace

void SideMenuManager::Start() {
  // Only the muted picture is set here; a setting that is on leaves the button's picture
  // untouched.
  if (!SoundManager::IsOn(SoundManager::BGM_KEY)) Show(bgmButton, bgmMuteImage);
  if (!SoundManager::IsOn(SoundManager::SE_KEY)) Show(seButton, seMuteImage);
}

void SideMenuManager::OnTitleButton() { FadeManager::FadeOut(TITLE_FADE_TIME, TITLE_SCENE); }

void SideMenuManager::OnBGMButton() {
  const bool wasOn = Flip(SoundManager::BGM_KEY);
  // If the music was on, wasOn is true: 0 has been stored, PlayBGM gets false and the mute picture
  // is shown.
  SoundManager::PlayBGM(!wasOn);
  Show(bgmButton, wasOn ? bgmMuteImage : bgmImage);
}

void SideMenuManager::OnSEButton() {
  const bool wasOn = Flip(SoundManager::SE_KEY);
  SoundManager::PlaySE(!wasOn);
  Show(seButton, wasOn ? seMuteImage : seImage);
}
