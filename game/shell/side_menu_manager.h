// SideMenuManager: the side menu's buttons. The music and sound buttons flip their setting in the
// preference store, apply it through SoundManager and show the matching picture; the title button
// fades back to the title scene.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/shared/scene_numbers.h"

class SideMenuManager : public engine::Component {
 public:
  static constexpr int TITLE_SCENE = SceneNumber::TITLE;
  static constexpr float TITLE_FADE_TIME = 1.0f;

  engine::Ref<engine::Image> bgmButton;
  engine::Ref<engine::Image> seButton;
  std::shared_ptr<engine::Sprite> bgmImage;
  std::shared_ptr<engine::Sprite> bgmMuteImage;
  std::shared_ptr<engine::Sprite> seImage;
  std::shared_ptr<engine::Sprite> seMuteImage;

  void OnTitleButton();
  void OnBGMButton();
  void OnSEButton();

  template <class V>
  void Fields(V& v) {
    v("bgmButton", bgmButton);
    v("seButton", seButton);
    v("bgmImage", bgmImage);
    v("bgmMuteImage", bgmMuteImage);
    v("seImage", seImage);
    v("seMuteImage", seMuteImage);
    v.Method("OnTitleButton", &SideMenuManager::OnTitleButton);
    v.Method("OnBGMButton", &SideMenuManager::OnBGMButton);
    v.Method("OnSEButton", &SideMenuManager::OnSEButton);
  }

 protected:
  void Start() override;
};
