/*
 * Start looks `playAnimName` up in a table and calls the one matching routine. The routine fetches
 * its targets through ImageAt and ObjectAt, which report a missing entry, then builds one or more
 * sequences with NewSequence. Some sequences run straight away; others are paused and handed to a
 * delayed call that plays them. Routines that switch on input do so from a callback, after a wait.
 */
#include "game/shell/title_animation.h"

#include <array>
#include <utility>

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

ESCAPE_REGISTER_COMPONENT(TitleAnimation);

using engine::Ease;
using engine::LoopType;
using engine::RectTweens;
using engine::Sequence;
using engine::UiTweens;

namespace {

using Routine = void (TitleAnimation::*)();

// The strings must equal the `playAnimName` values set in scenes. A new routine needs a row here
// and a larger array size, or Start reports its name as unknown.
constexpr std::array<std::pair<const char*, Routine>, 7> ROUTINES{{
    {"Sleep", &TitleAnimation::Sleep},
    {"Swing", &TitleAnimation::Swing},
    {"TitleTextAnim", &TitleAnimation::TitleTextAnim},
    {"StartButtonAnim", &TitleAnimation::StartButtonAnim},
    {"StoreButtonAnim", &TitleAnimation::StoreButtonAnim},
    {"TitleButtonAnim", &TitleAnimation::TitleButtonAnim},
    {"HouseAdAnim", &TitleAnimation::HouseAdAnim},
}};

constexpr float HOP = 20;
constexpr float SHAKE_DEGREES = 1.5f;
constexpr float STEP = 0.1f;
constexpr float ICON_STAGGER = 0.2f;
constexpr engine::Vec3 TITLE_TEXT_END{0, 375, 0};

}  // namespace

void TitleAnimation::Start() {
  // An empty name means no animation and is not an error, unlike an unknown name.
  if (playAnimName.empty()) return;
  for (auto& [name, routine] : ROUTINES)
    if (playAnimName == name) return (this->*routine)();
  engine::ReportProblem(*this, "no routine named \"" + playAnimName + "\"");
}

engine::Image* TitleAnimation::ImageAt(size_t index, const char* routine) {
  engine::Image* image = index < images.size() ? images[index].Get() : nullptr;
  if (!image) engine::ReportProblem(*this, std::string(routine) + " needs images[" + std::to_string(index) + "]");
  return image;
}

engine::GameObject* TitleAnimation::ObjectAt(const std::vector<engine::Ref<engine::GameObject>>& list,
                                             const char* listName, size_t index, const char* routine) {
  engine::GameObject* object = index < list.size() ? list[index].Get() : nullptr;
  if (!object)
    engine::ReportProblem(*this, std::string(routine) + " needs " + listName + "[" + std::to_string(index) + "]");
  return object;
}

// The returned reference may point into `extra_`, and the next call can reallocate that vector.
// Finish configuring one sequence before asking for another, as HouseAdAnim does in its loop.
Sequence& TitleAnimation::NewSequence() {
  Sequence created = Sequence::Create();
  created.SetLink(gameObject()->handle());
  if (!seq.IsActive()) return seq = created;
  extra_.push_back(created);
  return extra_.back();
}

// Takes the sequence by value so the callback holds its own copy and does not depend on an element
// of `extra_` that may have moved by then.
void TitleAnimation::PlayLater(Sequence sequence, float seconds) {
  engine::Tween::DelayedCall(
      seconds, [sequence]() mutable { sequence.Play(); }, true)
      .SetLink(gameObject()->handle());
}

void TitleAnimation::Sleep() {
  engine::Image* image = ImageAt(0, "Sleep");
  if (!image) return;
  engine::RectTransform& rt = image->gameObject()->transform;
  // Set at once, so the picture is already invisible during the start delay. Each round then grows
  // to half size in 1 s, shrinks in 1 s and rests 1 s: 3 s.
  rt.localScale = {0, 0, 0};
  Sequence& s = NewSequence();
  s.Append(RectTweens::Scale(rt, 0.5f, 1).SetEase(Ease::OutCubic))
      .Append(RectTweens::Scale(rt, 0.0f, 1))
      .AppendInterval(1);
  s.SetLoops(-1, LoopType::Restart).Pause();
  PlayLater(s, LOOP_START_DELAY);
}

void TitleAnimation::Swing() {
  engine::Image* image = ImageAt(0, "Swing");
  if (!image) return;
  Sequence& s = NewSequence();
  // One round lasts 1 + 0.2 + 1 + 0.2 = 2.4 s. The starting opacity is not set here, so the
  // picture keeps its authored one during the start delay.
  s.Append(UiTweens::Fade(*image, 1, 1).SetEase(Ease::Linear))
      .AppendInterval(0.2f)
      .Append(UiTweens::Fade(*image, 0, 1).SetEase(Ease::Linear))
      .AppendInterval(0.2f);
  s.SetLoops(-1, LoopType::Restart).Pause();
  PlayLater(s, LOOP_START_DELAY);
}

void TitleAnimation::TitleTextAnim() {
  engine::GameObject* text = ObjectAt(objects, "objects", 0, "TitleTextAnim");
  if (!text) return;
  // Neither paused nor looped: the text glides once, over 2 s, to a fixed local position.
  NewSequence().Append(RectTweens::LocalMove(text->transform, TITLE_TEXT_END, 2));
}

void TitleAnimation::StartButtonAnim() {
  engine::GameObject* labelObject = ObjectAt(objects, "objects", 0, "StartButtonAnim");
  engine::Image* area = ImageAt(0, "StartButtonAnim");
  engine::Text* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
  if (labelObject && !label) engine::ReportProblem(*this, "StartButtonAnim needs a Text on " + labelObject->Path());
  // Built even without a label, because the delayed call below must still make the tap area
  // respond. With a label, the yoyo fades up in 1.2 s and back in 1.2 s.
  Sequence& s = NewSequence();
  if (label) s.Append(UiTweens::Fade(*label, 1, 1.2f));
  s.SetLoops(-1, LoopType::Yoyo).Pause();
  // Held as a reference, not a raw pointer: the call is linked to this object, so the image could
  // be destroyed during the 2 s wait.
  engine::Ref<engine::Image> tapArea = area;
  engine::Tween::DelayedCall(
      START_BUTTON_DELAY,
      [tapArea, s]() mutable {
        // An area authored with this off takes no taps until the delay has passed.
        if (engine::Image* image = tapArea.Get()) image->raycastTarget = true;
        s.Play();
      },
      true)
      .SetLink(gameObject()->handle());
}

void TitleAnimation::StoreButtonAnim() {
  if (engine::Image* bag = ImageAt(0, "StoreButtonAnim")) {
    engine::RectTransform& rt = bag->gameObject()->transform;
    Sequence& s = NewSequence();
    // One round is 0.2 + 0.4 + 0.3 = 0.9 s. The glow below takes 0.45 s each way, also 0.9 s, so
    // both stay in step; change the times together.
    s.Append(RectTweens::Scale(rt, 1.1f, 0.2f)).Append(RectTweens::Scale(rt, 1.0f, 0.4f)).AppendInterval(0.3f);
    s.SetLoops(-1, LoopType::Restart);
  }
  // The second picture (a glow behind the bag) is optional.
  if (images.size() > 1)
    if (engine::Image* glow = ImageAt(1, "StoreButtonAnim"))
      NewSequence().Append(RectTweens::Scale(glow->gameObject()->transform, 0.9f, 0.45f)).SetLoops(-1, LoopType::Yoyo);
}

void TitleAnimation::TitleButtonAnim() {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) {
    engine::ReportProblem(*this, "TitleButtonAnim needs a CanvasGroup on its object");
    return;
  }
  engine::Ref<engine::CanvasGroup> target = group;
  // The callback comes after 2 s of waiting and 2 s of fading, so a group authored with
  // blocksRaycasts off takes clicks only from 4 s on, when it is fully visible.
  NewSequence().AppendInterval(2).Append(UiTweens::Fade(*group, 1, 2)).AppendCallback([target] {
    if (engine::CanvasGroup* g = target.Get()) g->blocksRaycasts = true;
  });
}

void TitleAnimation::HouseAdAnim() {
  // Counts every entry, including ones that turn out to be missing and are skipped below.
  const size_t m = transforms.size();
  std::vector<engine::RectTransform*> icons;
  for (size_t i = 0; i < m; ++i)
    if (engine::GameObject* icon = ObjectAt(transforms, "transforms", i, "HouseAdAnim"))
      icons.push_back(&icon->transform);
  for (engine::RectTransform* rt : icons) {
    Sequence& shake = NewSequence();
    shake.Append(RectTweens::LocalRotate(*rt, SHAKE_DEGREES, STEP))
        .Append(RectTweens::LocalRotate(*rt, -SHAKE_DEGREES, STEP));
    shake.SetLoops(-1, LoopType::Restart).Pause();
    // Shaking starts when the hops end. Each hop takes two steps of 0.1 s, which equals
    // ICON_STAGGER: with 4 icons the hops run from 2 s to 2.8 s, and 4 * 0.2 + 2 = 2.8. Changing
    // STEP alone would break this match.
    PlayLater(shake, float(m) * ICON_STAGGER + HOUSE_AD_DELAY);
  }
  Sequence& hop = NewSequence();
  // The hops are appended, so the icons jump one after another, once. Relative moves up and down
  // by the same amount bring each icon back to its own height.
  for (engine::RectTransform* rt : icons)
    hop.Append(RectTweens::LocalMoveY(*rt, HOP, STEP).SetRelative())
        .Append(RectTweens::LocalMoveY(*rt, -HOP, STEP).SetRelative());
  hop.Pause();
  PlayLater(hop, HOUSE_AD_DELAY);
}
