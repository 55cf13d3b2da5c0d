/*
 * Translates piece and state numbers into sprites for the picture at the same list position. A
 * number outside its sprite list yields a null sprite, and a missing picture is passed over.
 */
#include "game/puzzles/picture_mirror.h"

#include "engine/core/problem.h"

void PictureMirror::ReportMissing(const char* field) {
  // One flag serves all fields, so only the first missing reference is named.
  if (reported_) return;
  reported_ = true;
  engine::ReportProblem(*this, std::string("no ") + field + " puzzle is set");
}

std::shared_ptr<engine::Sprite> PictureMirror::PictureAt(size_t i, int index) const {
  if (i >= spriteArray.size() || index < 0 || size_t(index) >= spriteArray[i].sprites.size()) return nullptr;
  return spriteArray[i].sprites[index];
}

void PictureMirror::ShowPiece(size_t i, int piece) {
  engine::Image* image = i < images.size() ? images[i].Get() : nullptr;
  if (!image) return;
  if (piece != 0) {
    image->sprite = PictureAt(i, piece - 1);
    image->color = engine::Color::White();
  } else {
    image->sprite = nullptr;
    image->color = {1, 1, 1, 0};
  }
}

void PictureMirror::ShowState(size_t i, int state) {
  if (engine::Image* image = i < images.size() ? images[i].Get() : nullptr) image->sprite = PictureAt(i, state);
}
