// TimelineRun: one play of a Timeline on one host (a TouchAnimation, an answer animation). It builds the sequences,
// runs the moments, decides the conditions once, and reports entries the scene lacks (one line per entry and play,
// naming the object, the animation and the entry), skipping their steps so that the play still reaches its end and
// calls onComplete: the caller's input-blocking panel must come down. A timeline that never completes reaches its end
// the same way and stops there.
//
// The ambient loops use the same runner: Compose puts the steps into a sequence the loop keeps,
// rewinds and restarts itself, with no completion and no "useItem" sound.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "game/animations/timeline.h"
#include "game/animations/timeline_host.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class TouchAnimation;

class TimelineRun : public std::enable_shared_from_this<TimelineRun> {
 public:
  TimelineRun(TimelineHost& host, const timeline::Timeline& timeline);

  // Starts the play: the moments at 0, the "useItem" sound, the lead-in, the first sequence.
  void Start();
  // Runs the timeline's atStart moments at once, appends its steps to `sequence` and leaves it as it
  // is (paused or playing); the caller keeps the run alive as long as the sequence.
  void Compose(engine::Sequence& sequence);

  // Null once the host's component is destroyed.
  TimelineHost* host() const { return owner_ ? host_ : nullptr; }
  // The host when it is a touch animation, else null.
  TouchAnimation* animation() const;
  const timeline::Timeline& timeline() const { return *timeline_; }

  // The entries a step names; null (reported) when the scene lacks them.
  engine::Image* ImageAt(int index);
  engine::CanvasGroup* GroupAt(const timeline::Target& target);
  engine::GameObject* ObjectAt(const timeline::Target& target);
  engine::AudioSource* SoundAt(int index);
  // Reports a problem of the scene data once per play: "<what>; the step is skipped".
  void Missing(const std::string& what);
  bool Decide(timeline::Condition condition);

 private:
  static engine::Routine LeadIn(std::shared_ptr<TimelineRun> run, engine::Sequence sequence, float seconds);
  void Build(engine::Sequence sequence, size_t from);
  void Emit(engine::Sequence& sequence, const timeline::Step& step);
  void Execute(const timeline::Step& step);
  std::optional<engine::Tween> MakeTween(const timeline::Step& step);
  std::optional<engine::Tween> AlphaTween(const timeline::Step& step);
  engine::RectTransform* RectAt(const timeline::Target& target);
  engine::ParticleSystem* EmitterAt(const timeline::Target& target);
  float DurationOf(const timeline::Step& step) const;
  void PlayAndWait(const timeline::Step& step, size_t next);
  void Finish();

  engine::Ref<engine::Component> owner_;
  TimelineHost* host_;
  engine::Ref<TouchAnimation> animation_;
  const timeline::Timeline* timeline_;
  std::vector<std::pair<timeline::Condition, bool>> decisions_;
  std::vector<std::string> reported_;
};
