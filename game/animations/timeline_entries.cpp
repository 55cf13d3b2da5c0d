// What a timeline asks of the lists of the component that plays it, checked without playing it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "game/animations/touch_animation.h"

using timeline::Op;
using timeline::Step;
using timeline::Steps;
using timeline::Target;

namespace {

class EntryCheck {
 public:
  explicit EntryCheck(const TouchAnimation& anim) : anim_(anim) {}

  void Walk(const Steps& steps) {
    for (const Step& step : steps) {
      Check(step);
      Walk(step.inner);
      Walk(step.otherwise);
    }
  }

  std::vector<std::string> missing;

 private:
  template <class T>
  static bool Has(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && size_t(i) < list.size() && list[size_t(i)];
  }
  void Add(std::string what) {
    if (std::find(missing.begin(), missing.end(), what) == missing.end()) missing.push_back(std::move(what));
  }
  static std::string At(const char* list, int i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

  void Check(const Step& step) {
    if (step.op == Op::ShowAll || step.op == Op::HideAll || step.op == Op::InvisibleAnimImage ||
        step.op == Op::DisableSupplements || step.op == Op::EnableSupplements)
      return;  // these act on whatever the lists hold
    if (step.op == Op::Path && anim_.path.empty()) Add("path is empty");
    const Target& t = step.target;
    switch (t.kind) {
      case Target::Kind::None: return;
      case Target::Kind::Image:
        if (!Has(anim_.images, t.index)) Add(At("images", t.index) + " is missing");
        return;
      case Target::Kind::ItemImage:
        if (!Has(anim_.images, 0)) Add("images[0] is missing");
        return;
      case Target::Kind::Transform:
        if (!Has(anim_.transforms, t.index)) Add(At("transforms", t.index) + " is missing");
        return;
      case Target::Kind::CanvasGroup:
        if (!Has(anim_.canvasGroups, t.index)) Add(At("canvasGroups", t.index) + " is missing");
        return;
      case Target::Kind::CanvasGroup2: return;  // filled while playing
      case Target::Kind::Object:
      case Target::Kind::ObjectGroup:
        if (!Has(anim_.objects, t.index)) Add(At("objects", t.index) + " is missing");
        else if (t.kind == Target::Kind::ObjectGroup &&
                 !anim_.objects[size_t(t.index)]->GetComponent<engine::CanvasGroup>())
          Add(At("objects", t.index) + " has no CanvasGroup");
        else if (step.op == Op::StopEmitting && !anim_.objects[size_t(t.index)]->GetComponent<engine::ParticleSystem>())
          Add(At("objects", t.index) + " has no ParticleSystem");
        return;
      case Target::Kind::Sound: {
        // ReadySE makes one player per clip when no players are authored.
        const size_t players = anim_.ses.empty() ? anim_.audios.size() : anim_.ses.size();
        const bool present =
            size_t(t.index) < players && (anim_.ses.empty() ? anim_.audios[size_t(t.index)] != nullptr
                                                            : static_cast<bool>(anim_.ses[size_t(t.index)]));
        if (!present)
          Add(At("ses", t.index) + " is missing (audios holds " + std::to_string(anim_.audios.size()) + ")");
        return;
      }
    }
  }

  const TouchAnimation& anim_;
};

}  // namespace

std::vector<std::string> TouchAnimation::MissingEntries(const timeline::Timeline& timeline) const {
  EntryCheck check(*this);
  for (const Steps* steps :
       {&timeline.atStart, &timeline.afterLeadIn, &timeline.steps, &timeline.beforeCall, &timeline.afterCall})
    check.Walk(*steps);
  return check.missing;
}
