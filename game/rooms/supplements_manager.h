// SupplementsManager: a picture (UI image, UI text or both) that becomes opaque once its need-flags
// are all set and transparent for good once its remove-flag is set. Views are never rebuilt for
// progress: pictures are made transparent, so the view and its touch targets stay in place.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/state/flag_observers.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SupplementsManager : public engine::Component, public FlagScenery {
 public:
  std::vector<int> needFlagIDs;
  bool appear = false;
  int removeFlagID = 0;
  bool invisible = true;
  // The text colour shown when the text is opaque again.
  engine::Color originalColor = engine::Color::White();

  void Appear() override;
  void Disappear() override;
  void Invisible();
  void CheckInvisible();
  // Refreshes the view directly below the visible one (the stack must hold at least two views).
  // "Uppdate" is kept: the touch handlers and the room steps call it by this name.
  static void UppdateSupplements();
  // Brings every scenery picture of `view` to the look it will have once shown: the start-up
  // hiding of pictures that have not had their first frame yet, the flag checks, the mirrors.
  // Display-only copies are taken of views about to be seen, which may never have been shown.
  static void RefreshForDisplay(engine::GameObject& view);

  template <class V>
  void Fields(V& v) {
    v("needFlagIDs", needFlagIDs);
    v("appear", appear);
    v("removeFlagID", removeFlagID);
    v("invisible", invisible);
    v("originalColor", originalColor);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The room's start-up refreshes views that were never shown (and never woke), so the pictures
  // are looked up on use rather than at Awake.
  engine::Image* Picture() const;
  engine::Text* Label();

  bool colorTaken_ = false;
  bool started_ = false;
};
