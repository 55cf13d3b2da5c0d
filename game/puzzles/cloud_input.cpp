/*
 * Runs a two-cloud choice as a loop of timed sequences. Showing the view schedules CloudAnim,
 * which grows the clouds and then opens input; a tap closes input again, plays its animation, adds
 * its symbol to the input and runs the check. Continue then schedules the next CloudAnim, or stops
 * once the input equals the answer. The length of the input doubles as the step number, and
 * animEnd_ decides whether a tap counts.
 */
#include "game/puzzles/cloud_input.h"

#include "engine/data/type_registry.h"
#include "engine/time/rect_tweens.h"
#include "game/puzzles/answer_action.h"
#include "game/shared/sound_players.h"

using engine::Ref;
using engine::Vec3;

ESCAPE_REGISTER_COMPONENT(CloudInput);

namespace {

const Vec3 MIRRORED{-1, 1, 1};
const Vec3 UPRIGHT{1, 1, 1};

}  // namespace

void CloudInput::Awake() {
  Answer::Awake();
  cloudSound_ = SoundPlayers::Shared(*this, "cloud");
}

bool CloudInput::UnderRoot(const char* name) const {
  engine::GameObject* object = gameObject();
  return object && object->root()->name == name;
}

void CloudInput::OnEnable() {
  input.clear();
  if (!UnderRoot(HINT_ROOT) && !FlagSet(enableFlagID)) AppearAfter(FIRST_DELAY);
  guide_.Shown(guideImage.Get(), handle());
}

void CloudInput::Start() { ScaleClouds(0); }

void CloudInput::OnDisable() {
  cloudAnim.Kill();
  inputAnim.Kill();
  // A view left within the lead-in must not have its clouds come up while it is hidden.
  appearCall_.Kill();
  // Taps are ignored from here until a later CloudAnim has run to its end.
  animEnd_ = false;
  ScaleClouds(0);
  guide_.Hidden();
}

void CloudInput::ScaleClouds(float to) const {
  for (const auto& cloud : clouds)
    if (engine::GameObject* c = cloud.Get()) c->transform.localScale = {to, to, to};
}

// Killing the earlier call first leaves at most one appearance pending. The callback goes through
// a Ref, so it does nothing once the puzzle is gone.
void CloudInput::AppearAfter(float seconds) {
  appearCall_.Kill();
  Ref<CloudInput> self(this);
  appearCall_ = engine::Tween::DelayedCall(
                    seconds,
                    [self] {
                      if (CloudInput* puzzle = self.Get()) puzzle->CloudAnim();
                    },
                    /*realtime=*/true)
                    .SetLink(handle());
}

// A step indexes sprites from 0; an entry without a picture, or with too few sprites, keeps what
// it shows.
void CloudInput::ShowStep(size_t step) {
  for (size_t i = 0; i < cloudArray.size(); ++i) {
    engine::Image* picture = cloudArray[i].cloudItemImage.Get();
    const std::string list = "cloudArray[" + std::to_string(i) + "].sprites";
    if (!picture || !Has(list.c_str(), cloudArray[i].sprites.size(), static_cast<long long>(step))) continue;
    picture->sprite = cloudArray[i].sprites[step];
  }
}

void CloudInput::CloudAnim() {
  // Each accepted symbol is one character, so after "01" the length is 2 and sprites[2] is shown.
  ShowStep(input.size());
  Ref<CloudInput> self(this);
  cloudAnim = engine::Sequence::Create();
  cloudAnim.AppendCallback([self] {
    if (CloudInput* puzzle = self.Get(); puzzle && !puzzle->UnderRoot(SIDE_MENU_ROOT))
      SoundPlayers::Play(puzzle->cloudSound_);
  });
  // The first cloud present is appended and the other joined, so both grow together even when
  // clouds[0] is empty.
  bool first = true;
  for (size_t i = 0; i < 2; ++i) {
    if (!Has("clouds", clouds.size(), static_cast<long long>(i)) || !clouds[i]) continue;
    engine::Tween grow = engine::RectTweens::Scale(clouds[i]->transform, i == 0 ? MIRRORED : UPRIGHT, APPEAR);
    if (first) cloudAnim.Append(grow);
    else cloudAnim.Join(grow);
    first = false;
  }
  // With no cloud to grow, the interval still holds input closed for the same 0.7 s.
  if (first) cloudAnim.AppendInterval(APPEAR);
  cloudAnim.AppendCallback([self] {
    if (CloudInput* puzzle = self.Get()) puzzle->animEnd_ = true;
  });
  cloudAnim.SetLink(handle());
}

void CloudInput::Input(const std::string& n) {
  if (!animEnd_) return;
  const int chosen = n == "0" ? 0 : n == "1" ? 1 : -1;
  if (chosen < 0) return Report("was given the symbol '" + n + "'; a cloud is chosen with \"0\" or \"1\"");
  if (!Has("clouds", clouds.size(), chosen) || !clouds[size_t(chosen)]) return;
  // Closed before the animation starts, so a second tap during it cannot add another symbol.
  animEnd_ = false;
  engine::RectTransform& tapped = clouds[size_t(chosen)]->transform;
  // Both squeezes scale from this one reading, which keeps the mirroring: -1 goes to -0.9, then to
  // -1.1.
  const Vec3 present = tapped.localScale;
  Ref<CloudInput> self(this);
  inputAnim = engine::Sequence::Create();
  inputAnim.Append(engine::RectTweens::Scale(tapped, present * 0.9f, SQUEEZE))
      .Append(engine::RectTweens::Scale(tapped, present * 1.1f, SQUEEZE))
      .AppendInterval(0.1f);
  bool first = true;
  for (const auto& cloud : clouds) {
    if (!cloud) continue;
    engine::Tween vanish = engine::RectTweens::Scale(cloud->transform, 0.0f, VANISH);
    if (first) inputAnim.Append(vanish);
    else inputAnim.Join(vanish);
    first = false;
  }
  // With a cloud to vanish, the symbol is added 0.2 + 0.2 + 0.1 + 0.7 + 0.6 = 1.8 s after the tap.
  inputAnim.AppendInterval(0.6f).AppendCallback([self, n] {
    CloudInput* puzzle = self.Get();
    if (!puzzle) return;
    puzzle->input += n;
    puzzle->Check();
  });
  inputAnim.SetLink(handle());
}

void CloudInput::Check() {
  AnswerAction* action = AnswerAction::instance.Get();
  if (!action) {
    Answer::Check();
    return;
  }
  Ref<CloudInput> self(this);
  // Set before CheckAnswer is called, so the continuation is in place whenever the check
  // completes.
  action->onComplete = [self] {
    if (CloudInput* puzzle = self.Get()) puzzle->Continue();
  };
  action->CheckAnswer(*this);
}

void CloudInput::Continue() {
  if (input == answer) return;
  if (!Has("cloudArray", cloudArray.size(), 0)) return;
  // The first entry's sprite count is the sequence length. With 3 sprites, a wrong "01" brings
  // step 2 after 0.3 s, while a wrong "010" clears the input and restarts after 0.4 s.
  if (input.size() == cloudArray[0].sprites.size()) {
    input.clear();
    AppearAfter(FIRST_DELAY);
  } else {
    AppearAfter(NEXT_DELAY);
  }
}

// Only appends to the caller's sequence; the parameter hides the member input, and neither the
// player's input nor animEnd_ changes. A negative count leaves the pictures as they are.
void CloudInput::ReadyAnswerAnim(int count, int input, engine::Sequence& answerAnim) {
  Ref<CloudInput> self(this);
  answerAnim.AppendCallback([self, count] {
    if (CloudInput* puzzle = self.Get(); puzzle && count >= 0) puzzle->ShowStep(size_t(count));
  });
  bool first = true;
  for (size_t i = 0; i < 2 && i < clouds.size(); ++i) {
    if (!clouds[i]) continue;
    engine::Tween grow = engine::RectTweens::Scale(clouds[i]->transform, i == 0 ? MIRRORED : UPRIGHT, APPEAR);
    if (first) answerAnim.Append(grow);
    else answerAnim.Join(grow);
    first = false;
  }
  if (!Has("clouds", clouds.size(), input) || !clouds[size_t(input)]) return;
  Ref<engine::GameObject> chosen(clouds[size_t(input)].Get());
  // The squeeze runs beside the demonstration, from the scale the cloud has when it begins.
  answerAnim.AppendInterval(0.3f).AppendCallback([chosen] {
    if (engine::GameObject* c = chosen.Get())
      engine::RectTweens::Scale(c->transform, c->transform.localScale * 0.9f, SQUEEZE);
  });
  answerAnim.AppendInterval(0.2f).AppendCallback([chosen] {
    if (engine::GameObject* c = chosen.Get())
      engine::RectTweens::Scale(c->transform, c->transform.localScale * 1.1f, SQUEEZE);
  });
  answerAnim.AppendInterval(0.3f);
  first = true;
  for (const auto& cloud : clouds) {
    if (!cloud) continue;
    engine::Tween vanish = engine::RectTweens::Scale(cloud->transform, 0.0f, VANISH);
    if (first) answerAnim.Append(vanish);
    else answerAnim.Join(vanish);
    first = false;
  }
  answerAnim.AppendInterval(0.6f);
}
