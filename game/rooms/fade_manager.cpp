#include "game/rooms/fade_manager.h"

#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

ESCAPE_REGISTER_COMPONENT(FadeManager);

void FadeManager::Init() {
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) {
    engine::Log::Error("FadeManager.Init: no active scene for the fade cover");
    return;
  }
  engine::GameObject* canvas = scene->CreateObject(CANVAS_NAME);
  fadeCanvas = canvas;
  canvas->AddComponent<FadeManager>();
  engine::GameObject* image = scene->CreateObject(IMAGE_NAME, canvas);
  image->transform.anchoredPosition = {0, 0};
  image->transform.sizeDelta = {COVER_SIZE, COVER_SIZE};
  fadeImage = image;
}

void FadeManager::FadeIn(float time) {
  if (!fadeImage) Init();
  isFadeIn = true;
  fadeTime = time;
}

void FadeManager::FadeOut(float time, int n) {
  if (!fadeImage) Init();
  nextScene = n;
  isFadeOut = true;
  fadeTime = time;
}

void FadeManager::Update() { Step(engine::Time::deltaTime); }

void FadeManager::Step(float dt) {
  if (isFadeIn) {
    alpha -= dt / fadeTime;
    if (alpha <= 0) {
      isFadeIn = false;
      alpha = 0;
    }
  } else if (isFadeOut) {
    alpha += dt / fadeTime;
    if (alpha >= 1) {
      isFadeOut = false;
      alpha = 1;
    }
  }
}

void FadeManager::ResetState() {
  fadeCanvas = nullptr;
  fadeImage = nullptr;
  alpha = 0;
  isFadeIn = isFadeOut = false;
  fadeTime = 1;
  nextScene = 1;
}
