/*
 * Checks that the music and effect settings reach the stored preferences, the audio players and
 * the pictures or knobs that display them. One fixture builds the game scene's players and side
 * menu buttons; the other adds the title's sliding toggles, which work on the same two keys.
 * Stored values are read on the first frame, so a test that needs a particular setting writes it
 * before that frame runs. Music is stopped when off, while effects are muted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/time/frame_loop.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/image.h"
#include "game/rooms/fade_manager.h"
#include "game/shared/scene_numbers.h"
#include "game/shell/side_menu_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toggle.h"
#include "state_fixture.h"

namespace {

// A failed load is recorded with the loader's message but does not stop the test, so the caller
// may get null.
std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
  std::string error;
  auto sprite = engine::Sprite::LoadAsset(path, error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

// A tween lands on its end colour up to float rounding.
bool Near(engine::Color a, engine::Color b) {
  auto close = [](float x, float y) { return std::fabs(x - y) < 1e-6f; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
  std::string error;
  auto clip = engine::AudioClip::LoadAsset(path, error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// The game scene's sound objects and the side menu's two buttons.
class SoundSettingsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Scene::SetActive(&scene);
    // The fade state is static and outlives a test, so it is cleared before each one.
    FadeManager::ResetState();
  }
  void TearDown() override {
    engine::Scene::SetActive(nullptr);
    StateTest::TearDown();
  }

  // Each call adds a new source, so one object can hold several. Automatic play is off, so a
  // player sounds only when told to.
  engine::AudioSource* AddPlayer(engine::GameObject* object, const std::string& clip, bool loop = false) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->clip = Clip(clip);
    return source;
  }

  // Call it after writing any preference the test needs, because it ends by running the first
  // frame.
  void BuildGameScene() {
    engine::GameObject* sound = scene.CreateObject("Sound");
    scene.CreateObject("BGM", sound);
    bgm = AddPlayer(sound->Find("BGM"), "sfx/bgm_stage.json", true);
    // Started by hand, so a silent player after the first frame means the stored setting stopped
    // it.
    bgm->Play();
    engine::GameObject* se = scene.CreateObject("SE", sound);
    for (const char* name : {"click", "correct", "getItem"}) {
      players.push_back(AddPlayer(scene.CreateObject(name, se), std::string("sfx/") + name + ".json"));
    }
    // One player lies a level deeper and two share an object beside SE, so the setting must reach
    // more than SE's direct children.
    engine::GameObject* group = scene.CreateObject("group", se);
    players.push_back(AddPlayer(scene.CreateObject("pattern", group), "sfx/pattern.json"));
    engine::GameObject* added = scene.CreateObject("_SE", sound);
    players.push_back(AddPlayer(added, "sfx/cloud.json"));
    players.push_back(AddPlayer(added, "sfx/wrong.json"));
    sound->AddComponent<SoundManager>();

    engine::GameObject* menu = scene.CreateObject("SideMenu");
    manager = menu->AddComponent<SideMenuManager>();
    manager->bgmButton = scene.CreateObject("BGMButton", menu)->AddComponent<engine::Image>();
    manager->seButton = scene.CreateObject("SEButton", menu)->AddComponent<engine::Image>();
    manager->bgmImage = Picture("art/ui/bgm_on.svg");
    manager->bgmMuteImage = Picture("art/ui/bgm_off.svg");
    manager->seImage = Picture("art/ui/se_on.svg");
    manager->seMuteImage = Picture("art/ui/se_off.svg");
    manager->bgmButton->sprite = manager->bgmImage;
    manager->seButton->sprite = manager->seImage;
    scene.Update();  // first frame
  }

  // Compares sprites by pointer, so the button must show the very picture given to the manager.
  // Call it after BuildGameScene.
  void ExpectSe(bool on) {
    for (auto* p : players) EXPECT_EQ(p->mute, !on) << p->gameObject()->Path();
    EXPECT_EQ(manager->seButton->sprite, on ? manager->seImage : manager->seMuteImage);
  }
  void ExpectBgm(bool on) {
    EXPECT_EQ(bgm->isPlaying(), on);
    EXPECT_EQ(manager->bgmButton->sprite, on ? manager->bgmImage : manager->bgmMuteImage);
  }

  engine::Scene scene;
  engine::AudioSource* bgm = nullptr;
  // Holds effect players only; the music is kept apart in bgm. The scene owns them all.
  std::vector<engine::AudioSource*> players;
  SideMenuManager* manager = nullptr;
};

TEST_F(SoundSettingsTest, FirstLaunchHasBothSettingsOn) {
  BuildGameScene();
  ExpectBgm(true);
  ExpectSe(true);
  EXPECT_FALSE(engine::Prefs::HasKey("BGM")) << "a missing key counts as on and is not written";
}

TEST_F(SoundSettingsTest, StoredSettingsAreAppliedAtTheFirstFrame) {
  engine::Prefs::SetInt("BGM", 0);
  engine::Prefs::SetInt("SE", 7);  // anything but 1 is off
  BuildGameScene();
  ExpectBgm(false);
  ExpectSe(false);
}

TEST_F(SoundSettingsTest, MenuButtonsFlipTheStoredSettingAndEveryPlayer) {
  BuildGameScene();
  struct Step {
    const char* press;
    int bgm, se;  // stored values after the press
  };
  // From both on, SE goes off, on and off again and BGM off and on. The other value stays the same
  // at each press, which shows that the settings are independent.
  const Step steps[] = {{"SE", 1, 0}, {"BGM", 0, 0}, {"SE", 0, 1}, {"BGM", 1, 1}, {"SE", 1, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string("press ") + s.press);
    if (std::string(s.press) == "SE") manager->OnSEButton();
    else manager->OnBGMButton();
    EXPECT_EQ(engine::Prefs::GetInt("BGM", 1), s.bgm);
    EXPECT_EQ(engine::Prefs::GetInt("SE", 1), s.se);
    ExpectBgm(s.bgm == 1);
    ExpectSe(s.se == 1);
  }
}

TEST_F(SoundSettingsTest, MusicSwitchedOffAndOnStartsFromTheBeginning) {
  BuildGameScene();
  // Moves the audio clock 2 s on, so a player that was merely paused would resume at 2.0 and not
  // at 0.
  engine::Audio::Advance(2.0);
  EXPECT_NEAR(bgm->time(), 2.0, 1e-6);
  manager->OnBGMButton();
  manager->OnBGMButton();
  EXPECT_TRUE(bgm->isPlaying());
  EXPECT_NEAR(bgm->time(), 0.0, 1e-6);
}

TEST_F(SoundSettingsTest, PlayersAddedLaterTakeTheCurrentSetting) {
  BuildGameScene();
  manager->OnSEButton();
  // Added while effects are off, so it must be muted at once, and the next press must reach it as
  // well.
  engine::AudioSource* late = SoundManager::AddSEPlayer(Clip("sfx/setItem.json"));
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->mute);
  manager->OnSEButton();
  EXPECT_FALSE(late->mute);
}

TEST_F(SoundSettingsTest, TitleButtonFadesOutToTheTitle) {
  BuildGameScene();
  manager->OnTitleButton();
  EXPECT_TRUE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::nextScene, SceneNumber::TITLE);
  EXPECT_EQ(FadeManager::fadeTime, 1.0f);
}

// The title's switch-style toggles: parent name = setting key.
class TitleToggleTest : public SoundSettingsTest {
 protected:
  // The key is taken from the parent's name, so the parent is created under it. Call this before
  // the first frame, when the toggle reads its setting.
  Toggle* AddToggle(const std::string& key, bool onAwake) {
    engine::GameObject* parent = scene.CreateObject(key);
    engine::GameObject* object = scene.CreateObject("Toggle", parent);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->onAwake = onAwake;
    toggle->backgroundImage = scene.CreateObject("Background", object)->AddComponent<engine::Image>();
    engine::GameObject* knob = scene.CreateObject("Handle", object);
    // -40 is the off position; the toggle keeps the distance as 40 and uses +40 for on.
    knob->transform.anchoredPosition = {-40, 0};
    toggle->handle = knob;
    return toggle;
  }

  // The title's effect players sit under its object "SE", like the toggle's own parent.
  engine::AudioSource* AddTitleEffect() {
    return AddPlayer(scene.CreateObject("start", scene.CreateObject("SE")), "sfx/start.json");
  }

  void Frame() { loop.Step(1.0 / 60); }

  engine::FrameLoop loop;
};

TEST_F(TitleToggleTest, AMissingSettingStartsAtOnAwakeAndIsWritten) {
  Toggle* se = AddToggle("SE", false);
  Toggle* bgmToggle = AddToggle("BGM", true);
  // Written after the toggle exists yet still honoured, because the value is read in Start and not
  // when the component is added.
  engine::Prefs::SetInt("BGM", 0);
  Frame();  // Start
  Frame();  // the zero-length switch lands on the tween pass
  EXPECT_FALSE(se->Value);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("SE", -1), 0);
  EXPECT_FALSE(bgmToggle->Value) << "a stored value wins over onAwake";
  EXPECT_EQ(se->handlePosX, 40);
  EXPECT_EQ(se->handle->transform.anchoredPosition.x, -40);
  EXPECT_TRUE(Near(se->backgroundImage->color, Toggle::OFF_BG_COLOR));
}

TEST_F(TitleToggleTest, SwitchingSlidesTheKnobStoresTheValueAndMutesTheTitleEffects) {
  engine::AudioSource* start = AddTitleEffect();
  Toggle* toggle = AddToggle("SE", true);
  Frame();
  Frame();
  EXPECT_TRUE(toggle->Value);
  EXPECT_EQ(toggle->handle->transform.anchoredPosition.x, 40);
  EXPECT_TRUE(Near(toggle->backgroundImage->color, Toggle::ON_BG_COLOR));

  toggle->SwitchToggle("SE");
  // The value, the preference and the muting change inside the call; only the knob and the colour
  // take time.
  EXPECT_FALSE(toggle->Value);
  EXPECT_EQ(engine::Prefs::GetInt("SE", -1), 0);
  EXPECT_TRUE(start->mute);
  // The knob takes half the switch (0.18 s), the colour all of it (0.36 s).
  for (int i = 0; i < 11; ++i) Frame();
  // 11 frames are 0.183 s, just past the knob's 0.18 s but only about half of the colour's 0.36 s.
  // After 22 frames, 0.367 s, the colour has arrived too.
  EXPECT_EQ(toggle->handle->transform.anchoredPosition.x, -40);
  EXPECT_FALSE(Near(toggle->backgroundImage->color, Toggle::OFF_BG_COLOR));
  for (int i = 0; i < 11; ++i) Frame();
  EXPECT_TRUE(Near(toggle->backgroundImage->color, Toggle::OFF_BG_COLOR));

  toggle->SwitchToggle("SE");
  // No frame runs between the two calls: off becomes on, then on becomes off, so the toggle must
  // end where it began, with the knob and colour agreeing.
  toggle->SwitchToggle("SE");  // the unfinished switch is completed first
  EXPECT_FALSE(toggle->Value);
  EXPECT_TRUE(start->mute);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(toggle->handle->transform.anchoredPosition.x, -40);
  EXPECT_TRUE(Near(toggle->backgroundImage->color, Toggle::OFF_BG_COLOR));
}

TEST_F(TitleToggleTest, TheMusicToggleLeavesTheEffectsAlone) {
  engine::AudioSource* start = AddTitleEffect();
  Toggle* toggle = AddToggle("BGM", true);
  Frame();
  toggle->SwitchToggle("BGM");
  EXPECT_EQ(engine::Prefs::GetInt("BGM", -1), 0);
  // The effect player sits under an object named SE, so only a toggle with that key may mute it.
  EXPECT_FALSE(start->mute);
}

}  // namespace
