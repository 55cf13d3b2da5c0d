/*
 * Picks a sprite by a puzzle element's number; a missing list or an index out of range gives an
 * empty sprite.
 */
#include "game/rooms/mirror_pictures.h"

namespace {

std::shared_ptr<engine::Sprite> PictureAt(const SpriteArray* pictures, int index) {
  if (!pictures || index < 0 || size_t(index) >= pictures->sprites.size()) return nullptr;
  return pictures->sprites[index];
}

}  // namespace

void MirrorPictures::ShowPiece(engine::Image& image, const SpriteArray* pictures, int piece) {
  if (piece != 0) {
    // Piece 3 takes index 2; a number past the list leaves no sprite but an opaque white colour.
    image.sprite = PictureAt(pictures, piece - 1);
    image.color = engine::Color::White();
  } else {
    image.sprite = nullptr;
    image.color = {1, 1, 1, 0};
  }
}

void MirrorPictures::ShowState(engine::Image& image, const SpriteArray* pictures, int state) {
  image.sprite = PictureAt(pictures, state);
}
