// PickupObj: an item lying around that is simply picked up: the flag is set, the close-up shows the
// item and it goes into the box. No log, no move, no input blocking.
#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "game/shared/item.h"

class PickupObj : public engine::Component, public engine::SingleInstance<PickupObj> {
 public:
  static constexpr const char* GET_ITEM_SOUND_TAG = "GetItemSound";

  int enableFlagID = 0;
  engine::Ref<engine::AudioSource> getItemSound;
  Item::Name itemName = Item::Name::None;
  std::shared_ptr<Item> item;

  void OnClickObj();

  template <class V>
  void Fields(V& v) {
    v("enableFlagID", enableFlagID);
    v("itemName", itemName);
    v.Method("OnClickObj", &PickupObj::OnClickObj);
  }

 protected:
  void Awake() override { ClaimInstance(this); }
  void Start() override;
};
