// Lift: a stack of picture layers on a touch target; each tap lifts the next layer into view (a
// fade of its opacity group) and makes the touch targets that belong to it touchable, and the tap
// after the last one drops every layer at once. A tap while a fade runs does nothing at all.
//
// The room restores every lift of a view the player leaves (and the item dialog those inside it
// when it closes): all layers down, their touch targets untouchable.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

class Lift : public engine::Component {
 public:
  struct LiftArray {
    engine::Ref<engine::Image> image;  // its object carries the layer's opacity group
    std::vector<engine::Ref<engine::Image>> enableTouches;

    template <class V>
    void Fields(V& v) {
      v("image", image);
      v("enableTouches", enableTouches);
    }
  };

  std::vector<LiftArray> liftArray;
  int count = 0;
  engine::Ref<engine::AudioSource> liftSound;
  float duration = 0.5f;
  std::shared_ptr<engine::AudioClip> se;
  bool animEnd = true;

  // The player, then every layer transparent.
  void ReadyLift();
  // Every layer down and its touch targets untouchable; a fade still running is cut short.
  void Restore();
  void ReadySE();
  // The tap.
  void LiftAnim();

  template <class V>
  void Fields(V& v) {
    v("liftArray", liftArray);
    v("duration", duration);
    v("se", se);
    v.Method("LiftAnim", &Lift::LiftAnim);
  }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  bool UnderItemDialog() const;
  void Fade(const LiftArray& layer, float alpha);
  void SetTouchable(const LiftArray& layer, bool touchable);

  std::vector<engine::Tween> fades_;
};
