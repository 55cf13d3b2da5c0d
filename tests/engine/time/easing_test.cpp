// Every easing curve against a table computed by independent implementations: the JavaScript
// packages eases 1.0.8 (Penner's equations) and d3-ease 3.0.2 (the bounce family), sampled at x = 0,
// 0.05, ..., 1 (tests/fixtures/time/easing_reference.json).
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/time/easing.h"

namespace engine {
namespace {

TEST(Easing, EveryCurveMatchesTheReferenceTable) {
  std::ifstream in(std::string(ESCAPE_TEST_FIXTURES) + "/time/easing_reference.json");
  ASSERT_TRUE(in) << "missing easing_reference.json";
  nlohmann::json table = nlohmann::json::parse(in);
  const auto& xs = table["x"];
  const auto& values = table["values"];
  // Relies on the Ease values running from 0 to EASE_COUNT - 1 without gaps.
  for (int i = 0; i < EASE_COUNT; ++i) {
    Ease ease = static_cast<Ease>(i);
    std::string name(EaseName(ease));
    // Stops here for a curve without a row, because values is const and nlohmann's const
    // operator[] requires the key to exist.
    ASSERT_TRUE(values.contains(name)) << name << " has no reference row";
    const auto& row = values[name];
    ASSERT_EQ(row.size(), xs.size()) << name;
    for (size_t k = 0; k < xs.size(); ++k) {
      float x = xs[k].get<float>();
      // Evaluate works on float x while the table holds doubles; 2e-6 is about 17 times the float
      // epsilon of 1.2e-7, which leaves room for rounding only.
      EXPECT_NEAR(Evaluate(ease, x), row[k].get<double>(), 2e-6) << name << " at x = " << x;
    }
  }
}

TEST(Easing, NamesRoundTripAndCurvesArePinnedAtTheirEnds) {
  for (int i = 0; i < EASE_COUNT; ++i) {
    Ease ease = static_cast<Ease>(i);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    EXPECT_EQ(Evaluate(ease, 0), 0) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1), 1) << EaseName(ease);
    // Input outside 0 to 1 is clamped: -0.5 gives the start value and 1.5 the end value, exactly
    // and for every curve, including those that overshoot in between.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1) << EaseName(ease);
  }
  EXPECT_FALSE(EaseFromName("OutQuadratic").has_value());
}

}  // namespace
}  // namespace engine
