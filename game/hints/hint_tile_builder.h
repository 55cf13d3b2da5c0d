// HintTileBuilder: the picture tile of a hint. The template (a room view or a part of one) is
// cloned into a masked tile over the hint's button and scaled into it; the copy keeps the scenery
// of the moment, makes no sound, takes no taps but the tile's own, shows the door and the pictures
// the hint names, and pulses its hand markers.
#pragma once

#include "engine/core/game_object.h"
#include "game/hints/hint_records.h"

class HintImage;

class HintTileBuilder {
 public:
  // The tile "HintMask" (or "HINT_ITEM" for a picture from outside the room views) in the
  // dialog's container, with the prepared copy as `target`, still hidden. Null, with one log
  // line, when the dialog lacks what a tile is made of.
  static engine::GameObject* PictureTile(HintImage& dialog, const HintDetail& d, engine::GameObject& button,
                                         engine::GameObject*& target);
  // A tap anywhere on the tile reaches `target` (nothing inside it takes taps any more) and opens
  // the enlarged view of hint i.
  static void AddTapHandler(HintImage& dialog, engine::GameObject& tile, engine::GameObject& target, int i);
  // Whether `picture` lies among the room views (the holder of the walls that `back1` is on).
  static bool InRoomViews(const engine::GameObject& picture, const engine::GameObject* back1);

 private:
  static void PrepareCopy(HintImage& dialog, const HintDetail& d, engine::GameObject& target);
  static void AddNameLabel(HintImage& dialog, engine::GameObject& tile, engine::GameObject& target);
};
