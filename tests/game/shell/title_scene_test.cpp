#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/shell/title_scene_manager.h"
#include "shell_scene_fixture.h"

namespace {

std::string TitleScene(float delay) {
  return R"({"name": "Title", "objects": [
    {"name": "SE", "children": [
      {"name": "start", "components": [{"type": "AudioSource", "clip": "sfx/start.json", "playOnAwake": false}]},
      {"name": "Group", "children": [
        {"name": "click", "components": [{"type": "AudioSource", "clip": "sfx/click.json", "playOnAwake": false}]}]}]},
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "sfx/bgm_title.json", "playOnAwake": false}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "TapStart", "components": [{"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Manager#TitleSceneManager", "method": "OnStartButton"}]}]}]},
    {"name": "Manager", "components": [{"type": "TitleSceneManager", "tapStart": "Canvas/TapStart",
      "start_1": "SE/start#AudioSource", "delay": )" +
         std::to_string(delay) + "}]}]}";
}

class TitleSceneTest : public ShellSceneTest {
 protected:
  TitleSceneManager& title() { return *TitleSceneManager::instance; }
  engine::AudioSource* Jingle() { return Get<engine::AudioSource>("SE/start"); }
  // Seconds until the fade to the stage starts, at most `limit`.
  double UntilFadeOut(double limit) {
    double t = 0;
    while (!FadeManager::isFadeOut && t < limit) {
      Frame();
      t += FRAME;
    }
    return t;
  }
};

TEST_F(TitleSceneTest, FirstStartIsANewGameThatWipesTheSaveAndTurnsSoundOn) {
  SaveData::SetString("Puzzle_2b", "[1,2]");  // a stray key, no "FlagData": not a game in progress
  SaveData::Save();
  SaveData::SetBool("BGM", false);
  SaveData::SetBool("SE", false);
  Load(TitleScene(1.5f));
  title().OnStartButton();

  EXPECT_TRUE(TitleSceneManager::showGuide);
  EXPECT_TRUE(SaveData::Keys().empty());
  SaveData::Reset();  // the wipe reached the disk
  EXPECT_TRUE(SaveData::Keys().empty());
  EXPECT_TRUE(SaveData::GetBool("BGM", false));
  EXPECT_TRUE(SaveData::GetBool("SE", false));
  EXPECT_FALSE(Get<engine::Button>("Canvas/TapStart")->enabled());
  EXPECT_TRUE(Jingle()->isPlaying());
}

TEST_F(TitleSceneTest, ASavedGameContinuesAndKeepsItsSave) {
  SaveData::SetString("FlagData", "{\"enableFlag\":[false,true]}");
  SaveData::Save();
  TitleSceneManager::showGuide = true;
  Load(TitleScene(1.5f));
  title().OnStartButton();
  EXPECT_FALSE(TitleSceneManager::showGuide);
  EXPECT_TRUE(SaveData::ContainsKey("FlagData"));
}

TEST_F(TitleSceneTest, TheJingleFadesOverTheDelayThenTheScreenFadesToTheStage) {
  Load(TitleScene(1.5f));
  title().OnStartButton();
  Seconds(0.75);
  EXPECT_NEAR(Jingle()->volume, 0.25, 0.02);  // half the time, out-quad: three quarters of the way
  EXPECT_FALSE(FadeManager::isFadeOut);
  double rest = UntilFadeOut(2);
  EXPECT_NEAR(0.75 + rest, 1.5, FRAME + 1e-9);
  EXPECT_FLOAT_EQ(Jingle()->volume, 0);
  EXPECT_EQ(FadeManager::nextScene, TitleSceneManager::GAME_SCENE);
  EXPECT_FLOAT_EQ(FadeManager::fadeTime, TitleSceneManager::FADE_OUT_TIME);
}

TEST_F(TitleSceneTest, WithoutADelayTheFadeStartsAtOnceAndTheJingleKeepsItsVolume) {
  Load(TitleScene(0));
  title().OnStartButton();
  EXPECT_TRUE(FadeManager::isFadeOut);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Jingle()->volume, 1);
}

TEST_F(TitleSceneTest, ASecondWayOutAfterTheFirstIsIgnored) {
  SaveData::SetString("FlagData", "{}");
  SaveData::Save();
  Load(TitleScene(1));
  title().OnContinueButton();
  title().ToGameScene();  // a start dialog offering both: the save must survive the second tap
  EXPECT_TRUE(SaveData::ContainsKey("FlagData"));
  EXPECT_FALSE(TitleSceneManager::showGuide);
}

TEST_F(TitleSceneTest, SoundEffectsOffMutesEveryPlayerBelowSEOnly) {
  SaveData::SetBool("SE", false);
  Load(TitleScene(1));
  EXPECT_TRUE(Jingle()->mute);
  EXPECT_TRUE(Get<engine::AudioSource>("SE/Group/click")->mute);
  EXPECT_FALSE(Get<engine::AudioSource>("Music")->mute);
  TitleSceneManager::PlaySE(true);
  EXPECT_FALSE(Get<engine::AudioSource>("SE/Group/click")->mute);
}

TEST_F(TitleSceneTest, TheStoreButtonOpensTheStorePage) {
  Load(TitleScene(1));
  title().OnAppStoreButton();
  EXPECT_EQ(LogLinesContaining("open https://"), 1u);
}

// The title as shipped: each switch's icon is part of the switch, so a tap on it flips that setting
// and never falls through to the tap-to-start area behind it.
TEST_F(TitleSceneTest, TheSwitchIconsToggleTheirSettingAndDoNotStartTheGame) {
  std::ifstream file(std::string(ESCAPE_SOURCE_DIR) + "/content/scenes/0_title.json");
  std::stringstream text;
  text << file.rdbuf();
  Load(text.str());
  engine::EventSystem events{scene.get()};
  Seconds(2.2);  // past the start area's fade-in, when it takes taps
  for (const char* setting : {"BGM", "SE"}) {
    SCOPED_TRACE(setting);
    ASSERT_TRUE(SaveData::GetBool(setting, false));
    events.TapObject(Find(std::string("CanvasTitle/") + setting + "/Icon"));
    Seconds(0.5);
    EXPECT_FALSE(SaveData::GetBool(setting, true));
    events.TapObject(Find(std::string("CanvasTitle/") + setting + "/Icon"));
    EXPECT_TRUE(SaveData::GetBool(setting, false));
  }
  EXPECT_FALSE(title().SceneChangePending());
  // The area behind still starts the game: the icons did not just block every tap.
  events.TapObject(Find("CanvasTitle/TapStart"));
  EXPECT_TRUE(title().SceneChangePending());
}

}  // namespace
