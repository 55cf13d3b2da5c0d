/*
 * Plays the loupe's timeline and keeps the mark of its use in the enabled state of the object's
 * own Image. The timeline switches that Image off at its start, OnEnable reads it to decide
 * whether to jump to the end state, and OnDisable switches it on again. Awake has to record
 * startPos first, because OnDisable puts the loupe back there.
 */
#include "game/stages/school/use_loupe.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/scenery_flags.h"

ESCAPE_REGISTER_COMPONENT_AS(School::UseLoupe, "School.UseLoupe");

namespace School {

using namespace timeline;

namespace {

void SwitchOffOwnImage(TimelineRun& run, engine::Sequence*) {
  TouchAnimation* anim = run.animation();
  auto* own = anim ? anim->GetComponent<engine::Image>() : nullptr;
  if (!own) {
    run.Missing("its own object has no Image to mark the use");
    return;
  }
  own->SetEnabled(false);
}

// 0.6-1.6 the loupe appears, 1.9-2.7 it moves onto the picture, 2.9 what it shows fades in.
const Timeline USE_LOUPE = {.name = "UseLoupe",
                            .leadIn = 0.6f,
                            .steps = {FadeIn(Img(0), 1), Wait(0.3f), MoveTo(Tr(0), 0, 0, 0.8f), Wait(0.2f),
                                      Call({Se(0), FadeIn(Img(1), 1)}), Wait(1)},
                            .atStart = {Do(SwitchOffOwnImage, "the mark of the use")}};  // 3.9

// Matches any part of the root's name; an object for which root() gives null is judged by its own
// name.
bool RootNameHas(engine::GameObject& object, const char* part) {
  const engine::GameObject* root = object.root();
  return (root ? root->name : object.name).find(part) != std::string::npos;
}

}  // namespace

const Timeline* UseLoupe::PlayedTimeline() const { return &USE_LOUPE; }

void UseLoupe::Awake() {
  if (!transforms.empty() && transforms[0]) startPos = transforms[0]->transform.localPosition();
}

void UseLoupe::OnEnable() {
  // Both tests can pass; the second call then only writes the same values again.
  if (RootNameHas(*gameObject(), "Hint") && SceneryFlags::IsSet(END_STATE_FLAG)) AutoLoupeAnim();
  const auto* own = GetComponent<engine::Image>();
  if (own && !own->enabled()) AutoLoupeAnim();
}

void UseLoupe::OnDisable() {
  // Leaving here keeps the Image off, so the next OnEnable shows the end state again.
  if (RootNameHas(*gameObject(), "SideMenu")) return;
  for (size_t i = 0; i < 2 && i < images.size(); ++i)
    if (images[i]) images[i]->color = {1, 1, 1, 0};
  if (!transforms.empty() && transforms[0]) transforms[0]->transform.SetLocalPosition(startPos);
  // Without this the next OnEnable would still find the mark and skip to the end state.
  if (auto* own = GetComponent<engine::Image>()) own->SetEnabled(true);
}

void UseLoupe::AutoLoupeAnim() {
  for (auto& image : images)
    if (image) image->color = engine::Color::White();
  if (!transforms.empty() && transforms[0]) transforms[0]->transform.SetLocalPosition({0, 0, 0});
}

std::vector<std::string> UseLoupe::MissingEntries(const Timeline& timeline) const {
  std::vector<std::string> missing = TouchAnimation::MissingEntries(timeline);
  // Compared by address, so the Image is demanded only for this class's own timeline.
  if (&timeline == &USE_LOUPE && !GetComponent<engine::Image>())
    missing.push_back("its own object has no Image to mark the use");
  return missing;
}

}  // namespace School
