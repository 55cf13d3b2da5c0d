// TitleAnimation: the decorative loops of the title and clear scenes (a pulsing start label, a
// bouncing store button, a sleeping "z", icons that hop and shake). At its first frame the component
// runs the routine named by `playAnimName`; every sequence it builds dies with its object.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

class TitleAnimation : public engine::Component {
 public:
  // The real-time pause before the looping routines begin.
  static constexpr float LOOP_START_DELAY = 0.8f;
  static constexpr float START_BUTTON_DELAY = 2.0f;
  static constexpr float HOUSE_AD_DELAY = 2.0f;

  std::string playAnimName;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::GameObject>> transforms;
  std::vector<engine::Ref<engine::AudioSource>> ses;
  std::vector<engine::Ref<engine::GameObject>> objects;
  engine::Sequence seq;

  void Sleep();
  void Swing();
  void TitleTextAnim();
  void StartButtonAnim();
  void StoreButtonAnim();
  void TitleButtonAnim();
  void HouseAdAnim();

  template <class V>
  void Fields(V& v) {
    v("playAnimName", playAnimName);
    v("images", images);
    v("transforms", transforms);
    v("ses", ses);
    v("objects", objects);
  }

 protected:
  void Start() override;

 private:
  // The entry, or null with one log line naming the object, the routine and the entry.
  engine::Image* ImageAt(size_t index, const char* routine);
  engine::GameObject* ObjectAt(const std::vector<engine::Ref<engine::GameObject>>& list, const char* listName,
                               size_t index, const char* routine);
  // A new sequence that dies with this object; the first one is `seq`.
  engine::Sequence& NewSequence();
  // Plays `sequence` after `seconds` of real time, unless this object is gone by then.
  void PlayLater(engine::Sequence sequence, float seconds);

  std::vector<engine::Sequence> extra_;
};
