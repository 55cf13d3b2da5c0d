// ParticleSystem: a small emitter. Particles are born at the emitter's shape, fly at their start
// speed, fall with gravity and die after their lifetime; they are drawn as sprites (or flat squares)
// in the emitter's local space, as one batch placed by its sorting layer and order among the
// canvases.
//
// Quantities are in particle units; `unitSize` canvas units make one (sizes, speeds and gravity as an
// emitter author thinks of them, independent of the canvas's 1080 x 1920 units).
//
// The simulation runs on the frame's delta time, from a seeded generator, so a run is repeatable;
// the particle buffer is sized once to maxParticles and nothing is allocated per frame after that.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/ui/sorted_drawable.h"

namespace engine {

class ParticleSystem : public Component, public SortedDrawable {
 public:
  ESCAPE_ENUM(Shape, Cone, Circle)

  static constexpr float GRAVITY = 9.81f;  // particle units per second squared, times gravityModifier
  static constexpr float PREWARM_STEP = 1.0f / 60;

  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  float startLifetime = 5;  // seconds
  float startSize = 1;      // particle units
  float startSpeed = 5;     // particle units per second
  Color startColor = Color::White();
  float endAlpha = 1;  // alpha multiplier reached at the end of a particle's life
  float gravityModifier = 0;
  float emissionRate = 10;  // particles per second
  int burstCount = 0;       // particles emitted at once at the start of every cycle
  int maxParticles = 1000;
  Shape shape = Shape::Cone;
  float angle = 25;         // cone: spread in degrees either side of straight up
  float radius = 1;         // cone: half the width of the base; circle: the radius
  bool prewarm = false;     // a looping emitter starts as if it had run a whole cycle
  bool playOnAwake = true;  // plays whenever its object is shown
  uint32_t randomSeed = 1;
  float unitSize = 100;  // canvas units per particle unit
  std::shared_ptr<Sprite> sprite;
  // Multiplies every particle's colour, living or yet to be born (a renderer's material colour).
  Color rendererColor = Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("looping", looping);
    v("startLifetime", startLifetime);
    v("startSize", startSize);
    v("startSpeed", startSpeed);
    v("startColor", startColor);
    v("endAlpha", endAlpha);
    v("gravityModifier", gravityModifier);
    v("emissionRate", emissionRate);
    v("burstCount", burstCount);
    v("maxParticles", maxParticles);
    v("shape", shape);
    v("angle", angle);
    v("radius", radius);
    v("prewarm", prewarm);
    v("playOnAwake", playOnAwake);
    v("randomSeed", randomSeed);
    v("unitSize", unitSize);
    v("sprite", sprite);
    v("rendererColor", rendererColor);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
    v.Method("Play", &ParticleSystem::PlayWithChildren);
    v.Method("Stop", &ParticleSystem::StopWithChildren);
    v.Method("Clear", &ParticleSystem::ClearWithChildren);
  }

  // Starts emitting. A stopped emitter starts a new cycle from its seed (prewarmed when asked); a
  // playing one carries on.
  void Play(bool withChildren = true);
  // Stops emitting; the live particles finish their lives.
  void Stop(bool withChildren = true);
  // Removes the live particles; emission goes on if it was on.
  void Clear(bool withChildren = true);
  void PlayWithChildren() { Play(true); }
  void StopWithChildren() { Stop(true); }
  void ClearWithChildren() { Clear(true); }

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || alive_ > 0; }
  int particleCount() const { return int(alive_); }
  // Seconds into the current cycle.
  float time() const { return float(cycleTime_); }

  // Advances by `dt` seconds (Update does this with the frame's delta time).
  void Simulate(float dt);

  const std::string& SortingLayerName() const override { return sortingLayer; }
  int SortingOrder() const override { return sortingOrder; }
  void PopulateSorted(DrawList& list, const Affine2D& toCanvas, float alpha) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position;  // particle units, emitter space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void StartCycle();
  void Emit(int count);
  float Random01();  // [0, 1)

  std::vector<Particle> particles_;  // the first alive_ entries are alive
  size_t alive_ = 0;
  bool emitting_ = false;
  double cycleTime_ = 0;
  double emitCredit_ = 0;
  uint64_t rng_ = 0;
};

}  // namespace engine
