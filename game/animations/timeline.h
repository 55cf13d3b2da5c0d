// Timelines of the touch, item-use and answer animations, written as data. A row of an animation table
// becomes one Timeline: the lead-in, then the steps in the order the row gives them, so
//
//   Carrot: 0.5-1.5 fade images[1] in (iq); wait 0.5; 2.0 ses[0];
//           2.0-3.0 fade images[0] out with images[1] out (iq); wait 1.3          -> onComplete 4.3
//
// is written
//
//   {"Carrot", 0.5, {FadeIn(Img(1), 1, IQ), Wait(0.5), Se(0),
//                    FadeOut(Img(0), 1, IQ), With(FadeOut(Img(1), 1, IQ)), Wait(1.3)}}
//
// and TimelineRun (timeline_run.h) turns it into the animation: a paused sequence, the "useItem"
// sound at 0, the lead-in wait, the steps appended in order, the sequence started, and a last
// callback that calls onComplete (unless the timeline never completes). Steps that name a moment (a sound, showing an
// object) become callbacks of the sequence; tweens are appended, or joined to the step before with With; Call runs its
// steps when the sequence reaches it, so the tweens among them run free (in parallel, not lengthening the sequence).
// SeAndWait ends a sequence: the sound plays, and when it has ended (as seen on the fixed step) a new sequence takes
// the remaining steps. A moment at the very start of the steps fires on the sequence's first pass, a
// frame after the lead-in ends; one meant for that instant belongs in afterLeadIn.
//
// Entries are addressed by position (images[1], objects[0], ses[1]); an entry the scene lacks is
// reported once per play and its step skipped, a skipped tween keeping its place in time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/easing.h"
#include "engine/time/tween.h"

class TouchAnimation;
class TimelineRun;

namespace timeline {

// What a step acts on: an entry of one of the animation's lists.
struct Target {
  enum class Kind : uint8_t {
    None,
    Image,         // images[i] (its colour and alpha)
    ObjectGroup,   // the opacity group on objects[i]
    CanvasGroup,   // canvasGroups[i]
    CanvasGroup2,  // canvasGroups2[i], the working list UseKey fills
    Object,        // objects[i]
    Transform,     // transforms[i]
    ItemImage,     // the object of images[0], the picture of the item being used
    Sound,         // ses[i]
    Particle,      // particles[i] (the emitter and its object)
  };
  Kind kind = Kind::None;
  int index = 0;
};

constexpr Target Img(int i) { return {Target::Kind::Image, i}; }
constexpr Target GroupOf(int i) { return {Target::Kind::ObjectGroup, i}; }
constexpr Target Group(int i) { return {Target::Kind::CanvasGroup, i}; }
constexpr Target Group2(int i) { return {Target::Kind::CanvasGroup2, i}; }
constexpr Target Obj(int i) { return {Target::Kind::Object, i}; }
constexpr Target Tr(int i) { return {Target::Kind::Transform, i}; }
constexpr Target SeAt(int i) { return {Target::Kind::Sound, i}; }
constexpr Target Particles(int i) { return {Target::Kind::Particle, i}; }
inline constexpr Target ITEM_IMAGE{Target::Kind::ItemImage, 0};

inline constexpr engine::Ease IQ = engine::Ease::InOutQuad;
inline constexpr engine::Ease LIN = engine::Ease::Linear;
inline constexpr engine::Ease OQ = engine::Ease::OutQuad;
inline constexpr engine::Ease OC = engine::Ease::OutCubic;

// A tween's duration that is the host's own authored field (TimelineHost::OwnDuration).
inline constexpr float OWN_DURATION = -1;

enum class Op : uint8_t {
  // the sequence's own timing
  Interval,
  // moments (callbacks of the sequence)
  Sound,
  StopSound,
  SetItemSound,
  Show,
  Hide,
  ShowAll,
  HideAll,
  SetColor,
  SetScale,
  SetAlpha,
  InvisibleAnimImage,
  DisableSupplements,
  EnableSupplements,
  DisableSupplementsOf,
  StopEmitting,
  PlayEmitter,
  ClearEmitter,
  SetPosition,
  SetRotation,
  SetVolume,
  Do,
  // tweens
  Fade,
  FadeBy,
  ToggleFromClear,   // to 1 if the alpha is exactly 0, else to 0
  ToggleFromOpaque,  // to 0 if the alpha is exactly 1, else to 1
  ColorTo,
  ScaleTo,
  MoveTo,
  MoveBy,
  TurnTo,
  TurnBy,
  TurnLongWay,
  Shake,
  Path,
  VolumeTo,
  // structure
  Call,
  When,
  Repeat,
  Later,
  Build,
  SeAndWait,
};

// Decided once per play, the first time a step asks (normally while the sequence is built).
using Condition = bool (*)(TouchAnimation&);
// A moment of the animation's own (Do), or a step that adds to the sequence being built (Build).
using Custom = void (*)(TimelineRun&, engine::Sequence* building);

struct Step {
  Op op = Op::Interval;
  Target target{};
  float value = 0;     // alpha, scale, degrees, volume, seconds (Interval, Later), count (Repeat)
  float duration = 0;  // of a tween
  engine::Ease ease = engine::Ease::OutQuad;
  bool with = false;   // joined to the step before instead of appended after it
  engine::Vec3 vec{};  // positions, offsets
  engine::Color color{};
  engine::ShakeOptions shake{};
  std::vector<Step> inner{};
  std::vector<Step> otherwise{};
  Condition condition = nullptr;
  Custom custom = nullptr;
  const char* label = "";  // names a custom step in reports
  engine::PathType pathType = engine::PathType::Linear;

  bool IsTween() const { return op >= Op::Fade && op <= Op::VolumeTo; }
};

using Steps = std::vector<Step>;

struct Timeline {
  const char* name;
  // Game-time seconds from the start to the first step; 0: the sequence starts at once.
  float leadIn = 0;
  Steps steps{};
  Steps atStart = {};      // moments at t = 0, before the lead-in
  Steps afterLeadIn = {};  // moments when the lead-in ends, before the sequence is built
  Steps beforeCall = {};   // right before onComplete, in the same step
  Steps afterCall = {};    // the clean-up, right after onComplete
  bool useItemSound = true;
  // The lead-in is one frame, whatever leadIn says.
  bool leadInFrame = false;
  // False for a timeline that never ends for its caller (a loop, or an ending that hands over to a
  // scene change): the run calls neither onComplete nor beforeCall and afterCall.
  bool completes = true;
};

// ---- the vocabulary ----

inline Step Wait(float seconds) { return {.op = Op::Interval, .value = seconds}; }
inline Step Se(int i) { return {.op = Op::Sound, .target = SeAt(i)}; }
inline Step StopSe(int i) { return {.op = Op::StopSound, .target = SeAt(i)}; }
inline Step SetItemSe() { return {.op = Op::SetItemSound}; }
inline Step Show(Target t) { return {.op = Op::Show, .target = t}; }
inline Step Hide(Target t) { return {.op = Op::Hide, .target = t}; }
inline Step ShowAll() { return {.op = Op::ShowAll}; }  // every entry of objects
inline Step HideAll() { return {.op = Op::HideAll}; }
inline Step SetColor(Target t, engine::Color c) { return {.op = Op::SetColor, .target = t, .color = c}; }
inline Step SetScale(Target t, float s) { return {.op = Op::SetScale, .target = t, .value = s}; }
// At once, no tween: an opacity group or a picture made transparent before it is shown.
inline Step SetAlpha(Target t, float alpha) { return {.op = Op::SetAlpha, .target = t, .value = alpha}; }
inline Step Invisible() { return {.op = Op::InvisibleAnimImage}; }
inline Step DisableSupplements() { return {.op = Op::DisableSupplements}; }
inline Step EnableSupplements() { return {.op = Op::EnableSupplements}; }
// The SupplementsManager of one picture, so flag-driven visibility cannot undo its fade.
inline Step DisableSupplementsOf(Target t) { return {.op = Op::DisableSupplementsOf, .target = t}; }
inline Step StopEmitting(Target t) { return {.op = Op::StopEmitting, .target = t}; }
inline Step PlayEmitter(Target t) { return {.op = Op::PlayEmitter, .target = t}; }
inline Step ClearEmitter(Target t) { return {.op = Op::ClearEmitter, .target = t}; }  // its live particles
inline Step SetPosition(Target t, engine::Vec3 local) { return {.op = Op::SetPosition, .target = t, .vec = local}; }
// Local Euler angles in degrees, all three kept (drawing turns by z alone).
inline Step SetRotation(Target t, engine::Vec3 euler) { return {.op = Op::SetRotation, .target = t, .vec = euler}; }
inline Step SetVolume(Target sound, float v) { return {.op = Op::SetVolume, .target = sound, .value = v}; }
inline Step Do(Custom f, const char* label) { return {.op = Op::Do, .custom = f, .label = label}; }
// A moment of the animation's own that uses entry `t`: declared, so the linter can ask for it.
inline Step DoOn(Target t, Custom f, const char* label) {
  return {.op = Op::Do, .target = t, .custom = f, .label = label};
}

inline Step FadeTo(Target t, float alpha, float d, engine::Ease e = OQ) {
  return {.op = Op::Fade, .target = t, .value = alpha, .duration = d, .ease = e};
}
inline Step FadeIn(Target t, float d, engine::Ease e = OQ) { return FadeTo(t, 1, d, e); }
inline Step FadeOut(Target t, float d, engine::Ease e = OQ) { return FadeTo(t, 0, d, e); }
inline Step FadeBy(Target t, float by, float d) { return {.op = Op::FadeBy, .target = t, .value = by, .duration = d}; }
inline Step ToggleFromClear(Target t, float d) { return {.op = Op::ToggleFromClear, .target = t, .duration = d}; }
inline Step ToggleFromOpaque(Target t, float d) { return {.op = Op::ToggleFromOpaque, .target = t, .duration = d}; }
inline Step ColorTo(Target t, engine::Color c, float d) {
  return {.op = Op::ColorTo, .target = t, .duration = d, .color = c};
}
inline Step ScaleTo(Target t, float s, float d, engine::Ease e = OQ) {
  return {.op = Op::ScaleTo, .target = t, .value = s, .duration = d, .ease = e};
}
inline Step MoveTo(Target t, float x, float y, float d, engine::Ease e = OQ) {
  return {.op = Op::MoveTo, .target = t, .duration = d, .ease = e, .vec = {x, y, 0}};
}
inline Step MoveBy(Target t, float x, float y, float d, engine::Ease e = OQ) {
  return {.op = Op::MoveBy, .target = t, .duration = d, .ease = e, .vec = {x, y, 0}};
}
inline Step TurnTo(Target t, float degrees, float d) {
  return {.op = Op::TurnTo, .target = t, .value = degrees, .duration = d};
}
// By `degrees` about the view axis, never normalised (-540 is one and a half turns).
inline Step TurnBy(Target t, float degrees, float d, engine::Ease e = OQ) {
  return {.op = Op::TurnBy, .target = t, .value = degrees, .duration = d, .ease = e};
}
// To `degrees` the long way: from the current angle read in [0, 360) over the whole difference, so
// a turn to a negative angle always runs clockwise and may pass a full circle.
inline Step TurnLongWay(Target t, float degrees, float d, engine::Ease e = OQ) {
  return {.op = Op::TurnLongWay, .target = t, .value = degrees, .duration = d, .ease = e};
}
inline Step Shake(Target t, float d, float strength, engine::ShakeOptions o) {
  return {.op = Op::Shake, .target = t, .value = strength, .duration = d, .shake = o};
}
// Along the animation's `path` over its `pathDuration`, or over `seconds` when they are given;
// CatmullRom makes a smooth curve through the way-points.
inline Step PathMove(Target t, float seconds = 0, engine::PathType type = engine::PathType::Linear) {
  return {.op = Op::Path, .target = t, .duration = seconds, .pathType = type};
}
inline Step VolumeTo(Target sound, float v, float d, engine::Ease e = OQ) {
  return {.op = Op::VolumeTo, .target = sound, .value = v, .duration = d, .ease = e};
}

inline Step With(Step s) {
  s.with = true;
  return s;
}
inline Step Call(Steps steps) { return {.op = Op::Call, .inner = std::move(steps)}; }
inline Step When(Condition c, Steps then, Steps otherwise = {}) {
  return {.op = Op::When, .inner = std::move(then), .otherwise = std::move(otherwise), .condition = c};
}
inline Step Twice(Steps steps) { return {.op = Op::Repeat, .value = 2, .inner = std::move(steps)}; }
// Runs the steps `seconds` of game time after this moment, on their own.
inline Step Later(float seconds, Steps steps) { return {.op = Op::Later, .value = seconds, .inner = std::move(steps)}; }
inline Step Build(Custom f, const char* label) { return {.op = Op::Build, .custom = f, .label = label}; }
inline Step BuildOn(Target t, Custom f, const char* label) {
  return {.op = Op::Build, .target = t, .custom = f, .label = label};
}
inline Step SeAndWait(int i) { return {.op = Op::SeAndWait, .target = SeAt(i)}; }

}  // namespace timeline
