#include "game/shell/clear_scene_manager.h"

#include <filesystem>

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "game/ads/interstitial.h"
#include "game/rooms/fade_manager.h"
#include "game/shell/shell_label.h"
#include "game/shell/store_page.h"
#include "game/shell/store_review_manager.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(ClearSceneManager);

void ClearSceneManager::Start() {
  FadeManager::FadeIn(FADE_TIME);
  engine::AudioSource* click = buttonSound.Get();
  if (click) click->mute = true;
  if (SaveData::GetBool("SE", true)) {
    if (engine::AudioSource* jingle = clearSound.Get()) jingle->Play();
    if (click) click->mute = false;
  }
  if (StoreReviewManager* review = StoreReviewManager::Instance()) review->RequestReview();
}

void ClearSceneManager::OnTitleButton() {
  // The scene is left at once whether or not the ad could be shown.
  if (!removeInterstitial) {
    if (Interstitial* ad = Interstitial::instance.Get()) ad->ShowIntersititial();
  }
  if (engine::AudioSource* click = buttonSound.Get()) click->Play();
  FadeManager::FadeOut(FADE_TIME, TITLE_SCENE);
}

void ClearSceneManager::OnAppStoreButton() {
  if (!engine::Device::OpenURL(STORE_PAGE_URL))
    engine::ReportProblem(*this, "could not open the store page " + std::string(STORE_PAGE_URL));
}

void ClearSceneManager::OnShareButton() {
  // One share at a time: a second tap while the capture is being made would delete it under the first.
  if (sharing_) return;
  StartCoroutine(ShareRoutine());
}

std::string ClearSceneManager::ShareText() {
  switch (ShellLabel::CurrentLanguage()) {
    case Language::Name::JP: return "浜辺の家から脱出しました！ #BeachHouseEscape";
    case Language::Name::KO: return "해변의 집에서 탈출했어요! #BeachHouseEscape";
    case Language::Name::CN: return "我从海边小屋逃出来了！ #BeachHouseEscape";
    case Language::Name::TW: return "我從海邊小屋逃出來了！ #BeachHouseEscape";
    default: return "I escaped from the beach house! #BeachHouseEscape";
  }
}

engine::Routine ClearSceneManager::ShareRoutine() {
  sharing_ = true;
  const std::string path = engine::Storage::DataDir() + "/" + SHARE_IMAGE;
  // The platform may finish a removal or a capture a few frames later, so both are awaited; but a
  // file that never goes (or never comes) must not hold the routine forever.
  if (auto removed = engine::Storage::Remove(SHARE_IMAGE); !removed) engine::Log::Error(removed.error);
  int frames = 0;
  while (std::filesystem::exists(path)) {
    if (++frames > SHARE_FRAME_LIMIT) {
      engine::ReportProblem(*this, "Share: the old " + path + " could not be removed; nothing shared");
      sharing_ = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (!engine::Device::CaptureScreenshot(path)) {
    sharing_ = false;
    co_return;
  }
  frames = 0;
  while (!std::filesystem::exists(path)) {
    if (++frames > SHARE_FRAME_LIMIT) {
      engine::ReportProblem(*this, "Share: the capture " + path + " never appeared; nothing shared");
      sharing_ = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
  co_await engine::EndOfFrame();
  engine::Device::Share(path, ShareText(), STORE_PAGE_URL);
  sharing_ = false;
}
