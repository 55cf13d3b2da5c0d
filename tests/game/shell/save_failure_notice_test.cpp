// The notice of a failed save: shown once a run, on top of everything, taking no taps, gone after
// its time on the fixed clock, and carried over a scene change.
#include "game/shell/save_failure_notice.h"

#include <fstream>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shell/shell_label.h"
#include "shell_scene_fixture.h"

namespace {

constexpr const char* SCENE = R"({"name":"Plain","objects":[{"name":"Canvas","components":[{"type":"Canvas"}]}]})";

class SaveFailureNoticeTest : public ShellSceneTest {
 protected:
  // A data folder that cannot be created: a file stands where its parent should be.
  void BlockTheDataFolder() {
    std::ofstream(dir + "/blocked") << "x";
    engine::Storage::SetDataDir(dir + "/blocked/data");
  }
  size_t Notices() const {
    size_t n = 0;
    for (auto& root : scene->roots()) n += root->name == SaveFailureNotice::OBJECT_NAME && !root->destroyPending();
    return n;
  }
  SaveFailureNotice* Notice() const { return Get<SaveFailureNotice>(SaveFailureNotice::OBJECT_NAME); }
};

TEST_F(SaveFailureNoticeTest, TheFirstFailedSaveShowsANoticeThatFadesOnTimeAndTakesNoTaps) {
  Load(SCENE);
  BlockTheDataFolder();
  EXPECT_FALSE(SaveData::Save());
  EXPECT_FALSE(SaveData::Save());
  ASSERT_EQ(Notices(), 1u) << "one notice a run, however many saves fail";
  engine::GameObject* root = Find(SaveFailureNotice::OBJECT_NAME);
  EXPECT_EQ(root->GetComponent<engine::GraphicRaycaster>(), nullptr);
  EXPECT_FALSE(root->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  EXPECT_GT(root->GetComponent<engine::Canvas>()->sortingOrder, FadeManager::SORTING_ORDER);
  EXPECT_EQ(Get<engine::Text>(std::string(SaveFailureNotice::OBJECT_NAME) + "/Band/Text")->text,
            SaveFailureNotice::Message(ShellLabel::CurrentLanguage()));

  Seconds(3.5);
  EXPECT_NEAR(root->GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 1e-4f) << "half way through the fade at 3.5 s";
  Seconds(0.5);
  Frame();
  EXPECT_EQ(Notices(), 0u) << "gone at 4 s";
  EXPECT_FALSE(SaveData::Save());
  EXPECT_EQ(Notices(), 0u);
  EXPECT_EQ(LogLinesContaining("SaveFailureNotice:"), 1u);
}

TEST_F(SaveFailureNoticeTest, ANoticeTheSceneEndedGoesOnInTheNextSceneForTheRestOfItsTime) {
  Load(SCENE);
  BlockTheDataFolder();
  EXPECT_FALSE(SaveData::Save());
  Seconds(1);
  Load(SCENE);  // the next scene
  FadeManager::FadeIn(1);
  ASSERT_EQ(Notices(), 1u);
  EXPECT_NEAR(Notice()->age, 1.0f, 1e-4f);
  Seconds(3);
  Frame();
  EXPECT_EQ(Notices(), 0u);
}

}  // namespace
