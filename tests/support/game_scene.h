// A small game scene for item, touch and animation tests, built the way a loaded scene is: the trees
// are made first, with their references, then placed in a scene together so every Awake runs in
// document order before any Start.
//
//   SE (players "correct", "getItem", "room", "setItem", "useItem", "cloud", "selectItem", "sideMenu"),
//   _SE, Managers (SaveManager, GameManager, ItemListEntity, ItemGenerator, Obstruct, Room),
//   CanvasGame: Rooms (walls 1-4; wall 2 holds the views 2, 2a, 2ab, 2b), ItemBox (viewport,
//   content, the slot template), ItemDialog (Panel/Background/CloseButton, ItemImage, Touches,
//   Inputs, AnimImages), ObstructPanel on top.
//
// The test adds touch targets and catalogue entries before Launch; Relaunch ends the process
// state (memory, scene) and starts again from the save file on disk with the same authoring.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/render/sprite.h"
#include "engine/time/frame_loop.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/mask.h"
#include "game/items/item_box.h"
#include "game/items/item_dialog.h"
#include "game/items/item_drag.h"
#include "game/items/item_generator.h"
#include "game/items/item_list_entity.h"
#include "game/items/slot_strip.h"
#include "game/rooms/fade_manager.h"
#include "game/rooms/obstruct.h"
#include "game/rooms/room.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"
#include "game/touch/touch_manager.h"

namespace gametest {

using engine::GameObject;
using engine::Vec2;

inline const char* const PLAYER_NAMES[] = {"correct", "getItem", "room",       "setItem",
                                           "useItem", "cloud",   "selectItem", "sideMenu"};

// A silent clip of an exact length: isPlaying() is true for that long.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
  return engine::AudioClip::FromFrames(name,
                                       std::vector<int16_t>(size_t(seconds * engine::AudioClip::FREQUENCY) * 2, 0));
}

inline GameObject* Add(GameObject* parent, const std::string& name, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
  GameObject* o = parent->AddChild(std::make_unique<GameObject>(name));
  o->transform.anchoredPosition = pos;
  o->transform.sizeDelta = size;
  return o;
}

inline std::shared_ptr<engine::Sprite> ItemSprite(Item::Name name) {
  std::string error;
  auto sprite = engine::Sprite::LoadAsset("art/items/" + Item::NameOf(name) + ".svg", error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

class GameScene {
 public:
  GameScene() {
    se = Root("SE");
    for (const char* name : PLAYER_NAMES) {
      auto* player = Add(se, name)->AddComponent<engine::AudioSource>();
      player->playOnAwake = false;
      player->clip = Clip(name, 0.5);
    }
    Root("_SE");

    managers = Root("Managers");
    save = managers->AddComponent<SaveManager>();
    game = managers->AddComponent<GameManager>();
    catalogue = managers->AddComponent<ItemListEntity>();
    generator = managers->AddComponent<ItemGenerator>();
    generator->itemListEntity = catalogue;
    catalogue->itemList.push_back(Item{});  // the None entry, by convention

    canvas = Root("CanvasGame");
    canvas->AddComponent<engine::Canvas>();
    GameObject* roomsHolder = Add(canvas, "Rooms", {0, 285}, {1080, 1350});
    room = managers->AddComponent<Room>();
    for (int w = 0; w < 4; ++w) {
      walls[w] = Add(roomsHolder, "Wall" + std::to_string(w + 1), {0, 0}, {1080, 1350});
      walls[w]->SetActive(w == 0);
      room->rooms.push_back(walls[w]);
      AddView(w, std::to_string(w + 1));
    }
    for (const char* name : {"2a", "2ab", "2b"}) AddView(1, name)->SetActive(false);

    BuildItemBox();
    BuildItemDialog();

    panel = Add(canvas, "ObstructPanel", {0, 0}, {1080, 1920});
    panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    panel->SetActive(false);
    obstruct = managers->AddComponent<Obstruct>();
    obstruct->obstructPanel = panel;
  }

  GameObject* View(const std::string& name) const { return views.at(name); }
  // The trees as authored, before Launch (what the linter reads).
  std::vector<GameObject*> Roots() const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) out.push_back(root.get());
    return out;
  }

  // A touch target in a view: a hit-area image, the TouchManager, a button bound to OnClickObj.
  TouchManager* AddTarget(const std::string& view, const std::string& name, Vec2 pos = {0, 0}, Vec2 size = {200, 200}) {
    return AddTarget(View(view), name, pos, size);
  }
  TouchManager* AddTarget(GameObject* parent, const std::string& name, Vec2 pos = {0, 0}, Vec2 size = {200, 200}) {
    GameObject* o = Add(parent, name, pos, size);
    o->AddComponent<engine::Image>();
    auto* target = o->AddComponent<TouchManager>();
    auto* button = o->AddComponent<engine::Button>();
    button->transition = engine::Button::Transition::None;
    button->onClick.AddListener([ref = engine::Ref<TouchManager>(target)] {
      if (ref) ref->OnClickObj();
    });
    return target;
  }

  // A catalogue entry with the item's own picture; `touch` is its touch group in the close-up.
  void AddItem(Item::Name name, GameObject* touch = nullptr) {
    catalogue->itemList.push_back(Item(name, ItemSprite(name), touch, {}));
  }
  // A touch group of an item in the close-up (hidden at rest), under the dialog's Touches.
  GameObject* AddItemTouch(const std::string& name) {
    GameObject* group = Add(dialogTouches, name, {0, 0}, {800, 800});
    group->SetActive(false);
    return group;
  }

  // Places every tree in a new active scene; the trees wake together, in document order.
  std::unique_ptr<engine::Scene> Launch() {
    auto scene = std::make_unique<engine::Scene>("Stage", 1);
    engine::Scene::SetActive(scene.get());
    scene->AdoptAll(std::move(roots_));
    return scene;
  }

  GameObject* se = nullptr;
  GameObject* managers = nullptr;
  GameObject* canvas = nullptr;
  GameObject* walls[4] = {};
  std::map<std::string, GameObject*> views;
  GameObject* viewport = nullptr;
  GameObject* content = nullptr;
  GameObject* slotTemplate = nullptr;
  GameObject* dialogPanel = nullptr;
  GameObject* closeButton = nullptr;
  GameObject* dialogImage = nullptr;
  GameObject* dialogTouches = nullptr;
  GameObject* itemInputs = nullptr;
  GameObject* panel = nullptr;
  SaveManager* save = nullptr;
  GameManager* game = nullptr;
  ItemListEntity* catalogue = nullptr;
  ItemGenerator* generator = nullptr;
  Obstruct* obstruct = nullptr;
  Room* room = nullptr;
  ItemBox* box = nullptr;
  ItemDialog* dialog = nullptr;

 private:
  GameObject* Root(const std::string& name) {
    roots_.push_back(std::make_unique<GameObject>(name));
    return roots_.back().get();
  }

  GameObject* AddView(int wall, const std::string& name) {
    GameObject* view = Add(walls[wall], name, {0, 0}, {1080, 1350});
    view->AddComponent<engine::Image>()->color = {0.9f, 0.85f, 0.7f, 1};
    views[name] = view;
    return view;
  }

  void BuildItemBox() {
    GameObject* strip = Add(canvas, "ItemBox", {0, -810}, {1080, 240});
    viewport = Add(strip, "Viewport", {0, 0}, {1080, 240});
    viewport->AddComponent<engine::Mask>();
    viewport->AddComponent<engine::Image>()->color = {0.3f, 0.2f, 0.15f, 1};
    content = Add(viewport, "Content", {0, 0}, {1080, 240});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childControlWidth = false;
    row->spacing = 10;

    slotTemplate = Add(strip, "Slot", {0, 0}, {200, 200});
    slotTemplate->AddComponent<engine::Image>();
    slotTemplate->AddComponent<engine::Button>()->transition = engine::Button::Transition::None;
    auto* slot = slotTemplate->AddComponent<Slot>();
    GameObject* picture = Add(slotTemplate, "Picture", {0, 0}, {180, 180});
    slot->image = picture->AddComponent<engine::Image>();
    picture->GetComponent<engine::Image>()->raycastTarget = false;
    slot->cover = Add(slotTemplate, "Cover", {0, 0}, {200, 200});
    slot->cover->AddComponent<engine::Image>()->color = {0, 0, 0, 0.4f};
    slot->cover->GetComponent<engine::Image>()->raycastTarget = false;
    slotTemplate->SetActive(false);

    box = strip->AddComponent<ItemBox>();
    box->content = content;
    box->slotTemplate = slotTemplate;
  }

  void BuildItemDialog() {
    GameObject* holder = Add(canvas, "ItemDialog", {0, 0}, {1080, 1920});
    dialog = holder->AddComponent<ItemDialog>();
    dialogPanel = Add(holder, "Panel", {0, 0}, {1080, 1920});
    dialogPanel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    GameObject* background = Add(dialogPanel, "Background", {0, 100}, {900, 1100});
    background->AddComponent<engine::Image>()->color = {1, 0.97f, 0.9f, 1};
    dialogImage = Add(background, "ItemImage", {0, 0}, {800, 800});
    dialogImage->AddComponent<engine::Image>()->raycastTarget = false;
    dialogTouches = Add(background, "Touches", {0, 0}, {800, 800});
    itemInputs = Add(background, "Inputs", {0, 0}, {800, 800});
    GameObject* animImages = Add(background, "AnimImages", {0, 0}, {800, 800});
    closeButton = Add(background, "CloseButton", {380, 480}, {120, 120});
    closeButton->AddComponent<engine::Image>()->color = {0.4f, 0.3f, 0.25f, 1};
    closeButton->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<ItemDialog>(dialog)] {
      if (ref) ref->CloseDialog();
    });
    dialogPanel->SetActive(false);
    dialog->itemDialog = dialogPanel;
    dialog->itemDialogObj = dialogImage;
    dialog->itemDialogTouches = dialogTouches;
    dialog->itemInputs = itemInputs;
    dialog->itemDialogAnimImages = animImages;
    dialog->closeButton = closeButton;
  }

  std::vector<std::unique_ptr<GameObject>> roots_;
};

// A fresh process per test: its own data directory, fixed clock, empty schedulers, no instances.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/escape-items-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    engine::Storage::SetDataDir(dir_);
    ResetProcess();
    loop_.SetHooks({.audio = [](float dt) { engine::Audio::Advance(dt); }});
  }
  void TearDown() override {
    EndScene();
    ResetProcess();
    engine::Storage::SetDataDir("");
    std::filesystem::remove_all(dir_);
  }

  // Authoring runs again on every relaunch, so a test describes its scene once.
  void Author(std::function<void(GameScene&)> author) { author_ = std::move(author); }

  void Launch() {
    built_ = std::make_unique<GameScene>();
    if (author_) author_(*built_);
    scene_ = built_->Launch();
    events_ = std::make_unique<engine::EventSystem>(scene_.get());
    Frame();  // the first frame: every Start
  }

  // The process ends (memory, scene, statics) and starts again from the disk.
  void Relaunch() {
    EndScene();
    ResetProcess();
    Launch();
  }

  void Frame() {
    loop_.Step(1.0 / 60);
    engine::LayoutSystem::Run(*scene_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Whole frames until `seconds` of game time have passed since now.
  void Seconds(double seconds) {
    const double until = engine::Time::time + seconds - 1e-6;
    while (engine::Time::time < until) Frame();
  }

  // A tap at the object's centre through real hit-testing: whatever is on top there gets it.
  GameObject* Tap(GameObject* object) {
    engine::LayoutSystem::Run(*scene_);
    return events_->TapObject(object);
  }
  GameObject* Tap(const engine::Component* component) { return Tap(component->gameObject()); }
  GameObject* TapSlot(int i) { return Tap(s().box->slots.at(size_t(i)).Get()); }

  // Which of the shared players started since the last call.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const char* name : PLAYER_NAMES) {
      auto* player = s().se->Find(name)->GetComponent<engine::AudioSource>();
      uint64_t& seen = voices_[name];
      if (player->voice().value != seen && player->voice()) out.push_back(name);
      seen = player->voice().value;
    }
    return out;
  }

  std::vector<Item::Name> BoxNames() const {
    std::vector<Item::Name> out;
    for (auto& slot : ItemBox::instance->slots) out.push_back(slot->itemData ? slot->itemData->name : Item::Name::None);
    return out;
  }
  static std::vector<Item::Name> OwnedNames() {
    std::vector<Item::Name> out;
    for (auto& item : ItemBox::HasItemList) out.push_back(item ? item->name : Item::Name::None);
    return out;
  }
  std::string SavedItems() const { return SaveData::GetString(SaveManager::ITEM_DATA_KEY, ""); }
  static bool Flag(int id) { return SaveManager::instance->GetEnableFlag(id); }
  static std::vector<std::string> ViewStack() {
    std::vector<std::string> out;
    for (auto& view : Room::instance->activeList) out.push_back(view ? view->name : "?");
    return out;
  }
  bool PanelUp() const { return s().panel->activeSelf(); }
  static size_t LogCount(const std::string& text) {
    size_t n = 0;
    for (auto& line : engine::Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  GameScene& s() const { return *built_; }
  engine::Scene& scene() const { return *scene_; }
  // The pointer of the scene, for presses and drags through real hit-testing.
  engine::EventSystem& events() const { return *events_; }

  // What a relaunch does between the scenes, for tests that change the world in between.
  void ResetProcess() {
    engine::ResetProcess();
    engine::Time::Reset();
    engine::Log::Clear();
    voices_.clear();
  }
  void EndScene() {
    engine::TweenManager::Main().Clear();
    engine::RoutineScheduler::Main().Clear();
    events_.reset();
    if (scene_) engine::Scene::SetActive(nullptr);
    scene_.reset();
    built_.reset();
  }

 private:
  std::string dir_;
  engine::FrameLoop loop_;
  std::function<void(GameScene&)> author_;
  std::unique_ptr<GameScene> built_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::EventSystem> events_;
  std::map<std::string, uint64_t> voices_;
};

}  // namespace gametest
