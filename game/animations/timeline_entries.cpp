// What a timeline asks of the lists of the host that plays it, checked without playing it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "game/animations/timeline_host.h"
#include "game/animations/touch_animation.h"

using timeline::Op;
using timeline::Step;
using timeline::Steps;
using timeline::Target;

namespace {

// Collects problem texts for one timeline, following nested steps as well as top-level ones. It
// keeps a reference to the lists and a view of the `filled` kinds rather than copies, so a check
// must be finished before the call that supplied them returns.
class EntryCheck {
 public:
  EntryCheck(const timeline::Lists& lists, std::initializer_list<Target::Kind> filled)
      : lists_(lists), filled_(filled) {}

  // Goes depth first and evaluates no condition: both `inner` and `otherwise` of a When are
  // followed, whichever would be picked in play. A Repeat's steps are walked once, since a second
  // round addresses the same entries.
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
  static bool Has(const std::vector<engine::Ref<T>>* list, int i) {
    // The tests run from left to right, so an absent list is never dereferenced and the index is
    // in range before it is used. An entry that exists but holds an empty reference counts as
    // missing too.
    return list && i >= 0 && size_t(i) < list->size() && (*list)[size_t(i)];
  }
  void Add(std::string what) {
    // Several steps often address one entry; it is listed once, at the place where it was first
    // met.
    if (std::find(missing.begin(), missing.end(), what) == missing.end()) missing.push_back(std::move(what));
  }
  static std::string At(const char* list, int i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

  void Check(const Step& step) {
    if (step.op == Op::ShowAll || step.op == Op::HideAll || step.op == Op::InvisibleAnimImage ||
        step.op == Op::DisableSupplements || step.op == Op::EnableSupplements)
      return;  // these act on whatever the lists hold
    // Tested before the `filled_` exemption, and without returning, because a Path step needs two
    // things: the way-points and the object in `target` that moves along them.
    if (step.op == Op::Path && (!lists_.path || lists_.path->empty())) Add("path is empty");
    const Target& t = step.target;
    if (std::find(filled_.begin(), filled_.end(), t.kind) != filled_.end()) return;
    switch (t.kind) {
      case Target::Kind::None: return;
      case Target::Kind::Image:
        if (!Has(lists_.images, t.index)) Add(At("images", t.index) + " is missing");
        return;
      case Target::Kind::ItemImage:
        // The index is ignored, as it is when the timeline plays: ItemImage stands for the first
        // picture.
        if (!Has(lists_.images, 0)) Add("images[0] is missing");
        return;
      case Target::Kind::Transform:
        if (!Has(lists_.transforms, t.index)) Add(At("transforms", t.index) + " is missing");
        return;
      case Target::Kind::CanvasGroup:
        if (!Has(lists_.canvasGroups, t.index)) Add(At("canvasGroups", t.index) + " is missing");
        return;
      case Target::Kind::CanvasGroup2:
        if (!Has(lists_.canvasGroups2, t.index)) Add(At("canvasGroups2", t.index) + " is missing");
        return;
      case Target::Kind::Object:
      case Target::Kind::ObjectGroup:
        // The component tests dereference the entry, so they come only after Has has accepted it.
        if (!Has(lists_.objects, t.index)) Add(At("objects", t.index) + " is missing");
        else if (t.kind == Target::Kind::ObjectGroup &&
                 !(*lists_.objects)[size_t(t.index)]->GetComponent<engine::CanvasGroup>())
          Add(At("objects", t.index) + " has no CanvasGroup");
        else if (step.op == Op::StopEmitting &&
                 !(*lists_.objects)[size_t(t.index)]->GetComponent<engine::ParticleSystem>())
          Add(At("objects", t.index) + " has no ParticleSystem");
        return;
      case Target::Kind::Particle:
        if (!Has(lists_.particles, t.index)) Add(At("particles", t.index) + " is missing");
        return;
      case Target::Kind::Sound: {
        // ReadySE makes one player per clip when no players are authored.
        static const std::vector<engine::Ref<engine::AudioSource>> NO_PLAYERS;
        static const std::vector<std::shared_ptr<engine::AudioClip>> NO_CLIPS;
        const auto& ses = lists_.ses ? *lists_.ses : NO_PLAYERS;
        const auto& audios = lists_.audios ? *lists_.audios : NO_CLIPS;
        // The two lists are alternatives, not added together. With `ses` empty and two clips,
        // ses[1] is present and ses[2] missing; with one authored player, ses[1] is missing
        // however many clips there are. A negative index turns into a huge size_t and fails the
        // comparison.
        const size_t players = ses.empty() ? audios.size() : ses.size();
        const bool present = size_t(t.index) < players && (ses.empty() ? audios[size_t(t.index)] != nullptr
                                                                       : static_cast<bool>(ses[size_t(t.index)]));
        if (!present) Add(At("ses", t.index) + " is missing (audios holds " + std::to_string(audios.size()) + ")");
        return;
      }
    }
  }

  const timeline::Lists& lists_;
  std::initializer_list<Target::Kind> filled_;
};

}  // namespace

// One EntryCheck serves all five step lists, so an entry used in several of them is reported once.
// The lists are walked in the order they are played.
std::vector<std::string> timeline::MissingEntries(const Timeline& timeline, const Lists& lists,
                                                  std::initializer_list<Target::Kind> filledWhilePlaying) {
  EntryCheck check(lists, filledWhilePlaying);
  for (const Steps* steps :
       {&timeline.atStart, &timeline.afterLeadIn, &timeline.steps, &timeline.beforeCall, &timeline.afterCall})
    check.Walk(*steps);
  return check.missing;
}

std::vector<std::string> TouchAnimation::MissingEntries(const timeline::Timeline& timeline) const {
  // UseKey fills canvasGroups2 while it plays.
  return timeline::MissingEntries(timeline, HostLists(), {Target::Kind::CanvasGroup2});
}
