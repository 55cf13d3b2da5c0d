// The item tile and the use-item badge of a hint. An item tile shows an item in place of a room
// picture: the item (or one of its alternative views), an optional ambient animation and the hand
// markers, inside a masked tile over hint button i. The badge is a small rounded grey frame with a
// white face in the tile's top-left corner, showing the item to use.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/hints/hint_animations.h"
#include "game/hints/hint_tile_kit.h"
#include "game/shared/item.h"

class Animation;

namespace HintTiles {

inline constexpr const char* ITEM_TILE = "HINT_ITEM";
inline constexpr const char* ITEM = "ITEM";
inline constexpr const char* ANIM = "ANIM";
inline constexpr const char* USE_ITEM = "USE_ITEM";
inline constexpr const char* ITEM_BACK = "ITEM_BACK";
inline constexpr float BADGE_SHARE = 0.2f;  // of the tile's width
inline constexpr float BADGE_INSET = 5;
inline constexpr float BADGE_FACE_SCALE = 0.93f;
inline constexpr float BADGE_RADIUS = 10;
inline constexpr int BADGE_SEGMENTS = 20;

}  // namespace HintTiles

// Builds the item tile for hint button `i` in `kit.hintImage` and returns it (null, with one log
// line, when the kit lacks what the tile needs). Its first child, "ITEM", is the tile's target.
// `angle` 0 shows the item's own picture; n shows the picture of `angles[n - 1]`, moved to
// (offsetX, offsetY). Each hand pulse is appended to `anims.handAnims`.
engine::GameObject* HintItem(const HintTileKit& kit, HintAnimations& anims, const Item& itemData, int angle, int i,
                             int offsetX, int offsetY, const std::vector<engine::Ref<engine::GameObject>>& hands,
                             const Animation* animation);

// Adds the badge "USE_ITEM" showing `itemData` to the tile `hintMask`; its pulse becomes
// `anims.useItemHintAnim`. Returns the badge (null, with one log line, without the templates).
engine::GameObject* SetUseItem(const HintTileKit& kit, HintAnimations& anims, engine::GameObject& hintMask,
                               const Item& itemData);
