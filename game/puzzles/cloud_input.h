// CloudInput: a choice between two clouds, step after step. The clouds appear, each showing its
// picture for the step (the step is the number of choices made); a tap on one squeezes it, both
// clouds vanish and the choice is checked. A wrong choice before the end brings the next step; a
// complete wrong sequence plays the wrong-answer animation and starts again from step 0. Hiding
// the view stops everything and clears the clouds; showing it starts again from step 0, unless the
// puzzle is solved or is the hint dialog's copy, where the clouds never come on their own.
#pragma once

#include <string>
#include <vector>

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/guide_blink.h"

struct CloudArray {
  engine::Ref<engine::Image> cloudItemImage;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // one per step

  template <class V>
  void Fields(V& v) {
    v("cloudItemImage", cloudItemImage);
    v("sprites", sprites);
  }
};

class CloudInput : public Answer {
 public:
  static constexpr float APPEAR = 0.7f;
  static constexpr float FIRST_DELAY = 0.4f;  // after showing, and after a complete wrong sequence
  static constexpr float NEXT_DELAY = 0.3f;   // after a wrong choice inside the sequence
  static constexpr float SQUEEZE = 0.2f;
  static constexpr float VANISH = 0.7f;
  static constexpr const char* HINT_ROOT = "Hint";
  static constexpr const char* SIDE_MENU_ROOT = "SideMenu";

  std::vector<engine::Ref<engine::GameObject>> clouds;  // 0 is drawn mirrored
  std::vector<CloudArray> cloudArray;
  engine::Sequence cloudAnim;
  // The tap animation; not the input animation component of Answer, which it hides here.
  engine::Sequence inputAnim;
  float duration = 0;
  engine::Ref<engine::AudioSource> se;
  engine::Ref<engine::Image> guideImage;

  // Bound to the two clouds with "0" and "1".
  void Input(const std::string& n);
  // One step of the hint demonstration: the pictures of step `count`, the clouds, a tap on cloud
  // `input`, the clouds gone.
  void ReadyAnswerAnim(int count, int input, engine::Sequence& answerAnim);
  bool ready() const { return animEnd_; }

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("clouds", clouds);
    v("cloudArray", cloudArray);
    v("duration", duration);
    v("se", se);
    v("guideImage", guideImage);
    v.Method("Input", &CloudInput::Input);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Check() override;

 private:
  void CloudAnim();
  void AppearAfter(float seconds);
  // After a check without success: the next step, or step 0 after a complete wrong sequence.
  void Continue();
  void ShowStep(size_t step);
  void ScaleClouds(float to) const;
  bool UnderRoot(const char* name) const;

  engine::Ref<engine::AudioSource> cloudSound_;
  bool animEnd_ = false;
  engine::Tween appearCall_;
  GuideBlink guide_;
};
