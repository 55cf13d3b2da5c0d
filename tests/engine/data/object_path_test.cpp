/*
 * Parses object paths and resolves them against a small tree, without loading any scene data.
 * Parsing splits a path into its object part and an optional component type and refuses bad
 * syntax; resolving then walks from the holder or from the roots and gives null when nothing is
 * there.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/object_path.h"

namespace engine {
namespace {

TEST(ObjectPath, ResolvesRelativeAndAbsolutePathsFromTheHolder) {
  Scene scene;
  GameObject* canvas = scene.CreateObject("CanvasGame");
  GameObject* rooms = scene.CreateObject("Rooms", canvas);
  GameObject* one = scene.CreateObject("1", rooms);
  GameObject* two = scene.CreateObject("2", rooms);
  GameObject* door = scene.CreateObject("Door", one);
  GameObject* picture = scene.CreateObject("Picture", door);
  GameObject* key = scene.CreateObject("Key", picture);
  GameObject* sibling = scene.CreateObject("Sibling", one);
  GameObject* x = scene.CreateObject("X", sibling);
  GameObject* other = scene.CreateObject("Other");
  std::vector<GameObject*> roots = {canvas};  // "Other" is found through the scene

  // Each path is resolved with Door as the holder. For example "../../2" climbs to 1, then to
  // Rooms, and goes down to 2. Door has three ancestors, so the five climbs of the last case run
  // past the root.
  struct Case {
    const char* path;
    GameObject* expected;
  } cases[] = {
      {".", door},
      {"..", one},
      {"./Picture", picture},
      {"./Picture/Key", key},
      {"./Picture/Key/..", picture},
      {"../Sibling/X", x},
      {"../..", rooms},
      {"../../2", two},
      {"./././Picture", picture},
      {"CanvasGame/Rooms/1/Door", door},
      {"CanvasGame/Rooms/1", one},
      {"/CanvasGame/Rooms/2", two},
      {"CanvasGame/Rooms/1/Door/../Sibling", sibling},
      {"Other", other},
      {"./Missing", nullptr},
      {"Picture", nullptr},  // without "./" a path starts at the roots
      {"...", nullptr},
      {"../../../../..", nullptr},
  };
  for (const Case& c : cases) {
    ObjectPath path;
    std::string why;
    // Paths that lead nowhere must still parse; even "..." counts as an ordinary name.
    ASSERT_TRUE(ObjectPath::Parse(c.path, path, why)) << c.path << ": " << why;
    EXPECT_EQ(ResolveObjectPath(path, door, roots, &scene, why), c.expected) << c.path;
  }
}

TEST(ObjectPath, SplitsTheComponentTypeAndRefusesMalformedPaths) {
  ObjectPath path;
  std::string why;
  ASSERT_TRUE(ObjectPath::Parse("./Picture#Image", path, why));
  EXPECT_EQ(path.object, "./Picture");
  EXPECT_TRUE(path.hasType);
  EXPECT_EQ(path.type, "Image");
  ASSERT_TRUE(ObjectPath::Parse(".#BeachHouse.ShellAnimation", path, why));
  EXPECT_EQ(path.object, ".");
  EXPECT_EQ(path.type, "BeachHouse.ShellAnimation");
  ASSERT_TRUE(ObjectPath::Parse("CanvasGame/SE#AudioSource", path, why));
  // There is no leading dot, so the path starts at the roots.
  EXPECT_FALSE(path.relative());

  // Refused are an empty object part, step or type, a second '#', and a slash after the '#'.
  for (const char* bad : {"", "#Image", "./a//b", "./x#", "a#B#C", "a/", "x#A/B"})
    EXPECT_FALSE(ObjectPath::Parse(bad, path, why)) << bad;
}

}  // namespace
}  // namespace engine
