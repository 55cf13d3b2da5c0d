// ParticleManager: the particle effects of a view. They run only after their need-flag is set and
// until their remove-flag is set, and only while their view is the one being looked at: once
// stopped they start again when the view is shown again.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class ParticleManager : public engine::Component, public engine::SingleInstance<ParticleManager> {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  int needFlagID = 0;
  int removeFlagID = 0;
  engine::Ref<engine::GameObject> currentBack;

  void StopParticle();

  template <class V>
  void Fields(V& v) {
    v("particles", particles);
    v("needFlagID", needFlagID);
    v("removeFlagID", removeFlagID);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
  void OnEnable() override;
  void Update() override { StopParticle(); }

 private:
  void StopAndClearAll();
};
