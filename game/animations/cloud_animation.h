// CloudAnimation: the puff with a sound that a touch target plays when the player tries it without
// the item it needs. It follows the completion convention of the animations (onComplete called once,
// 1.7 s after Cloud, also when the sound is muted); its picture returns to transparent by itself.
#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

class CloudAnimation : public engine::Component {
 public:
  using OnCompleteDelegate = std::function<void()>;

  OnCompleteDelegate onComplete;
  engine::Ref<engine::CanvasGroup> cloudImage;  // transparent at rest
  engine::Ref<engine::AudioSource> cloudSound;

  void Cloud();

  template <class V>
  void Fields(V& v) {
    v("cloudImage", cloudImage);
    v.Method("Cloud", &CloudAnimation::Cloud);
  }

 protected:
  void Start() override;
};
