/*
 * Runs the prologue as one fixed timeline and lets a tap cut it short. OpeningAnim starts the
 * label's pulse and then the prologue, whose last steps fade the overlay and hide the object.
 * SkipOpeningAnim runs a sequence of its own beside those two, and kills both before it hides the
 * object itself. The timeline's functions get no pointer to the component, so they find it through
 * the run's host.
 */
#include "game/stages/beach_house/opening.h"

#include "game/animations/alpha_tween.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::Opening, "BeachHouse.Opening");
ESCAPE_ANIMATION_BUILDER(BeachHouse::Opening, Opening);

namespace BeachHouse {

using namespace timeline;

namespace {

// Null when the run has no host or the host is another kind of component, so callers test the
// result.
Opening* OpeningOf(TimelineRun& run) {
  TimelineHost* host = run.host();
  return host ? dynamic_cast<Opening*>(&host->HostComponent()) : nullptr;
}

// The overlay's group is a field of its own, not an entry of a list.
void FadeOverlay(TimelineRun& run, engine::Sequence* building) {
  Opening* opening = OpeningOf(run);
  engine::CanvasGroup* group = opening ? opening->canvasGroup.Get() : nullptr;
  // Both branches add the same 0.8 s to the sequence being built, so the opening is hidden at the
  // same moment with or without an overlay.
  if (group) building->Append(alpha_tween::To(*group, 0, Opening::OVERLAY_FADE));
  else building->AppendInterval(Opening::OVERLAY_FADE);
}

void HideOpening(TimelineRun& run, engine::Sequence*) {
  if (Opening* opening = OpeningOf(run)) opening->gameObject()->SetActive(false);
}

// The steps add up to Opening::END, which is written out separately: 13.0 s up to the overlay and
// 0.8 s for its fade. A changed duration moves every later step and the end with it.
const Timeline PROLOGUE = {.name = "OpeningAnim",
                           .steps = {Wait(1.5f),
                                     Se(0),
                                     FadeIn(Img(0), 1),
                                     Wait(0.5f),
                                     Se(1),
                                     FadeIn(Img(1), 0.8f),
                                     Wait(0.5f),
                                     Se(2),
                                     FadeIn(Img(2), 1),
                                     Wait(0.5f),
                                     Se(3),
                                     FadeOut(Img(2), 1),
                                     With(FadeOut(Img(3), 1)),
                                     Wait(0.5f),
                                     Se(4),
                                     Wait(2),
                                     FadeOut(Img(0), 1),
                                     With(FadeOut(Img(1), 1)),
                                     Se(5),
                                     FadeIn(Img(4), 0.1f),
                                     Wait(0.2f),
                                     MoveBy(Tr(0), 0, 20, 0.2f),
                                     MoveBy(Tr(0), 0, -20, 0.2f),
                                     Wait(1),
                                     FadeOut(Img(4), 0.6f),
                                     Se(6),
                                     Wait(0.4f),
                                     Build(FadeOverlay, "the overlay fades out"),
                                     Do(HideOpening, "the opening hidden")},
                           .completes = false};

}  // namespace

Opening::~Opening() = default;

void Opening::OpeningAnim() {
  if (!canvasGroup) ReportOnce("OpeningAnim: canvasGroup is missing; the overlay does not fade");
  if (!skipButton) ReportOnce("OpeningAnim: skipButton is missing; no label pulses");
  // A lint run only reports the entries that the lists lack; it starts no sequence.
  if (Linting()) {
    for (const std::string& missing : timeline::MissingEntries(PROLOGUE, HostLists()))
      ReportOnce("OpeningAnim: " + missing);
    return;
  }
  SkipButtonAnim();
  // Held in a member because the prologue plays on long after this function has returned.
  prologue_ = std::make_shared<TimelineRun>(*this, PROLOGUE);
  opAnim = engine::Sequence::Create();
  opAnim.SetLink(gameObject()->handle());
  prologue_->Compose(opAnim);
}

void Opening::SkipButtonAnim() {
  engine::Text* label = skipButton.Get();
  if (!label) return;
  skipButtonAnim = engine::Sequence::Create();
  // Yoyo plays every second pass backwards, so the label fades back in; a restart would make it
  // jump to full.
  skipButtonAnim.Append(alpha_tween::To(*label, 0, SKIP_LABEL_PULSE))
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetLink(gameObject()->handle());
}

void Opening::SkipOpeningAnim() {
  engine::Sequence skip = engine::Sequence::Create();
  skip.SetLink(gameObject()->handle());
  if (engine::CanvasGroup* group = canvasGroup.Get()) skip.Append(alpha_tween::To(*group, 0, OVERLAY_FADE));
  else skip.AppendInterval(OVERLAY_FADE);
  // The callback runs 0.8 s later, when the opening may be gone, so it holds a Ref and tests it
  // instead of capturing this.
  engine::Ref<Opening> self(this);
  skip.AppendCallback([self] {
    Opening* opening = self.Get();
    if (!opening) return;
    // The prologue has been running under the fade until now. After a tap at 4.0 s the sound at
    // 4.3 s is still heard, and the kill at 4.8 s stops everything from 5.8 s on.
    opening->opAnim.Kill();
    opening->skipButtonAnim.Kill();
    opening->gameObject()->SetActive(false);
  });
}

}  // namespace BeachHouse
