/*
 * Prepares the sounds of an answer animation, plays its timeline and reports the end through
 * onComplete. Play passes the member's timeline to a TimelineRun, with this component as the host
 * that offers its lists and is told of the end. CompleteSoon serves an animation with nothing to
 * play.
 */
#include "game/puzzles/answer_animation.h"

#include "engine/core/problem.h"
#include "engine/core/ref.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/tween.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/fade_manager.h"
#include "game/shared/sound_players.h"

ESCAPE_REGISTER_COMPONENT(AnswerAnimation);

void AnswerAnimationLists::ReadySE(engine::Component& owner) {
  engine::GameObject* object = owner.gameObject();
  if (!object) return;
  std::vector<engine::AudioSource*> players;
  for (const auto& component : object->components())
    if (auto* player = dynamic_cast<engine::AudioSource*>(component.get())) players.push_back(player);
  const bool muted = !SoundPlayers::EffectsOn();
  ses.clear();
  for (size_t i = 0; i < audios.size(); ++i) {
    // With 2 players and 3 clips, clips 0 and 1 take the existing players in component order and
    // clip 2 gets a new one.
    engine::AudioSource* player = i < players.size() ? players[i] : nullptr;
    if (!player) {
      player = object->AddComponent<engine::AudioSource>();
      player->playOnAwake = false;
    }
    player->clip = audios[i];
    player->playOnAwake = false;
    player->mute = muted;
    ses.emplace_back(player);
  }
}

// The result holds pointers to the fields, not copies, so it must not outlive this object.
timeline::Lists AnswerAnimationLists::Lists() const {
  return {.images = &images, .objects = &objects, .canvasGroups = &canvasGroups, .ses = &ses, .audios = &audios};
}

void AnswerAnimation::Complete() {
  // Moved out first: the callback may start the reward, which may destroy this object.
  OnCompleteDelegate done = std::move(onComplete);
  // A moved-from std::function may still hold something, so this assignment is what makes a second
  // call do nothing.
  onComplete = nullptr;
  if (done) done();
}

void AnswerAnimation::Play() {
  if (const timeline::Timeline* own = PlayedTimeline()) {
    PlayTimeline(*own);
    return;
  }
  engine::ReportProblem(*this, "is the bare AnswerAnimation base, which animates nothing; it completes at once");
  CompleteSoon();
}

void AnswerAnimation::PlayTimeline(const timeline::Timeline& timeline) {
  // Players made here are not muted by a stale state: ReadySE reads the setting each time.
  if (ses.size() < audios.size()) ReadySE();
  std::make_shared<TimelineRun>(*this, timeline)->Start();
}

std::vector<std::string> AnswerAnimation::MissingEntries(const timeline::Timeline& timeline) const {
  return timeline::MissingEntries(timeline, Lists());
}

void AnswerAnimation::LogClassName(TimelineRun& run, engine::Sequence*) { engine::Log::Info(run.timeline().name); }

void AnswerAnimation::FadeToClear(TimelineRun&, engine::Sequence*) {
  FadeManager::FadeOut(CLEAR_FADE_TIME, CLEAR_SCENE);
}

void AnswerAnimation::CompleteSoon() {
  engine::Ref<AnswerAnimation> self(this);
  // The Ref lets the call do nothing when the object is destroyed before it runs.
  engine::Tween::DelayedCall(0, [self] {
    if (AnswerAnimation* animation = self.Get()) animation->Complete();
  });
}
