/*
 * Builds two parts of a hint from clones of the kit's templates: a masked tile that shows an item
 * over a hint button, and a small badge in a tile's corner that shows the item to use. HintItem
 * nests the item, the optional animation and the hands under the tile, so that one mask and one
 * parent hold them together. Both functions check the references they need before the first clone,
 * so a refusal leaves nothing half built in the scene. The pulses go into the caller's
 * HintAnimations: hands are added to a list, the badge fills a single slot.
 */
#include "game/hints/hint_item_tile.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rounded_image.h"
#include "game/animations/animation.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* CLONE_SUFFIX = "(Clone)";

// Strips one suffix at most: "hand(Clone)(Clone)" becomes "hand(Clone)".
std::string WithoutCloneSuffix(std::string name) {
  const std::string suffix = CLONE_SUFFIX;
  // The length is tested first because the unsigned subtraction would wrap around for a name
  // shorter than the suffix.
  if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.erase(name.size() - suffix.size());
  return name;
}

// A point-anchored rectangle of `size` whose centre is at `position` in its parent's space.
void PlaceCentred(engine::RectTransform& rt, Vec3 position, Vec2 size) {
  rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = size;
  rt.SetLocalPosition(position);
}

// Switches the copy on, so a template kept inactive still gives a visible object. The result is
// null when the parent is in no scene; HintItem and SetUseItem test for that beforehand and use
// the result unchecked.
GameObject* CloneInto(const GameObject& original, GameObject& parent, const char* name) {
  engine::Scene* scene = parent.scene();
  if (!scene) return nullptr;
  GameObject* copy = scene->Clone(original, &parent);
  copy->name = name;
  copy->SetActive(true);
  return copy;
}

void SetSprite(GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
  if (auto* image = object.GetComponent<engine::Image>()) image->sprite = std::move(sprite);
}

// An unset reference counts as width 0, which HintItem takes as "no ratio known".
float WidthOf(const engine::Ref<GameObject>& object) { return object ? object->transform.RectSize().x : 0; }

}  // namespace

GameObject* HintItem(const HintTileKit& kit, HintAnimations& anims, const Item& itemData, int angle, int i, int offsetX,
                     int offsetY, const std::vector<engine::Ref<GameObject>>& hands, const Animation* animation) {
  GameObject* container = kit.hintImage.Get();
  GameObject* imageTemplate = kit.imageTemplate.Get();
  // An index outside the list and an unset entry both end as null, so the single test below covers
  // them.
  GameObject* button = i >= 0 && static_cast<size_t>(i) < kit.hintButtons.size() ? kit.hintButtons[i].Get() : nullptr;
  if (!container || !container->scene() || !imageTemplate || !button) {
    engine::Log::Error("HintImage.HintItem: no item tile for hint " + std::to_string(i) + " of " +
                       Item::NameOf(itemData.name) + ": " +
                       (!container            ? "hintImage is not set"
                        : !container->scene() ? "hintImage is not in a scene"
                        : !imageTemplate      ? "imageTemplate is not set"
                                              : "there is no hint button " + std::to_string(i)));
    return nullptr;
  }
  const Vec2 buttonSize = button->transform.RectSize();

  GameObject* tile = CloneInto(*imageTemplate, *container, HintTiles::ITEM_TILE);
  PlaceCentred(tile->transform, {}, buttonSize);
  // The position is handed over in world space because the tile hangs under the container, not
  // under the button.
  tile->transform.SetPosition(button->transform.position());
  SetSprite(*tile, kit.hintMaskSprite);
  if (!tile->GetComponent<engine::Mask>()) tile->AddComponent<engine::Mask>();

  GameObject* item = CloneInto(*imageTemplate, *tile, HintTiles::ITEM);
  // The item is a square as high as the button: on a 300 by 120 button it is 120 by 120, in the
  // middle of the tile.
  PlaceCentred(item->transform, {}, {buttonSize.y, buttonSize.y});
  SetSprite(*item, itemData.sprite);

  if (animation && animation->gameObject()) {
    GameObject* anim = CloneInto(*animation->gameObject(), *tile, HintTiles::ANIM);
    PlaceCentred(anim->transform, {}, {buttonSize.y, buttonSize.y});
  }

  // Hands are authored over the item close-up and sized for a full view; the tile shows both smaller.
  const float inputsWidth = WidthOf(kit.itemInputs), viewWidth = WidthOf(kit.back1);
  // With an item 120 wide and itemInputs 600 wide, placeRatio is 0.2 and a hand at (100, 50) moves
  // to (20, 10). With a button 300 wide and a view 1200 wide, sizeRatio is 0.25 and a hand 80 wide
  // becomes 20. A width of 0 gives ratio 1 instead of a division by zero.
  const float placeRatio = inputsWidth > 0 ? item->transform.RectSize().x / inputsWidth : 1;
  const float sizeRatio = viewWidth > 0 ? buttonSize.x / viewWidth : 1;
  for (const auto& handTemplate : hands) {
    if (!handTemplate) continue;
    GameObject* hand = CloneInto(*handTemplate, *tile, "");
    hand->name = WithoutCloneSuffix(handTemplate->name);
    engine::RectTransform& rt = hand->transform;
    rt.SetLocalPosition(rt.localPosition() * placeRatio);
    rt.sizeDelta = rt.sizeDelta * sizeRatio;
    anims.handAnims.push_back(HintAnimations::MakeHandPulse(*hand, *tile));
  }

  if (angle != 0) {
    // Angles count from 1: with three entries, angle 2 reads angles[1], while 4 or -1 is logged
    // and keeps the sprite set above. The offsets apply only together with a valid alternative
    // picture.
    if (angle < 0 || static_cast<size_t>(angle) > itemData.angles.size()) {
      engine::Log::Error("HintImage.HintItem: " + Item::NameOf(itemData.name) + " has no alternative picture " +
                         std::to_string(angle) + " (it has " + std::to_string(itemData.angles.size()) +
                         "); the item's own picture is shown");
    } else {
      SetSprite(*item, itemData.angles[static_cast<size_t>(angle) - 1].angle);
      item->transform.SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
    }
  }
  return tile;
}

GameObject* SetUseItem(const HintTileKit& kit, HintAnimations& anims, GameObject& hintMask, const Item& itemData) {
  GameObject* rounded = kit.roundedImageTemplate.Get();
  GameObject* plain = kit.imageTemplate.Get();
  if (!rounded || !plain || !hintMask.scene()) {
    engine::Log::Error("HintImage.SetUseItem: no badge for " + Item::NameOf(itemData.name) + " on " + hintMask.Path() +
                       ": " +
                       (!rounded ? "roundedImageTemplate is not set"
                        : !plain ? "imageTemplate is not set"
                                 : "the tile is not in a scene"));
    return nullptr;
  }
  const float w = hintMask.transform.RectSize().x;
  // A tile 300 wide gets a badge of side 60.
  const float side = w * HintTiles::BADGE_SHARE;

  GameObject* badge = CloneInto(*rounded, hintMask, HintTiles::USE_ITEM);
  engine::RectTransform& rt = badge->transform;
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {side, side};
  // The anchor is the tile's top-left corner and the pivot the badge's centre, so half a side is
  // added to the inset: side 60 puts the centre at (35, -35), leaving 5 units free to the left and
  // above.
  rt.anchoredPosition = {side * 0.5f + HintTiles::BADGE_INSET, -(side * 0.5f) - HintTiles::BADGE_INSET};
  if (auto* image = badge->GetComponent<engine::Image>()) image->color = {0.35f, 0.35f, 0.35f, 1};
  // Done before the badge is cloned, so the face starts out with the same corners.
  if (auto* corners = badge->GetComponent<engine::RoundedImage>())
    corners->SetCorners(HintTiles::BADGE_RADIUS, HintTiles::BADGE_SEGMENTS);

  // A copy of the grey badge, slightly smaller, makes the white face inside a thin grey frame.
  GameObject* face = CloneInto(*badge, *badge, HintTiles::ITEM_BACK);
  face->transform.Stretch();
  // On a badge of side 60 the face measures 55.8, which leaves about 2.1 units of grey on each
  // side.
  face->transform.localScale = {HintTiles::BADGE_FACE_SCALE, HintTiles::BADGE_FACE_SCALE, HintTiles::BADGE_FACE_SCALE};
  if (auto* image = face->GetComponent<engine::Image>()) image->color = engine::Color::White();

  // The picture hangs under the badge, not under the face, so the face's scale does not shrink it.
  GameObject* picture = CloneInto(*plain, *badge, "");
  picture->name = WithoutCloneSuffix(picture->name);
  picture->transform.Stretch();
  SetSprite(*picture, itemData.sprite);

  anims.useItemHintAnim = HintAnimations::MakeUseItemBadgePulse(*badge, hintMask);
  return badge;
}
