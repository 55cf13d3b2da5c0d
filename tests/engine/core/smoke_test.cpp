/*
 * Creates a scene and checks that it hands out an object.
 */
#include <gtest/gtest.h>
#include "engine/core/scene.h"
TEST(Smoke, Builds) { engine::Scene s; EXPECT_NE(s.CreateObject("a"), nullptr); }
