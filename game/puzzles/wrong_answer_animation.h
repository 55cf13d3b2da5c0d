// WrongAnswerAnimation: the feedback a cloud sequence plays when a complete input is wrong. The
// check prepares the sounds before every play (so the mute state follows the setting of that
// moment), starts Play and sets onComplete, which the animation calls once at its end.
#pragma once

#include <functional>

#include "game/puzzles/answer_animation.h"

class WrongAnswerAnimation : public engine::Component, public AnswerAnimationLists, public TimelineHost {
 public:
  using OnCompleteDelegate = std::function<void()>;

  OnCompleteDelegate onComplete;

  void ReadySE() { AnswerAnimationLists::ReadySE(*this); }
  // Plays the member's timeline; the base says it has no animation and completes on the next tween
  // pass.
  virtual void Play();
  // The entries `timeline` addresses that this component lacks, for the linter.
  std::vector<std::string> MissingEntries(const timeline::Timeline& timeline) const;

  engine::Component& HostComponent() override { return *this; }
  timeline::Lists HostLists() const override { return Lists(); }
  void CompleteTimeline() override { Complete(); }

  template <class V>
  void Fields(V& v) {
    VisitLists(v);
  }

 protected:
  void Complete();
  // Complete on the next tween pass: onComplete is set only after Play returns.
  void CompleteSoon();
};
