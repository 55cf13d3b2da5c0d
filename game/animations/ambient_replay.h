// What a touch target needs of the ambient loop on its parent object: a way to start it again once
// the effect of an item use is applied, so that a loop gated by the new flag starts at once. The
// ambient animation component implements it.
#pragma once

class AmbientReplay {
 public:
  virtual ~AmbientReplay() = default;
  virtual void Play() = 0;
};
