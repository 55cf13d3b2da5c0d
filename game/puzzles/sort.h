// Sort: pieces that swap places. A first tap lifts the piece of a position (an empty position is
// not lifted); the second tap, on any position, drops it there and the two positions exchange
// their pieces, after which the arrangement is saved under the object's name and checked at once.
// Leaving the view drops a lifted piece back where it came from.
//
// `nows` is authored: the starting arrangement, 0 an empty position, k piece k; position i shows
// piece k with picture k - 1 of spriteArray[i]. (`x`, `y`) is where a lifted piece is shown, in the
// puzzle object's own space; a dropped piece returns to where it was authored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/items/sort_pieces.h"
#include "game/puzzles/answer.h"
#include "game/shared/sprite_array.h"

class Sort : public Answer, public SortPieces {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> nows;
  std::vector<SpriteArray> spriteArray;
  float x = 0;
  float y = 0;
  float duration = 0.2f;
  bool firstTouch = true;

  // Room start-up: the saved arrangement, when there is a sound one, then every position's picture.
  void LoadSortInput();
  void ChangeSprite(int n) override;
  void SaveInput(const std::string& input);
  bool busy() const { return !animEnd_; }
  int lifted() const { return firstTouch ? -1 : position_; }
  // The side a SortItem on a child fills empty positions through.
  bool PieceLifted() const override { return !firstTouch; }
  int PieceAt(int n) const override;
  engine::Image* PlacePiece(int n, int piece) override;
  void SaveArrangement() override;
  void CheckArrangement() override;
  // The save key of the arrangement: the object's name.
  const std::string& SaveKey() const;

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("images", images);
    v("nows", nows);
    v("spriteArray", spriteArray);
    v("x", x);
    v("y", y);
    v("duration", duration);
    v.Method("ChangeSprite", &Sort::ChangeSprite);
  }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Lift(int n);
  void Drop(int n);
  void ShowPiece(size_t n, int piece);
  void RememberRestPositions();
  void PutBack(size_t n);

  int temp1_ = 0;
  int temp2_ = 0;
  int position_ = 0;
  engine::Ref<engine::AudioSource> clickSound_;
  bool animEnd_ = true;
  engine::Tween lift_;
  std::vector<engine::Vec3> rest_;
};
