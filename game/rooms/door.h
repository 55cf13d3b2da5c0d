// Door: anything in a view that opens and closes and shows or hides what lies behind it (a cupboard
// door, a drawer, a lid). The door picture switches between its closed and open pictures, the
// content pictures (the door picture's children) turn opaque or transparent, and the touch targets
// behind the door become touchable or not. A door's state is never saved.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

class Door : public engine::Component {
 public:
  bool open = false;
  // None: the closed door is not drawn at all.
  std::shared_ptr<engine::Sprite> closeSprite;
  std::shared_ptr<engine::Sprite> openSprite;
  engine::Ref<engine::Image> doorImage;
  engine::Ref<engine::CanvasGroup> doorCanvas;
  std::vector<engine::Ref<engine::GameObject>> enableTouches;
  engine::Ref<engine::AudioSource> doorSound;
  std::shared_ptr<engine::AudioClip> se;

  void ReadyDoor();
  void ReadySE();
  // Without sound.
  void Open();
  void Close();
  // With sound: the door's own tap.
  void OpenClose();

  template <class V>
  void Fields(V& v) {
    v("open", open);
    v("closeSprite", closeSprite);
    v("openSprite", openSprite);
    v("doorImage", doorImage);
    v("doorCanvas", doorCanvas);
    v("enableTouches", enableTouches);
    v("se", se);
    v.Method("OpenClose", &Door::OpenClose);
    v.Method("Open", &Door::Open);
    v.Method("Close", &Door::Close);
  }

 private:
  void SetTouchable(bool touchable);
  // The content pictures: opaque white, or white with alpha 0.
  void SetContentsShown(bool shown);
  void SetCanvasAlpha(float alpha);
  void Report(const std::string& problem);

  bool reported_ = false;
};
