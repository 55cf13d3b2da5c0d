/*
 * Plays a timeline on a host by turning its step records into tweens, sequence callbacks and
 * routines. Start handles t = 0 and the lead-in, Build passes the steps to Emit, and Emit either
 * adds timing and tweens to the sequence or defers to Execute, which performs a step at the moment
 * it is called. Callbacks hold the run by shared_ptr but steps by reference, so the run must be
 * owned by a shared_ptr and the timeline must outlive the play. The host may disappear meanwhile,
 * so each stage asks host() again.
 */
#include "game/animations/timeline_run.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/platform/log.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/alpha_tween.h"
#include "game/animations/touch_animation.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/sound_players.h"

using engine::Color;
using engine::Sequence;
using engine::Tween;
using timeline::Op;
using timeline::Step;
using timeline::Steps;
using timeline::Target;

namespace {

// Must name entries as the host's fields are named, since the result goes into reports.
// ObjectGroup and Object share a list and so a name; ItemImage is always the first picture.
std::string EntryName(const Target& t) {
  const std::string i = "[" + std::to_string(t.index) + "]";
  switch (t.kind) {
    case Target::Kind::Image: return "images" + i;
    case Target::Kind::ObjectGroup:
    case Target::Kind::Object: return "objects" + i;
    case Target::Kind::CanvasGroup: return "canvasGroups" + i;
    case Target::Kind::CanvasGroup2: return "canvasGroups2" + i;
    case Target::Kind::Transform: return "transforms" + i;
    case Target::Kind::ItemImage: return "images[0]";
    case Target::Kind::Sound: return "ses" + i;
    case Target::Kind::Particle: return "particles" + i;
    case Target::Kind::None: break;
  }
  return "(no entry)";
}

// fmod keeps the sign of its input, hence the correction: -90 stays -90 and becomes 270, while 450
// gives 90.
float Wrap360(float degrees) {
  const float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

// Gives null alike for an absent list, an index out of range and an empty reference, so callers
// need a single test.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>* list, int index) {
  return list && index >= 0 && static_cast<size_t>(index) < list->size() ? (*list)[size_t(index)].Get() : nullptr;
}

}  // namespace

// `animation_` stays null for a host that is not a TouchAnimation; steps and conditions that need
// one must allow for that.
TimelineRun::TimelineRun(TimelineHost& host, const timeline::Timeline& timeline)
    : owner_(&host.HostComponent()),
      host_(&host),
      animation_(dynamic_cast<TouchAnimation*>(&host)),
      timeline_(&timeline) {}

TouchAnimation* TimelineRun::animation() const { return animation_.Get(); }

// Adds the steps to a sequence the caller owns and starts. The `atStart` steps run during this
// call; the lead-in, the item sound and the steps around completion play no part here.
void TimelineRun::Compose(Sequence& sequence) {
  for (const Step& step : timeline_->atStart) Execute(step);
  for (const Step& step : timeline_->steps) Emit(sequence, step);
}

void TimelineRun::Missing(const std::string& what) {
  // `reported_` belongs to the run, so a missing entry used by ten steps gives one line per play.
  if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
  reported_.push_back(what);
  // The class's own timeline is named by the type already; a named animation of the base is not.
  TimelineHost* h = host();
  // With a prefix the text reads "Carrot: images[3] is missing; the step is skipped".
  const bool own = (h && h->PlayedTimeline() == timeline_) || !*timeline_->name;
  const std::string problem =
      (own ? std::string() : std::string(timeline_->name) + ": ") + what + "; the step is skipped";
  if (h) engine::ReportProblem(h->HostComponent(), problem);
  else engine::Log::Error(std::string(timeline_->name) + " ?: " + problem);
}

// The answer is remembered under the function's address. Two When steps with the same condition
// therefore take the same branch, even if the first one changes what the condition looks at.
// Without a TouchAnimation the answer is false, which selects `otherwise`.
bool TimelineRun::Decide(timeline::Condition condition) {
  for (auto& [c, result] : decisions_)
    if (c == condition) return result;
  TouchAnimation* anim = animation();
  const bool result = anim && condition(*anim);
  decisions_.emplace_back(condition, result);
  return result;
}

engine::Image* TimelineRun::ImageAt(int index) {
  TimelineHost* h = host();
  engine::Image* image = h ? Entry(h->HostLists().images, index) : nullptr;
  if (!image) Missing(EntryName(timeline::Img(index)) + " is missing");
  return image;
}

// Reduces the different kinds of target to the game object behind them, so showing, moving and
// emitter steps can share one lookup. A kind with no case here, such as Sound, is reported as
// missing.
engine::GameObject* TimelineRun::ObjectAt(const Target& target) {
  TimelineHost* h = host();
  if (!h) return nullptr;
  const timeline::Lists lists = h->HostLists();
  engine::GameObject* object = nullptr;
  switch (target.kind) {
    case Target::Kind::Object:
    case Target::Kind::ObjectGroup: object = Entry(lists.objects, target.index); break;
    case Target::Kind::Transform: object = Entry(lists.transforms, target.index); break;
    case Target::Kind::ItemImage:
      if (engine::Image* image = Entry(lists.images, 0)) object = image->gameObject();
      break;
    case Target::Kind::Image:
      if (engine::Image* image = Entry(lists.images, target.index)) object = image->gameObject();
      break;
    case Target::Kind::Particle:
      if (engine::ParticleSystem* emitter = Entry(lists.particles, target.index)) object = emitter->gameObject();
      break;
    case Target::Kind::CanvasGroup:
    case Target::Kind::CanvasGroup2:
      // Showing a group shows the object it sits on.
      if (engine::CanvasGroup* group =
              Entry(target.kind == Target::Kind::CanvasGroup ? lists.canvasGroups : lists.canvasGroups2, target.index))
        object = group->gameObject();
      break;
    default: break;
  }
  if (!object) Missing(EntryName(target) + " is missing");
  return object;
}

engine::CanvasGroup* TimelineRun::GroupAt(const Target& target) {
  TimelineHost* h = host();
  if (!h) return nullptr;
  if (target.kind == Target::Kind::ObjectGroup) {
    engine::GameObject* object = ObjectAt(target);
    if (!object) return nullptr;
    // The object can be there without the component, which gets a report of its own.
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (!group) Missing(EntryName(target) + " has no CanvasGroup");
    return group;
  }
  const timeline::Lists lists = h->HostLists();
  // Every kind but CanvasGroup2 ends up in `canvasGroups` here, so callers must deal with pictures
  // before they come to GroupAt.
  const auto* list = target.kind == Target::Kind::CanvasGroup2 ? lists.canvasGroups2 : lists.canvasGroups;
  engine::CanvasGroup* group = Entry(list, target.index);
  if (!group) Missing(EntryName(target) + " is missing");
  return group;
}

engine::AudioSource* TimelineRun::SoundAt(int index) {
  TimelineHost* h = host();
  engine::AudioSource* player = h ? Entry(h->HostLists().ses, index) : nullptr;
  if (!player) Missing(EntryName(timeline::SeAt(index)) + " is missing");
  return player;
}

engine::RectTransform* TimelineRun::RectAt(const Target& target) {
  engine::GameObject* object = ObjectAt(target);
  return object ? &object->transform : nullptr;
}

// Going through the object lets a step name an emitter either as Particles(i) or as Obj(i),
// provided the component sits on that object.
engine::ParticleSystem* TimelineRun::EmitterAt(const Target& target) {
  engine::GameObject* object = ObjectAt(target);
  if (!object) return nullptr;
  auto* emitter = object->GetComponent<engine::ParticleSystem>();
  if (!emitter) Missing(EntryName(target) + " has no ParticleSystem");
  return emitter;
}

// Fades, and the gap left by a skipped tween, get their length here. The other tweens read
// `step.duration` directly, so OWN_DURATION is meant for fades.
float TimelineRun::DurationOf(const Step& step) const {
  if (step.duration != timeline::OWN_DURATION) return step.duration;
  TimelineHost* h = host();
  return h ? h->OwnDuration() : 0.0f;
}

// ---- the play ----

void TimelineRun::Start() {
  TimelineHost* h = host();
  if (!h) return;
  engine::Component& owner = h->HostComponent();
  // The sequence exists from t = 0, paused, and receives its steps when the lead-in is over.
  Sequence sequence = Sequence::Create();
  // Paused because it is still empty during the lead-in; Build starts it once the steps are in.
  sequence.Pause();
  sequence.SetLink(owner.gameObject()->handle());
  for (const Step& step : timeline_->atStart) Execute(step);
  if (timeline_->useItemSound) SoundPlayers::Play(h->HostLists().useItemSound);
  // With no lead-in the sequence is built within this call, so the `afterLeadIn` steps run
  // straight after the item sound.
  if (timeline_->leadIn <= 0 && !timeline_->leadInFrame) {
    Build(sequence, 0);
    return;
  }
  const float seconds = timeline_->leadInFrame ? -1.0f : timeline_->leadIn;
  // The routine is started under the host component's handle and carries its own shared_ptr, so
  // the run lives through the wait even if the caller drops it.
  engine::RoutineScheduler::Main().Start(owner.handle(), LeadIn(shared_from_this(), sequence, seconds));
}

// A negative lead-in is one frame.
engine::Routine TimelineRun::LeadIn(std::shared_ptr<TimelineRun> run, Sequence sequence, float seconds) {
  if (seconds < 0) co_await engine::NextFrame();
  else co_await engine::Wait(seconds);
  run->Build(sequence, 0);
}

// `from` is the index of the first step to add. It is 0 for the first sequence and at least 1 for
// one that continues after a SeAndWait, which is how the `afterLeadIn` steps run just once.
void TimelineRun::Build(Sequence sequence, size_t from) {
  if (from == 0)
    for (const Step& step : timeline_->afterLeadIn) Execute(step);
  const Steps& steps = timeline_->steps;
  for (size_t i = from; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.op != Op::SeAndWait) {
      Emit(sequence, step);
      continue;
    }
    // The rest waits for the sound: it goes into a sequence of its own once the sound has ended.
    if (i > from) {
      // With {Wait(1), SeAndWait(0), FadeIn}, the first sequence gets the wait and this callback
      // at 1 s; the fade, index 2, goes into the next sequence.
      sequence.AppendCallback([run = shared_from_this(), &step, i] { run->PlayAndWait(step, i + 1); });
      sequence.Play();
    } else {
      // Nothing precedes the sound, so the empty sequence is dropped and the sound starts now.
      sequence.Kill();
      PlayAndWait(step, i + 1);
    }
    // Leaves without adding Finish: only the sequence that reaches the end of the steps may
    // complete the play. If SeAndWait is the last step, the next Build adds no steps and just
    // finishes.
    return;
  }
  sequence.Play();
  // Placed behind all steps, so a trailing Wait delays completion by its full length.
  if (timeline_->completes) sequence.AppendCallback([run = shared_from_this()] { run->Finish(); });
}

void TimelineRun::PlayAndWait(const Step& step, size_t next) {
  TimelineHost* h = host();
  if (!h) return;
  engine::AudioSource* player = SoundAt(step.target.index);
  if (player) player->Play();
  engine::RoutineScheduler::Main().Start(h->HostComponent().handle(),
                                         TouchAnimation::Checking(player, [run = shared_from_this(), next] {
                                           // A fresh sequence is needed because the one that
                                           // started the sound has no later steps. It is linked to
                                           // the host's object like the first.
                                           Sequence sequence = Sequence::Create();
                                           if (TimelineHost* host = run->host())
                                             sequence.SetLink(host->HostComponent().gameObject()->handle());
                                           run->Build(sequence, next);
                                         }));
}

void TimelineRun::Finish() {
  for (const Step& step : timeline_->beforeCall) Execute(step);
  // Looked up after the `beforeCall` steps, as they may have removed the host; in that case
  // onComplete is not called.
  TimelineHost* h = host();
  if (!h) return;
  h->CompleteTimeline();
  // CompleteTimeline may end the host as well. Execute tests for it at each step, so the clean-up
  // then does nothing.
  for (const Step& step : timeline_->afterCall) Execute(step);
}

// Repeat, When and Build are resolved here, while the sequence is being put together, not when
// playback reaches them. The entries of tweens are looked up now too, whereas those of moments are
// looked up when their callback fires.
void TimelineRun::Emit(Sequence& sequence, const Step& step) {
  switch (step.op) {
    case Op::Interval: sequence.AppendInterval(step.value); return;
    case Op::Repeat:
      // The repetition is unrolled: a count of 2 puts the inner steps into the sequence twice,
      // with new tweens for each round.
      for (int k = 0; k < static_cast<int>(step.value); ++k)
        for (const Step& inner : step.inner) Emit(sequence, inner);
      return;
    case Op::When:
      for (const Step& inner : Decide(step.condition) ? step.inner : step.otherwise) Emit(sequence, inner);
      return;
    case Op::Build: step.custom(*this, &sequence); return;
    default: break;
  }
  if (!step.IsTween()) {
    sequence.AppendCallback([run = shared_from_this(), &step] { run->Execute(step); });
    return;
  }
  if (std::optional<Tween> tween = MakeTween(step)) {
    // A joined tween that could not be made leaves no gap, as it shares the time of the step
    // before it.
    if (step.with) sequence.Join(*tween);
    else sequence.Append(*tween);
  } else if (!step.with) {
    // The rest of the timeline keeps its times.
    TimelineHost* h = host();
    // A skipped 0.8 s move becomes a 0.8 s wait. A Path without seconds of its own takes the
    // host's `pathDuration`, the same choice MakeTween makes, and the two must stay in agreement.
    sequence.AppendInterval(step.op == Op::Path && step.duration <= 0 && h ? h->HostLists().pathDuration
                                                                           : DurationOf(step));
  }
}

// Performs a step immediately, for the lists around the sequence, for its callbacks, and for the
// steps inside Call and Later. Interval, Repeat, Build and SeAndWait have no effect here, so a
// Wait inside Call delays nothing; Later is the way to do that.
void TimelineRun::Execute(const Step& step) {
  TimelineHost* h = host();
  if (!h) return;
  TouchAnimation* anim = animation();
  switch (step.op) {
    case Op::Sound:
      if (auto* player = SoundAt(step.target.index)) player->Play();
      break;
    case Op::StopSound:
      if (auto* player = SoundAt(step.target.index)) player->Stop();
      break;
    case Op::SetItemSound: SoundPlayers::Play(h->HostLists().setItemSound); break;
    case Op::Show:
    case Op::Hide:
      if (auto* object = ObjectAt(step.target)) object->SetActive(step.op == Op::Show);
      break;
    case Op::ShowAll:
    case Op::HideAll:
      // Empty entries are passed over without a report, because the step names no particular one.
      if (const auto* objects = h->HostLists().objects)
        for (auto& object : *objects)
          if (object) object->SetActive(step.op == Op::ShowAll);
      break;
    case Op::SetColor:
      if (auto* image = ImageAt(step.target.index)) image->color = step.color;
      break;
    case Op::SetScale:
      if (auto* rect = RectAt(step.target)) rect->localScale = {step.value, step.value, step.value};
      break;
    case Op::SetAlpha:
      if (step.target.kind == Target::Kind::Image) {
        // Changes the alpha alone and leaves the picture's tint as it is.
        if (auto* image = ImageAt(step.target.index)) image->color.a = step.value;
      } else if (auto* group = GroupAt(step.target)) {
        group->alpha = step.value;
      }
      break;
    case Op::InvisibleAnimImage:
      // Hosts that are not touch animations pass over this step silently, as they do the two
      // supplements steps below.
      if (anim) anim->InvisibleAnimImage();
      break;
    case Op::DisableSupplements:
      if (anim) anim->DisableSupplementsManager();
      break;
    case Op::EnableSupplements:
      if (anim) anim->EnableSupplementsManager();
      break;
    case Op::DisableSupplementsOf:
      if (auto* object = ObjectAt(step.target))
        if (auto* scenery = object->GetComponent<SupplementsManager>()) scenery->SetEnabled(false);
      break;
    case Op::StopEmitting:
      if (auto* emitter = EmitterAt(step.target)) emitter->Stop();
      break;
    case Op::PlayEmitter:
      if (auto* emitter = EmitterAt(step.target)) emitter->Play();
      break;
    case Op::ClearEmitter:
      if (auto* emitter = EmitterAt(step.target)) emitter->Clear();
      break;
    case Op::SetPosition:
      if (auto* rect = RectAt(step.target)) rect->SetLocalPosition(step.vec);
      break;
    case Op::SetRotation:
      if (auto* rect = RectAt(step.target)) rect->localEulerAngles = step.vec;
      break;
    case Op::SetVolume:
      if (auto* player = SoundAt(step.target.index)) player->volume = step.value;
      break;
    // The null tells the custom function that no sequence is being built; a Build step receives
    // the sequence instead.
    case Op::Do: step.custom(*this, nullptr); break;
    case Op::Call:
      for (const Step& inner : step.inner) Execute(inner);
      break;
    case Op::When:
      for (const Step& inner : Decide(step.condition) ? step.inner : step.otherwise) Execute(inner);
      break;
    case Op::Later:
      // The delay is not tied to the sequence or to the host's object. The captured run stays
      // alive until it fires, and Execute then finds out whether the host still exists.
      Tween::DelayedCall(step.value, [run = shared_from_this(), &step] {
        for (const Step& inner : step.inner) run->Execute(inner);
      });
      break;
    default:
      // A tween at a moment runs free, beside the sequence that reached it.
      if (step.IsTween()) (void)MakeTween(step);
      break;
  }
}

std::optional<Tween> TimelineRun::AlphaTween(const Step& step) {
  // Toggles pick their end from the alpha at the moment the tween is made.
  auto fade = [&](auto& target) {
    // For a step in the sequence this is read at build time, before any earlier fade of the same
    // sequence has run, so a toggle does not see the result of such a fade.
    const float now = alpha_tween::AlphaOf(target);
    float end = step.value;
    // The comparison is exact. At alpha 0.3 ToggleFromClear fades to 0, and ToggleFromOpaque fades
    // to 1.
    if (step.op == Op::ToggleFromClear) end = now == 0.0f ? 1.0f : 0.0f;
    if (step.op == Op::ToggleFromOpaque) end = now == 1.0f ? 0.0f : 1.0f;
    Tween t = alpha_tween::To(target, end, DurationOf(step)).SetEase(step.ease);
    // Here `value` is an offset: -0.3 takes an alpha of 0.8 to 0.5.
    if (step.op == Op::FadeBy) t.SetRelative();
    return std::optional<Tween>(t);
  };
  if (step.target.kind == Target::Kind::Image) {
    engine::Image* image = ImageAt(step.target.index);
    return image ? fade(*image) : std::nullopt;
  }
  engine::CanvasGroup* group = GroupAt(step.target);
  return group ? fade(*group) : std::nullopt;
}

// Returns nullopt when the entry is missing, and the lookup has reported it by then. The first
// switch takes the ops that act on a picture, group or sound; the rest need a RectTransform. Emit
// places the result in a sequence, while Execute lets it run by itself.
std::optional<Tween> TimelineRun::MakeTween(const Step& step) {
  using engine::RectTweens;
  switch (step.op) {
    case Op::Fade:
    case Op::FadeBy:
    case Op::ToggleFromClear:
    case Op::ToggleFromOpaque: return AlphaTween(step);
    case Op::ColorTo: {
      engine::Image* image = ImageAt(step.target.index);
      if (!image) return std::nullopt;
      // The closures hold a Ref and test it on each use, so a picture destroyed in mid-tween is
      // neither read nor written.
      engine::Ref<engine::Image> ref(image);
      return Tween::To<Color>([ref] { return ref ? ref->color : Color(); },
                              [ref](Color c) {
                                if (ref) ref->color = c;
                              },
                              step.color, step.duration)
          .SetEase(step.ease)
          .SetTarget(image->handle());
    }
    case Op::VolumeTo: {
      engine::AudioSource* player = SoundAt(step.target.index);
      if (!player) return std::nullopt;
      engine::Ref<engine::AudioSource> ref(player);
      return Tween::To<float>([ref] { return ref ? ref->volume : 0.0f; },
                              [ref](float v) {
                                if (ref) ref->volume = v;
                              },
                              step.value, step.duration)
          .SetEase(step.ease)
          .SetTarget(player->handle());
    }
    default: break;
  }
  // From here on each op moves, turns or scales an object, so one lookup serves them all.
  engine::RectTransform* rect = RectAt(step.target);
  if (!rect) return std::nullopt;
  switch (step.op) {
    case Op::ScaleTo: return RectTweens::Scale(*rect, step.value, step.duration).SetEase(step.ease);
    case Op::MoveTo: {
      // The step gives only x and y; the object's own z at this moment is kept, so the move does
      // not change its depth.
      const engine::Vec3 at = rect->localPosition();
      return RectTweens::LocalMove(*rect, {step.vec.x, step.vec.y, at.z}, step.duration).SetEase(step.ease);
    }
    case Op::MoveBy: return RectTweens::LocalMove(*rect, step.vec, step.duration).SetEase(step.ease).SetRelative();
    case Op::TurnTo: return RectTweens::LocalRotate(*rect, step.value, step.duration).SetEase(step.ease);
    case Op::TurnBy:
      return RectTweens::LocalRotate(*rect, step.value, step.duration, engine::RotateMode::By).SetEase(step.ease);
    case Op::TurnLongWay: {
      engine::RectTransform* r = rect;
      // An object at -30 is read as 330, so a turn to -90 covers 420 degrees clockwise rather than
      // 60. FastBeyond360 keeps the end angle from being shortened to the nearest equivalent.
      return Tween::Rotate([r] { return Wrap360(r->localEulerAngles.z); }, [r](float z) { r->localEulerAngles.z = z; },
                           step.value, step.duration, engine::RotateMode::FastBeyond360)
          .SetEase(step.ease)
          .SetTarget(r->gameObject()->handle());
    }
    // `value` is the strength here, and the step's ease is not applied.
    case Op::Shake: return RectTweens::ShakePosition(*rect, step.duration, step.value, step.shake);
    case Op::Path: {
      TimelineHost* h = host();
      const timeline::Lists lists = h ? h->HostLists() : timeline::Lists{};
      // Tested although the object was found: without way-points there is nothing to follow, and
      // Emit fills the time with a wait.
      if (!lists.path || lists.path->empty()) {
        Missing("path is empty");
        return std::nullopt;
      }
      const float seconds = step.duration > 0 ? step.duration : lists.pathDuration;
      return RectTweens::LocalPath(*rect, *lists.path, seconds, step.pathType).SetEase(step.ease);
    }
    default: return std::nullopt;
  }
}
