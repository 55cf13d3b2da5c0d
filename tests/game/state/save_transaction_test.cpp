// Save transactions: a scope turns every save asked for inside it into one write at its end; the
// engine opens one around each handler it runs for the player, so a tap, a timeline's callback and
// a routine's step are each written whole.
#include "game/state/save_transaction.h"

#include "engine/core/scene.h"
#include "engine/time/frame_loop.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_system.h"
#include "state_fixture.h"

namespace {

using SaveTransactionTest = StateTest;

size_t Writes() { return SaveData::IsCreated() ? SaveData::Savedatabase().WriteCount() : 0; }

// Two changes, each saved at once as the old code did: two writes outside a scope.
void TwoChanges() {
  SaveData::SetInt("a", 1);
  SaveData::Save();
  SaveData::SetInt("b", 2);
  SaveData::Save();
}

TEST_F(SaveTransactionTest, NestedScopesWriteOnceAtTheOutermostEnd) {
  {
    SaveTransaction outer;
    TwoChanges();
    {
      SaveTransaction inner;
      SaveData::SetInt("c", 3);
      EXPECT_TRUE(SaveData::Save());
      EXPECT_TRUE(inner.Commit()) << "an inner scope has nothing of its own to report";
    }
    EXPECT_EQ(Writes(), 0u);
    EXPECT_FALSE(SaveFileExists());
  }
  EXPECT_EQ(Writes(), 1u);
  Relaunch();
  EXPECT_EQ(SaveData::GetInt("a", 0) + SaveData::GetInt("b", 0) + SaveData::GetInt("c", 0), 6);

  // A scope where nothing asked to save writes nothing; outside one every save still writes.
  { SaveTransaction idle; }
  EXPECT_EQ(Writes(), 0u);
  TwoChanges();
  EXPECT_EQ(Writes(), 2u);
}

TEST_F(SaveTransactionTest, AFailedWriteAtTheEndIsReportedToLogPlayerAndCaller) {
  static int notices;
  notices = 0;
  SaveData::SetFailureListener([] { ++notices; });
  SaveData::Savedatabase().SetPath(dir + "/not-a-dir/");
  WriteBytes(dir + "/not-a-dir", "x");

  SaveTransaction action;
  TwoChanges();
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(action.Commit());
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(LogLinesContaining(dir + "/not-a-dir/" + SaveData::DefaultFileName() + " was not written"), 1u);
  EXPECT_EQ(SaveData::GetInt("b", 0), 2) << "the store keeps the action for the next write";
  SaveData::SetFailureListener(nullptr);
}

// What the engine runs for the player, each doing two saves: every one is a single write.
TEST_F(SaveTransactionTest, TheEngineWritesEachHandlerItRunsOnce) {
  engine::Scene scene;
  engine::Scene::SetActive(&scene);
  engine::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* button = canvas->AddChild(std::make_unique<engine::GameObject>("Button"));
  button->transform.sizeDelta = {200, 200};
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>()->onClick.AddListener(&TwoChanges);
  engine::LayoutSystem::Run(scene);
  engine::EventSystem events(&scene);

  ASSERT_EQ(events.TapObject(button), button);
  EXPECT_EQ(Writes(), 1u) << "a tap";

  engine::FrameLoop loop;
  engine::Sequence::Create().AppendInterval(0.1f).AppendCallback(&TwoChanges).OnComplete(&TwoChanges);
  loop.Advance(0.2);
  EXPECT_EQ(Writes(), 3u) << "a sequence's callback and its completion, one write each";

  struct Stepper : engine::Component {
    engine::Routine Steps() {
      co_await engine::NextFrame();
      TwoChanges();
    }
  };
  auto* stepper = canvas->AddComponent<Stepper>();
  engine::RoutineScheduler::Main().Start(stepper->handle(), stepper->Steps());
  loop.Step(1.0 / 60);
  loop.Step(1.0 / 60);
  EXPECT_EQ(Writes(), 4u) << "a routine's step";
  engine::Scene::SetActive(nullptr);
}

}  // namespace
