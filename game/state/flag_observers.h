// What setting a flag asks of components that other parts of the game own. SaveManager finds them
// by these roles on the objects it is given, so a scene without them simply has nothing to update.
#pragma once

// The hint dialog. When the flag whose hints it currently holds becomes set, everything it built for
// that flag is discarded: the hint pictures are destroyed, the hint buttons hidden, the particle
// reference cleared, the hand animations dropped from its list (not stopped) and a shown answer
// guard removed. The next opening then builds the hints of the next flag.
class FlagHintHolder {
 public:
  virtual ~FlagHintHolder() = default;
  virtual int HeldHintFlag() const = 0;
  virtual void DiscardBuiltHints() = 0;
};

// Scenery that follows the flags. The clue camera's photo keeps copies of scenery that run no
// frames of their own, so each flag change brings them up to date by calling both.
class FlagScenery {
 public:
  virtual ~FlagScenery() = default;
  virtual void Appear() = 0;
  virtual void Disappear() = 0;
};
