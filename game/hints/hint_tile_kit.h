// HintTileKit: what the hint demonstrations take from the hint dialog: the templates tiles are
// built from, the tile shape, the container of the opened tiles, the buttons a tile lies over and
// the two size references. The dialog fills one from its own fields for each call, so a
// demonstration never reaches into the dialog itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

struct HintTileKit {
  engine::Ref<engine::GameObject> imageTemplate;         // a plain UI image
  engine::Ref<engine::GameObject> roundedImageTemplate;  // a UI image with rounded corners
  engine::Ref<engine::GameObject> patternAnswerHand;     // the hand that draws a pattern lock's answer
  std::shared_ptr<engine::Sprite> hintMaskSprite;        // the shape of a tile
  engine::Ref<engine::GameObject> hintImage;             // the container of the opened tiles
  std::vector<engine::Ref<engine::GameObject>> hintButtons;
  engine::Ref<engine::GameObject> back1;       // a full room view: its width is a view's width
  engine::Ref<engine::GameObject> itemInputs;  // the item close-up's input area: the item size reference
};
