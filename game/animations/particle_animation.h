// ParticleAnimation: the particle-driven clue loops of the scenery. When its object becomes active
// it stops its emitters and, if its flags allow, starts the routine named in `playAnimName` (or,
// with no name, just plays every emitter, pre-warmed). The routines spell out the answer of the
// puzzle on `refObj`, one burst per digit:
//
//   Star           particles[D] bursts, 1 s apart, forever
//   Steam          continuous steam; the puff is small for 1, big for 0, forever
//   Smoke          particles[0] for 0, particles[1] for 1, forever
//   WhaleParticle  the spout's speed by digit, once per activation
//
// Smoke and WhaleParticle are cut off while another view covers theirs (the check runs every frame
// and repeats while the view stays covered); they start again at the next activation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/fx/particle_system.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/ui/mask.h"

class ParticleAnimation : public engine::Component {
 public:
  std::string playAnimName;
  std::vector<engine::Ref<engine::AudioSource>> ses;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  engine::Ref<engine::Mask> spriteMask;
  int needFlagID = 0;
  int removeFlagID = 0;
  engine::Ref<engine::GameObject> refObj;
  engine::Sequence seq;

  void Star();
  void Steam();
  void Smoke();
  void WhaleParticle();

  // Whether a routine the view check may cut off was started.
  bool HasRunningRoutine() const { return static_cast<bool>(running_); }
  // The answer of the puzzle on refObj; empty when it carries none.
  std::string RefAnswer() const;

  template <class V>
  void Fields(V& v) {
    v("playAnimName", playAnimName);
    v("ses", ses);
    v("particles", particles);
    v("spriteMask", spriteMask);
    v("needFlagID", needFlagID);
    v("removeFlagID", removeFlagID);
    v("refObj", refObj);
    v.Method("Star", &ParticleAnimation::Star);
    v.Method("Steam", &ParticleAnimation::Steam);
    v.Method("Smoke", &ParticleAnimation::Smoke);
    v.Method("WhaleParticle", &ParticleAnimation::WhaleParticle);
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine StarAnim();
  engine::Routine SteamAnim();
  engine::Routine SmokeAnim();
  engine::Routine WhaleParticleAnim();

  // The answer's digits; each bad character is logged once per component and left out.
  const std::vector<int>& Digits();
  const std::vector<int>& DigitsIndexing(const char* list, size_t size);
  std::string_view Answer() const;
  void ReportOnce(const std::string& problem);
  // particles[i], or null with one log line when the scene lacks it.
  engine::ParticleSystem* Emitter(size_t i);
  void PlaySound(size_t i);
  void StopAndClearAll();

  engine::RoutineId running_;
  std::vector<std::string> reported_;
  std::vector<int> digits_;
  std::vector<std::string> problems_;
};
