// PictureMirror: the common part of the mirrors that copy a puzzle's element states onto other
// pictures (the same dials or pieces seen from further away). They follow their puzzle every frame,
// also while the puzzle itself is not shown.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/shared/sprite_array.h"

class PictureMirror : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<SpriteArray> spriteArray;

  virtual void ChangeSprites() = 0;

 protected:
  template <class V>
  void PictureFields(V& v) {
    v("images", images);
    v("spriteArray", spriteArray);
  }

  void Update() override { ChangeSprites(); }

  // A piece number on picture i: 0 is an empty place (no picture, transparent), k shows picture
  // k - 1 of list i, opaque.
  void ShowPiece(size_t i, int piece);
  // A state number on picture i: picture `state` of list i, the colour left as it is.
  void ShowState(size_t i, int state);

  // Names the mirror and the puzzle reference it lacks, once per mirror.
  void ReportMissing(const char* field);

  bool reported_ = false;

 private:
  std::shared_ptr<engine::Sprite> PictureAt(size_t i, int index) const;
};
