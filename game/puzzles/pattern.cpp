/*
 * Follows a drag across circles and turns it into a string of their ids. Pressing or entering a
 * new circle records its id in `visited_` and creates a line that becomes the edited one; Update
 * then stretches that line to the pointer each frame while `unlocking_` is set. The release joins
 * the ids and runs the check at once, but the lines and ids stay until Rerease clears them. A
 * separate looping tween moves the guide hand, built in Start and afterwards only restarted or
 * paused.
 */
#include "game/puzzles/pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/puzzles/answer_action.h"
#include "game/shared/sound_players.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

ESCAPE_REGISTER_COMPONENT(Pattern);

namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float ZERO_DIRECTION = 0.00001f;

}  // namespace

void Pattern::Start() {
  lines.clear();
  visited_.clear();
  pattern_ = SoundPlayers::Shared(*this, "pattern");
  pattern_incorrect = SoundPlayers::Shared(*this, "pattern_incorrect");
  PatternGuideAnim();
  started_ = true;
}

void Pattern::PatternGuideAnim() {
  GameObject* guide = hand.Get();
  if (!guide) return;
  engine::RectTransform& rt = guide->transform;
  // A second call replaces the earlier guide, so two sequences never move the same hand.
  patternGuideAnim_.Kill();
  patternGuideAnim_ = engine::Sequence::Create();
  patternGuideAnim_.Append(engine::RectTweens::Scale(rt, GUIDE_SCALE, GUIDE_SCALE_TIME));
  // The target is worked out now, from where the hand stands: an x of -120 gives 120. The guide
  // should therefore be built while the hand is at its starting place.
  patternGuideAnim_.Append(engine::RectTweens::LocalMoveX(rt, -rt.localPosition().x, GUIDE_MOVE_TIME));
  if (auto* picture = guide->GetComponent<engine::Image>())
    patternGuideAnim_.Append(engine::UiTweens::Fade(*picture, 0, GUIDE_FADE_TIME));
  // One pass lasts 0.7 + 1.0 + 0.7 = 2.4 s with an Image. Without SetAutoKill(false) the finished
  // sequence would be gone when OnEnable restarts it; the link ties it to the life of the hand.
  patternGuideAnim_.SetLoops(GUIDE_LOOPS, engine::LoopType::Restart).SetAutoKill(false).SetLink(guide->handle());
}

void Pattern::OnEnable() {
  // The first showing builds the guide in Start; every later one plays it again from the top.
  if (started_) patternGuideAnim_.Restart();
}

void Pattern::OnDisable() { patternGuideAnim_.Pause(); }

void Pattern::PressCircle(CircleIdentifier* idf) {
  if (!idf) return Report("PressCircle was called without a circle (a binding without its CircleIdentifier)");
  unlocking_ = true;
  TrySetLineEdit(idf);
}

void Pattern::EnterCircle(CircleIdentifier* idf) {
  if (!unlocking_) return;
  if (!idf) return Report("EnterCircle was called without a circle (a binding without its CircleIdentifier)");
  // Fixes the current line's end on the centre of the entered circle. This must come first,
  // because TrySetLineEdit may make a new line the edited one.
  PointEditedLine(transform().WorldToLocal(idf->transform().position().xy()));
  TrySetLineEdit(idf);
}

// Needs no action, but Fields registers it by name for the scene's bindings.
void Pattern::ExitCircle(CircleIdentifier*) {}

void Pattern::ReleaseCircle(CircleIdentifier*) {
  // A release without a press (the pointer cancelled before a press reached a circle) submits nothing.
  if (!unlocking_) return;
  unlocking_ = false;
  input.clear();
  // Visiting 1, 4 and 7 gives "147"; there is no separator, so an id of 10 adds two characters.
  for (int id : visited_) input += std::to_string(id);
  Check();
}

// Unlike Order, there is no fall-back to Answer::Check when the scene has no AnswerAction.
void Pattern::Check() {
  if (AnswerAction* action = AnswerAction::instance.Get()) action->CheckAnswer(*this);
  else Report("the scene has no AnswerAction; the pattern is not checked");
}

void Pattern::TrySetLineEdit(CircleIdentifier* circle) {
  // For a circle already visited the edited line stays as it is, so each id enters `visited_`
  // once.
  if (std::find(visited_.begin(), visited_.end(), circle->id) != visited_.end()) return;
  const Vec2 at = transform().WorldToLocal(circle->transform().position().xy());
  // The line becomes a child of this object, hence the local position. It may be null without a
  // template, and PointEditedLine then does nothing.
  lineOnEdit_ = CreateLine(Vec3(at), circle->id);
  circleOnEdit_ = circle;
}

GameObject* Pattern::CreateLine(Vec3 position, int id) {
  SoundPlayers::Play(pattern_);
  // The visit counts even when no line can be drawn: the lock stays solvable without its lines.
  visited_.push_back(id);
  GameObject* original = lineTemplate.Get();
  if (!original) {
    if (!lineTemplateReported_) Report("lineTemplate is not set; the pattern is drawn without lines");
    lineTemplateReported_ = true;
    // An empty entry keeps `lines` in step with `visited_`.
    lines.emplace_back();
    return nullptr;
  }
  GameObject* line = scene()->Clone(*original, gameObject());
  line->SetActive(true);  // the template is usually a hidden object of the scene
  line->transform.SetLocalPosition(position);
  auto* identifier = line->GetComponent<CircleIdentifier>();
  // `lines` holds identifiers, not objects, so each copy needs one for Rerease to find and destroy
  // it.
  if (!identifier) identifier = line->AddComponent<CircleIdentifier>();
  identifier->id = id;
  lines.emplace_back(identifier);
  return line;
}

void Pattern::Update() {
  if (!unlocking_) return;
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  const Vec2 local = transform().WorldToLocal(events->pointerPosition());
  const auto bounds = transform().LocalRect();
  // If the rectangle spans -200 to 200, a pointer at x 260 pulls the line only to 200.
  PointEditedLine({std::clamp(local.x, bounds[0].x, bounds[1].x), std::clamp(local.y, bounds[0].y, bounds[1].y)});
}

void Pattern::PointEditedLine(Vec2 point) {
  GameObject* line = lineOnEdit_.Get();
  CircleIdentifier* from = circleOnEdit_.Get();
  if (!line || !from) return;
  const Vec2 start = transform().WorldToLocal(from->transform().position().xy());
  const Vec2 difference = point - start;
  const float length = difference.Length();
  line->transform.sizeDelta.y = length;
  // The rotation that takes the up axis to the difference; too short a difference has no direction.
  const float degrees = length < ZERO_DIRECTION ? 0 : std::atan2(-difference.x, difference.y) * 180 / PI;
  // A difference of (100, 0) gives length 100 and atan2(-100, 0), which is -90 degrees: the
  // upright line is turned to point right.
  line->transform.SetLocalRotation(degrees);
}

void Pattern::Rerease() {
  for (const auto& line : lines)
    if (CircleIdentifier* identifier = line.Get()) scene()->Destroy(identifier->gameObject());
  lines.clear();
  visited_.clear();
  // With these cleared, Update has no line to stretch until a circle starts one.
  lineOnEdit_ = nullptr;
  circleOnEdit_ = nullptr;
}
