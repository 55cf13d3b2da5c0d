#include "game/hints/hint_item_tile.h"

engine::GameObject* HintItem(const HintTileKit& kit, HintAnimations& anims, const Item& itemData, int angle, int i,
                             int offsetX, int offsetY, const std::vector<engine::Ref<engine::GameObject>>& hands,
                             const Animation* animation) {
  return nullptr;
}

engine::GameObject* SetUseItem(const HintTileKit& kit, HintAnimations& anims, engine::GameObject& hintMask,
                               const Item& itemData) {
  return nullptr;
}
