/*
 * Builds a temporary banner in code and hands its remaining time from one scene to the next.
 * Static initialisers hook Show to the save failure listener, ContinueInNewScene to the start of a
 * scene and Forget to the process reset. Show and ContinueInNewScene both end in Create; Update
 * then ages the notice and destroys it when its time is up. The static carriedAge_ links the
 * scenes: OnDestroy writes it and ContinueInNewScene consumes it.
 */
#include "game/shell/save_failure_notice.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rooms/fade_manager.h"
#include "game/shell/shell_label.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(SaveFailureNotice);

// The comma expression does the hook-up while the bool is being initialised, so no other code has
// to call it.
static const bool showsTheFirstFailure = (SaveData::SetFailureListener(&SaveFailureNotice::Show), true);
static const bool resumesInEachScene = (FadeManager::sceneStartListener = &SaveFailureNotice::ContinueInNewScene, true);
static const bool forgetsWithTheProcess = engine::ProcessState::OnReset(&SaveFailureNotice::Forget);

const char* SaveFailureNotice::Message(Language::Name language) {
  switch (language) {
    case Language::Name::JP: return "進行状況を保存できませんでした。";
    case Language::Name::KO: return "진행 상황을 저장하지 못했습니다.";
    case Language::Name::CN: return "无法保存游戏进度。";
    case Language::Name::TW: return "無法儲存遊戲進度。";
    default: return "Progress could not be saved.";
  }
}

void SaveFailureNotice::Show() { Create(0); }

void SaveFailureNotice::ContinueInNewScene() {
  if (carriedAge_ < 0) return;
  const float age = carriedAge_;
  // Cleared before Create, so a carried age is used once at most, even if there is no active scene
  // to show it in.
  carriedAge_ = -1;
  Create(age);
}

void SaveFailureNotice::OnDestroy() {
  // A notice cut off at age 2.5 carries 2.5 over, which leaves 0.5 s at full strength and the 1 s
  // fade. One that Update ended has reached 4 and carries nothing.
  if (age < SHOW_SECONDS + FADE_SECONDS) carriedAge_ = age;
}

void SaveFailureNotice::Create(float age) {
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) return;
  // The game scene follows its language setting; the title and clear scenes follow the device.
  const GameManager* game = GameManager::instance.Get();
  const Language::Name language =
      game && game->language != Language::Name::SYSTEM ? game->language : ShellLabel::CurrentLanguage();

  engine::GameObject* root = scene->CreateObject(OBJECT_NAME);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = SORTING_ORDER;
  // No raycaster and no raycast targets: taps go through to the game beneath.
  auto* group = root->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* notice = root->AddComponent<SaveFailureNotice>();
  notice->group_ = group;
  notice->age = age;
  // Age 0 gives 4, clamped to 1; age 3.5 gives 0.5. Set here as well as in Update, so a notice
  // carried over in mid-fade does not start at full strength.
  group->alpha = std::clamp(1 - (age - SHOW_SECONDS) / FADE_SECONDS, 0.0f, 1.0f);

  engine::GameObject* band = scene->CreateObject("Band", root);
  band->transform.anchorMin = band->transform.anchorMax = {0.5f, 1};
  band->transform.pivot = {0.5f, 1};
  band->transform.anchoredPosition = {0, -150};
  band->transform.sizeDelta = {920, 150};
  auto* backdrop = band->AddComponent<engine::Image>();
  backdrop->color = engine::Color(0.08f, 0.1f, 0.14f, 0.88f);
  backdrop->raycastTarget = false;

  engine::GameObject* label = scene->CreateObject("Text", band);
  label->transform.anchorMin = {0, 0};
  label->transform.anchorMax = {1, 1};
  // With stretched anchors this makes the text 60 narrower than the band: 920 - 60 = 860.
  label->transform.sizeDelta = {-60, 0};
  auto* text = label->AddComponent<engine::Text>();
  text->text = Message(language);
  text->fontSize = 50;
  text->alignment = engine::TextAlignment::MiddleCenter;
  text->raycastTarget = false;
  if (age == 0) engine::Log::Info(std::string("SaveFailureNotice: ") + text->text);
}

void SaveFailureNotice::Update() {
  // Real time: the notice fades on schedule even while the game's time is slowed or stopped.
  age += engine::Time::unscaledDeltaTime;
  if (engine::CanvasGroup* group = group_.Get())
    group->alpha = std::clamp(1 - (age - SHOW_SECONDS) / FADE_SECONDS, 0.0f, 1.0f);
  if (age >= SHOW_SECONDS + FADE_SECONDS) scene()->Destroy(gameObject());
}
