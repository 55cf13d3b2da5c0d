/*
 * Fades a white cover by stepping one shared alpha between 0 and 1. FadeIn and FadeOut prepare the
 * cover and set a flag and a duration; Update then calls Step each frame until the flag clears,
 * and a finished fade-out loads nextScene. Init builds the cover whenever fadeImage is empty.
 */
#include "game/rooms/fade_manager.h"

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

ESCAPE_REGISTER_COMPONENT(FadeManager);

// The initialiser is what matters: it registers ResetState during static initialisation.
static const bool resetsWithTheProcess = engine::ProcessState::OnReset(&FadeManager::ResetState);

void FadeManager::Init() {
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) {
    engine::Log::Error("FadeManager.Init: no active scene for the fade cover");
    return;
  }
  engine::GameObject* canvasObject = scene->CreateObject(CANVAS_NAME);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  fadeCanvas = canvas;
  canvasObject->AddComponent<engine::GraphicRaycaster>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  // This component's Update drives the fade; without it on the cover, nothing here would call
  // Step.
  canvasObject->AddComponent<FadeManager>();
  canvas->sortingOrder = SORTING_ORDER;

  engine::GameObject* imageObject = scene->CreateObject(IMAGE_NAME, canvasObject);
  auto* image = imageObject->AddComponent<engine::Image>();
  fadeImage = image;
  imageObject->transform.anchoredPosition = {0, 0};
  imageObject->transform.sizeDelta = {COVER_SIZE, COVER_SIZE};
}

void FadeManager::FadeIn(float time) {
  if (!fadeImage) Init();
  if (sceneStartListener) sceneStartListener();
  SetCoverAlpha(1);
  if (alpha <= 0) {
    // Nothing to fade from (the first start of the process): no white frame before the first step,
    // and no taps swallowed by a cover nobody sees.
    SetCoverAlpha(0);
    // Disables just the Canvas component, so FadeManager on the same object can still update and
    // let Step end the fade.
    if (engine::Canvas* canvas = fadeCanvas.Get()) canvas->SetEnabled(false);
  }
  isFadeIn = true;
  fadeTime = time;
}

void FadeManager::FadeOut(float time, int n) {
  if (!fadeImage) Init();
  nextScene = n;
  SetCoverAlpha(0);
  if (engine::Canvas* canvas = fadeCanvas.Get()) canvas->SetEnabled(true);
  isFadeOut = true;
  fadeTime = time;
}

void FadeManager::Update() { Step(engine::Time::deltaTime); }

void FadeManager::Step(float dt) {
  // A zero-length fade ends on its first step, even in a frame of no time.
  const float step = fadeTime > 0 ? dt / fadeTime : 1;
  if (isFadeIn) {
    alpha -= step;
    if (alpha <= DRIFT) {
      isFadeIn = false;
      alpha = 0;
      if (engine::Canvas* canvas = fadeCanvas.Get()) canvas->SetEnabled(false);
    }
  } else if (isFadeOut) {
    alpha += step;
    if (alpha >= 1 - DRIFT) {
      // Cleared before the load, so later steps do not request the scene again.
      isFadeOut = false;
      alpha = 1;
      engine::SceneManager::LoadScene(nextScene);
    }
  } else {
    // With no fade running, the cover's colour is left untouched.
    return;
  }
  SetCoverAlpha(alpha);
}

void FadeManager::SetCoverAlpha(float coverAlpha) {
  if (engine::Image* image = fadeImage.Get()) image->color = engine::Color::White().WithAlpha(coverAlpha);
}

void FadeManager::ResetState() {
  fadeCanvas = nullptr;
  fadeImage = nullptr;
  alpha = 0;
  isFadeIn = isFadeOut = false;
  fadeTime = 1;
  nextScene = 1;
}
