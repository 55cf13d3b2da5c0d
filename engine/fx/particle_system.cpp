/*
 * Steps, emits and draws one emitter's particles. The living ones sit packed at the front of a
 * buffer, below alive_, and stepping, emission and drawing all work on that range. Play opens a
 * cycle, which may burst at once; Update then hands the frame's delta time to Simulate, which
 * moves the living first and afterwards turns elapsed time into new particles through a fractional
 * credit. Stop ends emission only, while disabling drops the particles too.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/redraw_request.h"
#include "engine/time/time.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(ParticleSystem);

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
// Credit a hair short of a whole particle counts as one: sums of frame steps are not exact.
constexpr double CREDIT_SLACK = 1e-6;
}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  gameObject()->ForEachInTree([&](GameObject& o) {
    // Inactive descendants are skipped, but the emitter's own object is visited even when
    // inactive, along with any other emitters on it.
    if (&o != gameObject() && !o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
  });
}

float ParticleSystem::Random01() {
  // splitmix64: small, fast and the same on every platform.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return float(z >> 40) / float(1u << 24);
}

void ParticleSystem::StartCycle() {
  cycleTime_ = 0;
  emitCredit_ = 0;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (p.emitting_) return;
    if (int(p.particles_.capacity()) < p.maxParticles) p.particles_.reserve(size_t(std::max(0, p.maxParticles)));
    // Reseeds only when no particle is left, so a full restart repeats the same run. This must
    // come before emitting_ is set, which makes isPlaying() true.
    if (!p.isPlaying()) p.rng_ = p.randomSeed;
    p.emitting_ = true;
    p.StartCycle();
    if (p.prewarm && p.looping) {
      for (float t = 0; t < p.duration; t += PREWARM_STEP) p.Simulate(PREWARM_STEP);
    }
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.alive_ = 0; });
}

void ParticleSystem::Emit(int count) {
  size_t limit = size_t(std::max(0, maxParticles));
  if (particles_.size() < limit) particles_.resize(limit);  // once, or when maxParticles grew
  for (int i = 0; i < count && alive_ < limit; ++i) {
    Particle& p = particles_[alive_++];
    float direction;  // radians, 0 = straight up
    if (shape == Shape::Cone) {
      p.position = {(Random01() * 2 - 1) * radius, 0};
      direction = (Random01() * 2 - 1) * angle * DEG_TO_RAD;
    } else {
      float around = Random01() * 2 * 3.14159265358979323846f;
      // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half
      // the radius, which encloses a quarter of it.
      float distance = std::sqrt(Random01()) * radius;
      p.position = {-std::sin(around) * distance, std::cos(around) * distance};
      direction = around;
    }
    p.velocity = {-std::sin(direction) * startSpeed, std::cos(direction) * startSpeed};
    p.age = 0;
    // The floor keeps the age / lifetime division in PopulateSorted away from zero.
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Living particles move every frame; an emitter with none left and none to come shows nothing new.
  if (alive_ > 0 || emitting_) Redraw::Request();
  // Age and move the living; the dead are replaced by the last living one (order does not matter
  // for additive-looking puffs, and it keeps the buffer packed).
  float fall = GRAVITY * gravityModifier * dt;
  for (size_t i = 0; i < alive_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // No ++i here: the particle moved into this slot has not been stepped yet and takes its turn
      // next.
      p = particles_[--alive_];
      continue;
    }
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_) return;
  double remaining = dt;
  // One step may cross a cycle's end. With duration 5, cycleTime_ 4.99 and dt 0.02, the first pass
  // uses 0.01 and restarts a looping cycle; the second spends the other 0.01 in the new one.
  while (remaining > 0 && emitting_) {
    double left = duration - cycleTime_;
    double step = std::min(remaining, std::max(left, 0.0));
    emitCredit_ += emissionRate * step;
    // At 10 per second and 60 frames per second a frame earns about 0.167, so a particle is born
    // about every sixth frame.
    int count = int(std::floor(emitCredit_ + CREDIT_SLACK));
    if (count > 0) {
      emitCredit_ -= count;
      Emit(count);
    }
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ >= duration - CREDIT_SLACK) {
      if (looping && duration > 0) StartCycle();
      else emitting_ = false;
    }
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  alive_ = 0;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::PopulateSorted(DrawList& list, const Affine2D& toCanvas, float alpha) const {
  for (size_t i = 0; i < alive_; ++i) {
    const Particle& p = particles_[i];
    float half = p.size * unitSize * 0.5f;
    Vec2 c = p.position * unitSize;
    Color color = p.color * rendererColor;
    color.a *= alpha * Lerp(1.0f, endAlpha, p.age / p.lifetime);
    list.AddRect(toCanvas, {c.x - half, c.y - half, c.x + half, c.y + half}, color, sprite);
  }
}

}  // namespace engine
