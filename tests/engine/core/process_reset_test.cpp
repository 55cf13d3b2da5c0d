// ResetProcess(): one call forgets claimed single instances and every registered piece of state,
// and what a scene's teardown leaves behind (a tween, a static written in OnDestroy) goes too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/time/tween.h"
#include "engine/time/tween_manager.h"

namespace engine {
namespace {

class Keeper : public Component, public SingleInstance<Keeper> {
 protected:
  void Awake() override { ClaimInstance(this); }
};

int remembered = 0;
const bool forgetsRemembered = ProcessState::OnReset([] { remembered = 0; });

TEST(ResetProcess, ForgetsASingleInstanceAndARegisteredResetInOneCall) {
  Scene scene;
  auto* keeper = scene.CreateObject("Keeper")->AddComponent<Keeper>();
  remembered = 7;
  ASSERT_EQ(Keeper::instance.Get(), keeper);

  ResetProcess();
  EXPECT_FALSE(Keeper::instance);
  EXPECT_EQ(remembered, 0);

  // Forgetting is not a ban: the next component claims again.
  auto* next = scene.CreateObject("Next")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::instance.Get(), next);
  ResetProcess();
}

// A component whose teardown still writes process state and starts a tween, as a careless OnDestroy
// may: both must be gone after the reset, although its scene is torn down by a reset registered
// after the ones that forget the state.
float tweened = 0;
class Leaver : public Component {
 protected:
  void OnDestroy() override {
    remembered = 3;
    Tween::To([] { return tweened; }, [](float v) { tweened = v; }, 1.0f, 1.0f);
  }
};

std::unique_ptr<Scene> leaving;
std::vector<std::string> order;

TEST(ResetProcess, TearsScenesDownFirstThenEndsSchedulesThenForgetsTheRest) {
  static const bool registered = [] {
    ProcessState::OnReset([] { order.push_back("state"); });
    ProcessState::OnReset([] { order.push_back("schedules"); }, ResetStage::Schedules);
    ProcessState::OnReset(
        [] {
          order.push_back("scenes");
          leaving.reset();
          // Registered in the middle of the call: still runs in it, with its stage.
          static const bool late = ProcessState::OnReset([] { order.push_back("late state"); });
          (void)late;
        },
        ResetStage::Scenes);
    return true;
  }();
  (void)registered;
  TweenManager::Main().Clear();
  order.clear();
  leaving = std::make_unique<Scene>("Leaving");
  leaving->CreateObject("Leaver")->AddComponent<Leaver>();

  ResetProcess();
  EXPECT_EQ(order, (std::vector<std::string>{"scenes", "schedules", "state", "late state"}));
  EXPECT_EQ(remembered, 0) << "what OnDestroy wrote outlived the reset";
  EXPECT_EQ(TweenManager::Main().Count(), 0u) << "a tween started by the teardown outlived the reset";
}

}  // namespace
}  // namespace engine
