#include "game/stages/school/hat.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(School::Hat, "School.Hat");

namespace School {

using namespace timeline;

namespace {

// The tap's lift ends with the hat at the world origin (the demonstration puts it back at its local
// origin instead), and the count moves on to the next hat.
void PutAsideAndCount(TimelineRun& run, engine::Sequence*) {
  auto* hat = dynamic_cast<Hat*>(run.animation());
  if (!hat) return;
  const size_t i = size_t(hat->count);
  if (i < hat->transforms.size() && hat->transforms[i]) hat->transforms[i]->transform.SetPosition({0, 0, 0});
  ++hat->count;
}

void ClearCount(TimelineRun& run, engine::Sequence*) {
  if (auto* hat = dynamic_cast<Hat*>(run.animation())) hat->count = 0;
}

// Hat i: its sound at 0; 0.2-0.6 up to (0, 50), 0.6-1.0 faded out; onComplete at 1.0.
Timeline Lift(int i) {
  return {
      .name = "HatAnim",
      .leadIn = 0.2f,
      .steps = {MoveTo(Tr(i), 0, 50, 0.4f), FadeOut(Img(i), 0.4f), DoOn(Tr(i), PutAsideAndCount, "the hat put aside")},
      .atStart = {Se(0)},
      .useItemSound = false};
}

// Every hat back, the top one first, 0.2 s each and without sound; the count is cleared at once.
Timeline Return(int hats) {
  Timeline t{.name = "HatAnim", .afterLeadIn = {Do(ClearCount, "the count cleared")}, .useItemSound = false};
  for (int i = hats - 1; i >= 0; --i) t.steps.push_back(FadeIn(Img(i), 0.2f));
  return t;
}

// After 0.6 s, each hat in turn rises and fades over 0.8 s and is put back, 0.3 s apart; then they
// come back, the top one first, and the stack rests 0.6 s before it starts again.
Timeline Demonstration(int hats) {
  Timeline t{.name = "AutoHatAnim", .steps = {Wait(0.6f)}};
  for (int i = 0; i < hats; ++i) {
    t.atStart.push_back(SetColor(Img(i), engine::Color::White()));
    t.atStart.push_back(SetPosition(Tr(i), {0, 0, 0}));
    for (Step s :
         {Wait(0.2f), MoveTo(Tr(i), 0, 50, 0.4f), FadeOut(Img(i), 0.4f), SetPosition(Tr(i), {0, 0, 0}), Wait(0.3f)})
      t.steps.push_back(s);
  }
  for (int i = hats - 1; i >= 0; --i) t.steps.push_back(FadeIn(Img(i), 0.2f));
  t.steps.push_back(Wait(0.6f));
  return t;
}

const Timeline FIRST_LIFT = Lift(0);

bool InCopy(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  return parent && parent->name.find("Clone") != std::string::npos;
}

}  // namespace

Hat::~Hat() = default;

const Timeline* Hat::PlayedTimeline() const { return &FIRST_LIFT; }

void Hat::HatAnim() {
  const int hats = static_cast<int>(images.size());
  const bool lift = count < hats;
  std::map<int, Timeline>& kept = lift ? lifts_ : returns_;
  const int key = lift ? count : hats;
  auto it = kept.find(key);
  if (it == kept.end()) it = kept.emplace(key, lift ? Lift(count) : Return(hats)).first;
  PlayTimeline(it->second);
}

void Hat::AutoHatAnim() {
  autoAnim.Kill();
  demonstration_ = std::make_unique<Timeline>(Demonstration(static_cast<int>(images.size())));
  demonstrationRun_ = std::make_shared<TimelineRun>(*this, *demonstration_);
  autoAnim = engine::Sequence::Create();
  autoAnim.SetLink(gameObject()->handle());
  demonstrationRun_->Compose(autoAnim);
  autoAnim.SetLoops(-1, engine::LoopType::Restart);
}

void Hat::Awake() {
  if (InCopy(*gameObject())) AutoHatAnim();
}

void Hat::OnEnable() { autoAnim.Restart(); }

void Hat::OnDisable() {
  for (auto& image : images)
    if (image) image->color = engine::Color::White();
  for (auto& hat : transforms)
    if (hat) hat->transform.SetLocalPosition({0, 0, 0});
  count = 0;
}

std::vector<std::string> Hat::MissingEntries(const Timeline& timeline) const {
  if (&timeline != &FIRST_LIFT) return TouchAnimation::MissingEntries(timeline);
  if (images.empty()) return {"images[0] is missing: there is no hat to lift"};
  std::vector<std::string> missing;
  auto add = [&](const Timeline& t) {
    for (std::string& m : TouchAnimation::MissingEntries(t))
      if (std::find(missing.begin(), missing.end(), m) == missing.end()) missing.push_back(std::move(m));
  };
  for (int i = 0; i < static_cast<int>(images.size()); ++i) add(Lift(i));
  add(Return(static_cast<int>(images.size())));
  return missing;
}

}  // namespace School
