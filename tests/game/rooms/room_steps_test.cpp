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
#include "rooms_fixture.h"

using engine::GameObject;

namespace {

std::vector<std::string> journal;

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
  template <int I>
  static void Probe(GameObject& o) {
    journal.push_back(std::string(RoomSteps::Name(RoomSteps::Slot(I))) + ":" + o.name);
  }
  template <int... I>
  static constexpr std::array<RoomSteps::Step, sizeof...(I)> Probes(std::integer_sequence<int, I...>) {
    return {&Probe<I>...};
  }
  static constexpr auto PROBES = Probes(std::make_integer_sequence<int, int(RoomSteps::Slot::COUNT)>());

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
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "Sort:A", "Rotate:A", "Switch:A", "Sort:B", "Rotate:B", "Switch:B",
                         "SupplementsManager:A", "SortSupplements:A", "SwitchSupplements:A", "RotateSupplements:A",
                         "SupplementsManager:B", "SortSupplements:B", "SwitchSupplements:B", "RotateSupplements:B",
                         "CloudAnimation:A", "CloudAnimation:B", "HintHand:A", "HintHand:B"}));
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
  // Preparation passes first, then the four scenery passes, each over the same list.
  std::vector<std::string> orderPass;
  for (auto& entry : journal)
    if (entry.rfind("Order:", 0) == 0) orderPass.push_back(entry.substr(6));
  ASSERT_FALSE(orderPass.empty());
  EXPECT_EQ(orderPass.front(), "1");       // wall 1's base view comes first,
  EXPECT_EQ(orderPass.back(), "Label");  // the sub-room's last descendant (xa's label) last
  EXPECT_EQ(journal.front(), "Order:1");
  EXPECT_EQ(journal.back(), "HintHand:Label");
  // The passes never interleave.
  std::vector<std::string> slotsInOrder;
  for (auto& entry : journal) {
    std::string slot = entry.substr(0, entry.find(':'));
    if (slotsInOrder.empty() || slotsInOrder.back() != slot) slotsInOrder.push_back(slot);
  }
  EXPECT_EQ(slotsInOrder.front(), "Order");
  EXPECT_EQ(std::count(slotsInOrder.begin(), slotsInOrder.end(), "Lift"), 1);
  EXPECT_EQ(std::count(slotsInOrder.begin(), slotsInOrder.end(), "CloudAnimation"), 1);
  // Every object of the list in every one of the fifteen slots.
  EXPECT_EQ(orderPass.size() * size_t(RoomSteps::Slot::COUNT), journal.size());
}

}  // namespace
