// SortPieces: what a multi-item placement asks of the arrangement puzzle it fills. The puzzles sit
// above the items, so the puzzle side (Sort) implements this and a SortItem finds it on its parent.
#pragma once

namespace engine {
class Image;
}

class SortPieces {
 public:
  virtual ~SortPieces() = default;

  // A piece is lifted and waits for the tap that drops it.
  virtual bool PieceLifted() const = 0;
  // The piece at position n (0: empty); -1, with one log line, when there is no position n.
  virtual int PieceAt(int n) const = 0;
  // The puzzle's own tap on position n: lift, or drop the lifted piece there.
  virtual void ChangeSprite(int n) = 0;
  // Position n now holds `piece`, its picture set but left as transparent as the empty position
  // was; the image to fade in, or null (logged) when the position or its picture is missing.
  virtual engine::Image* PlacePiece(int n, int piece) = 0;
  // `input` rebuilt from the positions and saved as the puzzle's arrangement.
  virtual void SaveArrangement() = 0;
  // The arrangement compared with the answer, as after any swap.
  virtual void CheckArrangement() = 0;
};
