// Broken room data: a clear message naming the object, and the player left where they were; never
// a crash, a hang or an empty stack.
#include <gtest/gtest.h>

#include "rooms_fixture.h"

namespace {

const char* ROOM = "Managers/Room";

TEST_F(RoomsTest, ARoomWithThreeWallsIsNamedAndNeverTurnsIntoTheMissingOne) {
  // Drops the fourth wall, index 3. Wall 3 has index 2, so a right turn from it leads exactly to
  // the missing one.
  LoadEdited([](nlohmann::json& data) { ComponentData(data, ROOM, "Room")["rooms"].erase(3); });
  EXPECT_EQ(LogLinesContaining("Room Managers/Room: rooms lists 3 walls; a room has exactly 4"), 1u);
  room().Warp("3");
  room().Move("right");
  // Long enough for a wall slide to finish, so a turn that had wrongly started would show in the
  // checks.
  Seconds(0.6);
  EXPECT_EQ(Stack(), std::vector<std::string>{"3"});
  EXPECT_EQ(room().now, 2);
  EXPECT_TRUE(View("3")->activeSelf());
  EXPECT_EQ(LogLinesContaining("wall 4 has no base view"), 1u);
}

TEST_F(RoomsTest, ASubRoomThatIsItsOwnSourceIsRefusedInsteadOfLoopingForEver) {
  LoadEdited([](nlohmann::json& data) {
    // The path to xa climbs from the attic to its source, which now lies in the attic again, so
    // following it would never arrive at a wall.
    ComponentData(data, ROOM, "Room")["subRooms"][0]["source"] = "CanvasGame/Rooms/Room_Attic/xa";
  });
  room().Warp("xa");
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});
  EXPECT_EQ(LogLinesContaining("the sub-room Room_Attic is its own source"), 1u);
}

TEST_F(RoomsTest, ASubRoomWithoutASourceLeadsToNoWallAndIsRefused) {
  LoadEdited([](nlohmann::json& data) { ComponentData(data, ROOM, "Room")["subRooms"][0].erase("source"); });
  // Reported while loading, before any warp. The later Warp("x") finds a path beginning at
  // Room_Attic and is refused, leaving stack, wall and arrows as they were.
  EXPECT_EQ(LogLinesContaining("a sub-room lacks its room or its source"), 1u);
  room().Warp("x");
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});
  EXPECT_EQ(LogLinesContaining("does not start at a wall's base view (it starts at Room_Attic)"), 1u);
  EXPECT_EQ(room().now, 0);
  EXPECT_EQ(Arrows(), std::make_pair(true, false));
}

TEST_F(RoomsTest, ASecondRoomStaysIdle) {
  LoadEdited([](nlohmann::json& data) {
    // A copy by value, so renaming it leaves the original Room's data alone. It is appended after
    // the original.
    nlohmann::json second = ObjectData(data, ROOM);
    second["name"] = "SecondRoom";
    second["components"][0]["moveAnim"] = nullptr;
    ObjectData(data, "Managers")["children"].push_back(second);
  });
  EXPECT_EQ(Room::instance.Get(), Get<Room>(ROOM));
  EXPECT_EQ(LogLinesContaining("Room Managers/SecondRoom: the scene already has a Room; this one stays idle"), 1u);
  EXPECT_TRUE(Get<Room>("Managers/SecondRoom")->activeList.empty());
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});
}

}  // namespace
