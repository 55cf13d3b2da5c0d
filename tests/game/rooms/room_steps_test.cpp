// The room's start-up passes: which component kinds run, in which pass and in which order, and that
// each pass completes over the whole list before the next begins. Components of later subsystems
// take their slot by name, so this order is what they will run in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/rooms/room_steps.h"
#include "game/shared/get_all_children.h"
#include "rooms_fixture.h"

using engine::GameObject;

namespace {

std::vector<std::string> journal;

template <int I>
void Probe(GameObject& o) {
  journal.push_back(std::string(RoomSteps::Name(RoomSteps::Slot(I))) + ":" + o.name);
}
template <int... I>
constexpr std::array<RoomSteps::Step, sizeof...(I)> Probes(std::integer_sequence<int, I...>) {
  return {&Probe<I>...};
}
constexpr auto PROBES = Probes(std::make_integer_sequence<int, int(RoomSteps::Slot::COUNT)>());

// Every slot recording "<slot>:<object>" while a test runs; the real steps come back afterwards.
class ProbeSteps {
 public:
  ProbeSteps() {
    for (int i = 0; i < int(RoomSteps::Slot::COUNT); ++i) {
      saved_.push_back(RoomSteps::Get(RoomSteps::Slot(i)));
      RoomSteps::Set(RoomSteps::Slot(i), PROBES[i]);
    }
    journal.clear();
  }
  ~ProbeSteps() {
    for (int i = 0; i < int(RoomSteps::Slot::COUNT); ++i) RoomSteps::Set(RoomSteps::Slot(i), saved_[i]);
  }

 private:
  std::vector<RoomSteps::Step> saved_;
};

std::vector<std::vector<std::string>> Names(const std::vector<RoomSteps::Pass>& passes) {
  std::vector<std::vector<std::string>> out;
  for (auto& pass : passes) {
    out.emplace_back();
    for (auto slot : pass) out.back().push_back(RoomSteps::Name(slot));
  }
  return out;
}

TEST(RoomStepsOrder, PassesAndSlotsInOrder) {
  using V = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Names(RoomSteps::PreparationPasses()),
            (V{{"Order"}, {"Slider"}, {"ScaleInput"}, {"RotateInput"}, {"Door"}, {"Lift"}}));
  EXPECT_EQ(Names(RoomSteps::SupplementPasses()),
            (V{{"Sort", "Rotate", "Switch"},
               {"SupplementsManager", "SortSupplements", "SwitchSupplements", "RotateSupplements"},
               {"CloudAnimation"},
               {"HintHand"}}));
}

TEST(RoomStepsOrder, EachPassCompletesOverTheListBeforeTheNext) {
  ProbeSteps probes;
  GameObject a("A"), b("B");
  RoomSteps::Run(RoomSteps::SupplementPasses(), {&a, &b});
  EXPECT_EQ(journal, (std::vector<std::string>{"Sort:A", "Rotate:A", "Switch:A", "Sort:B", "Rotate:B", "Switch:B",
                                               "SupplementsManager:A", "SortSupplements:A", "SwitchSupplements:A",
                                               "RotateSupplements:A", "SupplementsManager:B", "SortSupplements:B",
                                               "SwitchSupplements:B", "RotateSupplements:B", "CloudAnimation:A",
                                               "CloudAnimation:B", "HintHand:A", "HintHand:B"}));
}

TEST(RoomStepsOrder, EmptySlotsAreSkipped) {
  // Only doors and scenery are built so far: the scene is prepared for them alone.
  EXPECT_NE(RoomSteps::Get(RoomSteps::Slot::Door), nullptr);
  EXPECT_NE(RoomSteps::Get(RoomSteps::Slot::SupplementsManager), nullptr);
  ProbeSteps probes;
  RoomSteps::Set(RoomSteps::Slot::Sort, nullptr);
  GameObject a("A");
  RoomSteps::Run(RoomSteps::SupplementPasses(), {&a});
  EXPECT_EQ(journal.front(), "Rotate:A");
}

TEST_F(RoomsTest, StartUpPreparesEveryDescendantOfTheWallsThenOfTheSubRooms) {
  ProbeSteps probes;
  Load();
  std::vector<std::string> expected;
  for (auto& container : room().allRooms)
    for (GameObject* o : GetAllChildren::GetAll(container.Get())) expected.push_back(o->name);
  ASSERT_EQ(expected.front(), "1");  // wall 1's base view first, the sub-room's objects last
  // Every slot in pass order, each over the whole list: no two passes interleave.
  std::vector<std::string> want;
  for (auto* passes : {&RoomSteps::PreparationPasses(), &RoomSteps::SupplementPasses()})
    for (auto& pass : *passes)
      for (auto& name : expected)
        for (auto slot : pass) want.push_back(std::string(RoomSteps::Name(slot)) + ":" + name);
  EXPECT_EQ(journal, want);
}

}  // namespace
