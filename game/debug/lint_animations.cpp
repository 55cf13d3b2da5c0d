// The list entries each animation addresses by position: an entry missing from the scene data is a
// step that silently does nothing while the game runs.
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/data/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/animations/touch_animation.h"
#include "game/debug/lint_report.h"

namespace {

// How many entries of each list an animation needs, by list name.
using Needs = std::map<std::string, size_t>;

template <class T>
size_t SetEntries(engine::Component& component, const std::string& list) {
  auto* entries = LintReport::FieldAs<std::vector<engine::Ref<T>>>(component, list);
  if (!entries) return 0;
  size_t n = 0;
  while (n < entries->size() && (*entries)[n].Get()) ++n;
  return n;
}

size_t Entries(engine::Component& component, const std::string& list) {
  if (list == "images") return SetEntries<engine::Image>(component, list);
  if (list == "canvasGroups") return SetEntries<engine::CanvasGroup>(component, list);
  if (list == "ses") {
    // Players come from the scene or are made from the clips at the first play.
    size_t clips = 0;
    if (auto* audios = LintReport::FieldAs<std::vector<std::shared_ptr<engine::AudioClip>>>(component, "audios"))
      clips = audios->size();
    return std::max(SetEntries<engine::AudioSource>(component, list), clips);
  }
  return SetEntries<engine::GameObject>(component, list);
}

void Require(LintReport& report, engine::Component& component, const std::string& what, const Needs& needs) {
  for (auto& [list, count] : needs) {
    const size_t has = Entries(component, list);
    if (has < count)
      report.Add(component.gameObject(), &component, list,
                 what + " uses " + list + "[0] to " + list + "[" + std::to_string(count - 1) + "]; " +
                     (has == 0 ? "none is set" : "only " + std::to_string(has) + " set"));
  }
}

const std::map<std::string, Needs>& TitleRoutines() {
  static const std::map<std::string, Needs> table{
      {"Sleep", {{"images", 1}}},
      {"Swing", {{"images", 1}}},
      {"TitleTextAnim", {{"objects", 1}}},
      {"StartButtonAnim", {{"images", 1}, {"objects", 1}}},
      {"StoreButtonAnim", {{"images", 1}}},
      {"TitleButtonAnim", {}},
      {"HouseAdAnim", {}},
  };
  return table;
}

void CheckTitleAnimation(LintReport& report, engine::Component& component) {
  auto* name = LintReport::FieldAs<std::string>(component, "playAnimName");
  if (!name || name->empty()) return;
  auto it = TitleRoutines().find(*name);
  if (it == TitleRoutines().end()) {
    report.Add(component.gameObject(), &component, "playAnimName", "no routine named \"" + *name + "\"");
    return;
  }
  Require(report, component, *name, it->second);
  if (*name == "TitleButtonAnim" && !component.gameObject()->GetComponent<engine::CanvasGroup>())
    report.Add(component.gameObject(), &component, "",
               "TitleButtonAnim fades the CanvasGroup of its own object, and it has none");
  if (*name == "StartButtonAnim")
    if (auto* objects = LintReport::FieldAs<std::vector<engine::Ref<engine::GameObject>>>(component, "objects"))
      if (!objects->empty() && (*objects)[0].Get() && !(*objects)[0]->GetComponent<engine::Text>())
        report.Add(component.gameObject(), &component, "objects[0]",
                   "StartButtonAnim fades a Text, and this object has none");
}

// A touch animation plays its class's timeline from a touch target, and the named timelines of the
// base from the controls bound to them.
void CheckTouchAnimation(LintReport& report, TouchAnimation& animation) {
  if (const timeline::Timeline* own = animation.PlayedTimeline())
    report.AddMissingEntries(animation, own->name, animation.MissingEntries(*own));
}

}  // namespace

namespace stage_lint {

void CheckAnimations(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject&, engine::Component& component) {
    const std::string& type = component.TypeName();
    if (type == "TitleAnimation") CheckTitleAnimation(report, component);
    if (auto* animation = dynamic_cast<TouchAnimation*>(&component)) CheckTouchAnimation(report, *animation);
    report.CheckNamedBindings<TouchAnimation>(component);
  });
}

}  // namespace stage_lint
