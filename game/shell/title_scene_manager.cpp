/*
 * Prepares the title in Start, then offers two ways out: continuing and starting anew. Both set
 * `showGuide` and meet in LeaveForStage, which locks out further exits, fades the jingle and
 * starts the routine that finally asks for the stage. `leaving_` is not cleared again, so one
 * title object leaves only once.
 */
#include "game/shell/title_scene_manager.h"

#include "engine/core/problem.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "game/rooms/fade_manager.h"
#include "game/shared/get_all_children.h"
#include "game/shell/store_page.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(TitleSceneManager);

namespace {
// These statics outlive the scene, so a relaunch within the same process would otherwise begin
// with the previous run's values.
const bool resetOnRelaunch = engine::ProcessState::OnReset([] {
  TitleSceneManager::showGuide = false;
  TitleSceneManager::se = nullptr;
});
}  // namespace

void TitleSceneManager::Start() {
  engine::Scene* scene = gameObject()->scene();
  se = scene ? scene->FindByName(SE_OBJECT) : nullptr;
  if (!se) engine::ReportProblem(*this, "the scene has no object \"SE\"");
  FadeManager::FadeIn(FADE_IN_TIME);
  // Only an off setting needs action; a missing key reads as on.
  if (!SaveData::GetBool("SE", true)) PlaySE(false);
  if (engine::GameObject* button = newGameButton.Get()) button->SetActive(SaveData::ContainsKey(FLAG_DATA_KEY));
}

void TitleSceneManager::PlaySE(bool playValue) {
  engine::GameObject* root = se.Get();
  if (!root) return;
  for (engine::GameObject* object : GetAllChildren::GetAll(root))
    for (const auto& component : object->components())
      if (auto* player = dynamic_cast<engine::AudioSource*>(component.get())) player->mute = !playValue;
}

void TitleSceneManager::OnStartButton() {
  // Disabled before anything else, so further taps on the area do not restart the jingle.
  if (engine::GameObject* area = tapStart.Get())
    if (auto* button = area->GetComponent<engine::Button>()) button->SetEnabled(false);
  if (engine::AudioSource* jingle = start_1.Get()) jingle->Play();
  if (SaveData::ContainsKey(FLAG_DATA_KEY)) OnContinueButton();
  else ToGameScene();
}

void TitleSceneManager::OnContinueButton() {
  if (leaving_) return;
  showGuide = false;
  engine::Log::Info("コンティニュー (showGuide = false)");
  LeaveForStage();
}

void TitleSceneManager::ToGameScene() {
  // Must stay ahead of Clear: a call arriving after the continue way was taken would otherwise
  // erase the save.
  if (leaving_) return;
  SaveData::Clear();
  SaveData::Save();
  // Written after the wipe, which would remove them.
  SaveData::SetBool("BGM", true);
  SaveData::SetBool("SE", true);
  showGuide = true;
  engine::Log::Info("ニューゲーム: セーブデータ消去, BGM/SE オン (showGuide = true)");
  LeaveForStage();
}

void TitleSceneManager::LeaveForStage() {
  // A start dialog may bind both ways out; only the first one counts, so a second tap can never
  // wipe the game that is being continued.
  leaving_ = true;
  // With a delay of 0 there is no time to fade over, and the routine below skips its wait as well.
  if (delay != 0)
    if (engine::AudioSource* jingle = start_1.Get())
      engine::Tween::To<float>([jingle] { return jingle->volume; }, [jingle](float v) { jingle->volume = v; }, 0.0f,
                               delay)
          .SetTarget(jingle->handle());
  // Set before the routine starts: should the routine reach its end at once, its reset would come
  // first and the flag would stay true.
  fadeScheduled_ = true;
  StartCoroutine(DelayedFadeOut());
}

engine::Routine TitleSceneManager::DelayedFadeOut() {
  if (delay > 0) co_await engine::Wait(delay);
  // From here the screen fade itself shows that the scene is changing.
  fadeScheduled_ = false;
  FadeManager::FadeOut(FADE_OUT_TIME, GAME_SCENE);
}

void TitleSceneManager::OnAppStoreButton() {
  if (!engine::Device::OpenURL(STORE_PAGE_URL))
    engine::ReportProblem(*this, "could not open the store page " + std::string(STORE_PAGE_URL));
}
