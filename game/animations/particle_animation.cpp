/*
 * On enabling, the emitters are stopped and the flags decide whether anything runs: either all
 * emitters play directly, or the routine named in `playAnimName` starts. The routines read the
 * puzzle's answer through Answer and DigitsIndexing, and turn each digit into a choice of emitter,
 * size or speed. Update then watches the routines that leave a handle in `running_` and stops them
 * when another view is on top. Missing emitters, sounds and unusable characters are reported once
 * and skipped, so a routine keeps its rhythm.
 */
#include "game/animations/particle_animation.h"

#include <algorithm>

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "game/animations/animation.h"
#include "game/animations/answer_digits.h"
#include "game/rooms/room.h"
#include "game/rooms/scenery_flags.h"

using engine::Routine;
using engine::Wait;

ESCAPE_REGISTER_COMPONENT(ParticleAnimation);

namespace {

const std::string& RootName(const engine::GameObject& object) {
  const engine::GameObject* o = &object;
  while (o->parent()) o = o->parent();
  return o->name;
}

}  // namespace

std::string ParticleAnimation::RefAnswer() const { return std::string(Answer()); }

// The view points into the puzzle's own string, so it must be used at once and not kept across a
// wait. A missing object, link or answer gives an empty view, and the routines then have no digits
// to show.
std::string_view ParticleAnimation::Answer() const {
  const engine::GameObject* object = refObj.Get();
  const auto answerOf = Animation::links().answerOf;
  const std::string* answer = object && answerOf ? answerOf(*object) : nullptr;
  return answer ? std::string_view(*answer) : std::string_view();
}

void ParticleAnimation::ReportOnce(const std::string& problem) {
  // Compared by full text, so a problem met again in each repetition is logged once per component.
  if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
  reported_.push_back(problem);
  engine::ReportProblem(*this, problem);
}

const std::vector<int>& ParticleAnimation::Digits() { return DigitsIndexing("", AnswerDigits::NO_LIST); }

// The result refers to `digits_`, which the next call refills. For a list of 2 entries, "120"
// leaves {1, 0}.
const std::vector<int>& ParticleAnimation::DigitsIndexing(const char* list, size_t size) {
  // Read at the start of every repetition, into the same buffer: a clean answer costs nothing.
  problems_.clear();
  AnswerDigits::Read(Answer(), list, size, digits_, &problems_);
  for (const std::string& p : problems_) ReportOnce(playAnimName + ": " + p + "; it is skipped");
  return digits_;
}

// Null both for an index past the end and for an empty entry, so each caller tests the result.
engine::ParticleSystem* ParticleAnimation::Emitter(size_t i) {
  engine::ParticleSystem* emitter = i < particles.size() ? particles[i].Get() : nullptr;
  if (!emitter) ReportOnce(playAnimName + ": particles[" + std::to_string(i) + "] is missing; the step is skipped");
  return emitter;
}

void ParticleAnimation::PlaySound(size_t i) {
  engine::AudioSource* player = i < ses.size() ? ses[i].Get() : nullptr;
  if (player) player->Play();
  else ReportOnce(playAnimName + ": ses[" + std::to_string(i) + "] is missing; the step is skipped");
}

void ParticleAnimation::StopAndClearAll() {
  for (auto& ref : particles)
    if (engine::ParticleSystem* emitter = ref.Get()) {
      emitter->Stop(true);
      emitter->Clear(true);
    }
}

void ParticleAnimation::OnEnable() {
  // Comes before the flag tests, so emitters are also stopped when the flags forbid the loop.
  for (auto& ref : particles)
    if (engine::ParticleSystem* emitter = ref.Get()) emitter->Stop();
  // With needFlagID 5 and removeFlagID 9, it starts only if 5 is set and 9 is not. The flags are
  // read here only, so a later change counts from the next enabling.
  if (needFlagID != 0) {
    if (!SceneryFlags::IsSet(needFlagID) || SceneryFlags::IsSet(removeFlagID)) return;
  } else if (SceneryFlags::IsSet(removeFlagID)) {
    return;
  }
  if (playAnimName.empty()) {
    for (auto& ref : particles)
      if (engine::ParticleSystem* emitter = ref.Get()) {
        emitter->prewarm = true;
        emitter->Play();
      }
    return;
  }
  if (playAnimName == "Star") Star();
  else if (playAnimName == "Steam") Steam();
  else if (playAnimName == "Smoke") Smoke();
  else if (playAnimName == "WhaleParticle") WhaleParticle();
  else ReportOnce("playAnimName \"" + playAnimName + "\" names no routine (Star, Steam, Smoke, WhaleParticle)");
}

void ParticleAnimation::Update() {
  // Views under these two roots are exempt from the check against the room's top view.
  const std::string& root = RootName(*gameObject());
  if (root == "Hint" || root == "SideMenu") return;
  // Only Smoke and WhaleParticle store a handle, so Star and Steam are not stopped here.
  if (!running_) return;
  const Room* room = Room::instance.Get();
  // Without a room or an active view this is null, which counts as covered.
  const engine::GameObject* top = room && !room->activeList.empty() ? room->activeList.back().Get() : nullptr;
  if (top == gameObject()) return;
  // The handle stays set: while the view is covered this repeats every frame.
  StopAllCoroutines();
  StopAndClearAll();
}

// The digits are walked by index: another routine started on this component refills the same
// buffer, which must not leave a walk holding a dangling iterator.
void ParticleAnimation::Star() { (void)StartCoroutine(StarAnim()); }
void ParticleAnimation::Steam() { (void)StartCoroutine(SteamAnim()); }
void ParticleAnimation::Smoke() { running_ = StartCoroutine(SmokeAnim()); }
void ParticleAnimation::WhaleParticle() { running_ = StartCoroutine(WhaleParticleAnim()); }

// Each digit takes 1 + 1.3 s and each round ends with 1 s more, so "20" repeats every 5.6 s.
Routine ParticleAnimation::StarAnim() {
  for (;;) {
    const std::vector<int>& digits = DigitsIndexing("particles", particles.size());
    for (size_t k = 0; k < digits.size(); ++k) {
      const int d = digits[k];
      co_await Wait(1);
      if (auto* emitter = Emitter(size_t(d))) emitter->Play();
      co_await Wait(1.3f);
      // Looked up again because the emitter may have gone during the wait.
      if (auto* emitter = Emitter(size_t(d))) emitter->Stop();
    }
    // Also reached with no digits; without it the endless loop would never yield.
    co_await Wait(1);
  }
}

// Emitters 0 and 1 run throughout, while emitter 2 spells the answer: 1 gives a puff of size 1 and
// 0 one of size 2. Other digits still puff, at the size last set.
Routine ParticleAnimation::SteamAnim() {
  if (auto* steam = Emitter(0)) steam->Play();
  if (auto* steam = Emitter(1)) steam->Play();
  co_await Wait(0.5f);
  for (;;) {
    const std::vector<int>& digits = Digits();
    for (size_t k = 0; k < digits.size(); ++k) {
      const int d = digits[k];
      if (auto* puff = Emitter(2)) {
        if (d == 1) puff->startSize = 1;
        if (d == 0) puff->startSize = 2;
      }
      co_await Wait(0.5f);
      PlaySound(0);
      if (auto* puff = Emitter(2)) puff->Play();
      co_await Wait(2);
      if (auto* puff = Emitter(2)) puff->Stop();
    }
    co_await Wait(1.5f);
  }
}

Routine ParticleAnimation::SmokeAnim() {
  co_await Wait(0.5f);
  for (;;) {
    const std::vector<int>& digits = Digits();
    for (size_t k = 0; k < digits.size(); ++k) {
      const int d = digits[k];
      // Skipped without a pause or sound, so "021" plays just like "01".
      if (d > 1) continue;
      co_await Wait(0.5f);
      PlaySound(0);
      if (auto* smoke = Emitter(size_t(d))) smoke->Play();
      co_await Wait(2);
      if (auto* smoke = Emitter(size_t(d))) smoke->Stop();
    }
    co_await Wait(1.5f);
  }
}

// Has no outer loop, so the answer is shown once per start. For "02" the spout plays at 1.5 s with
// speed 10 and at 4 s with speed 5; a digit above 2 keeps the previous speed.
Routine ParticleAnimation::WhaleParticleAnim() {
  co_await Wait(1);
  const std::vector<int>& digits = Digits();
  for (size_t k = 0; k < digits.size(); ++k) {
    const int d = digits[k];
    if (auto* spout = Emitter(0)) {
      if (d == 0) spout->startSpeed = 10;
      if (d == 1) spout->startSpeed = 8;
      if (d == 2) spout->startSpeed = 5;
    }
    co_await Wait(0.5f);
    if (auto* spout = Emitter(0)) spout->Play();
    co_await Wait(2);
    if (auto* spout = Emitter(0)) spout->Stop();
  }
}
