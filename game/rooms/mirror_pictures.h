// How the scenery mirrors put a puzzle element's state on a picture.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/items/sprite_array.h"

struct MirrorPictures {
  // A piece number: 0 is an empty place (no picture, transparent), k shows picture k - 1 opaque.
  static void ShowPiece(engine::Image& image, const SpriteArray* pictures, int piece);
  // A state number: picture `state`, the colour left as it is.
  static void ShowState(engine::Image& image, const SpriteArray* pictures, int state);
  // Entry i of a mirror's picture lists (null past the end).
  static const SpriteArray* PicturesAt(const std::vector<SpriteArray>& spriteArray, size_t i) {
    return i < spriteArray.size() ? &spriteArray[i] : nullptr;
  }
};
