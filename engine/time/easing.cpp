/*
 * Computes easing curves and converts between curves and their names. Evaluate settles both ends
 * itself and passes the rest to Eval, which picks the formula; InOut, Power and OutBounce supply
 * the shared pieces. Both name lookups index NAMES, so its order must follow the Ease enumeration.
 */
#include "engine/time/easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double BACK = 1.70158;  // the classic 10% overshoot
// InOut halves its curve and so would halve the overshoot; with this larger constant, about 2.595,
// the curve dips to about -0.2, which halves to the usual -0.1.
constexpr double BACK_IN_OUT = BACK * 1.525;

// Four parabola pieces that meet at 1: k is 2.75 squared, so the first reaches 1 at x = 1/2.75.
// The next sinks to 0.75 at x = 1.5/2.75, the last two only to 0.9375 and 0.984375.
double OutBounce(double x) {
  constexpr double k = 7.5625;
  if (x < 1 / 2.75) return k * x * x;
  if (x < 2 / 2.75) {
    x -= 1.5 / 2.75;
    return k * x * x + 0.75;
  }
  if (x < 2.5 / 2.75) {
    x -= 2.25 / 2.75;
    return k * x * x + 0.9375;
  }
  x -= 2.625 / 2.75;
  return k * x * x + 0.984375;
}

// Symmetric in-out built from the "in" curve: the first half speeds up, the second mirrors it.
template <class In>
double InOut(double x, In in) {
  // Both halves give in(1) / 2 = 0.5 at the middle. With a cubic, x = 0.75 gives 1 - 0.125 / 2 =
  // 0.9375.
  return x < 0.5 ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

double Power(double x, int n) {
  double r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

double Eval(Ease ease, double x) {
  switch (ease) {
    case Ease::Linear: return x;
    case Ease::InQuad: return x * x;
    case Ease::OutQuad: return x * (2 - x);
    case Ease::InOutQuad: return x < 0.5 ? 2 * x * x : 1 - (2 - 2 * x) * (2 - 2 * x) / 2;
    case Ease::InCubic: return Power(x, 3);
    case Ease::OutCubic: return 1 - Power(1 - x, 3);
    case Ease::InOutCubic: return InOut(x, [](double t) { return Power(t, 3); });
    case Ease::InQuart: return Power(x, 4);
    case Ease::OutQuart: return 1 - Power(1 - x, 4);
    case Ease::InOutQuart: return InOut(x, [](double t) { return Power(t, 4); });
    case Ease::InQuint: return Power(x, 5);
    case Ease::OutQuint: return 1 - Power(1 - x, 5);
    case Ease::InOutQuint: return InOut(x, [](double t) { return Power(t, 5); });
    case Ease::InSine: return 1 - std::cos(PI * x / 2);
    case Ease::OutSine: return std::sin(PI * x / 2);
    case Ease::InOutSine: return (1 - std::cos(PI * x)) / 2;
    // The exponential curves never reach their ends on their own: pin them.
    case Ease::InExpo: return x <= 0 ? 0 : std::pow(2.0, 10 * (x - 1));
    case Ease::OutExpo: return x >= 1 ? 1 : 1 - std::pow(2.0, -10 * x);
    case Ease::InOutExpo:
      if (x <= 0 || x >= 1) return x <= 0 ? 0 : 1;
      return x < 0.5 ? std::pow(2.0, 20 * x - 10) / 2 : 1 - std::pow(2.0, 10 - 20 * x) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - x * x);
    case Ease::OutCirc: return std::sqrt(1 - (x - 1) * (x - 1));
    case Ease::InOutCirc: return InOut(x, [](double t) { return 1 - std::sqrt(1 - t * t); });
    case Ease::InBack: return x * x * ((BACK + 1) * x - BACK);
    case Ease::OutBack: {
      double t = x - 1;
      return t * t * ((BACK + 1) * t + BACK) + 1;
    }
    case Ease::InOutBack: return InOut(x, [](double t) { return t * t * ((BACK_IN_OUT + 1) * t - BACK_IN_OUT); });
    case Ease::InBounce: return 1 - OutBounce(1 - x);
    case Ease::OutBounce: return OutBounce(x);
    case Ease::InOutBounce: return InOut(x, [](double t) { return 1 - OutBounce(1 - t); });
  }
  // Reached only by a value outside the enumeration, which then moves linearly.
  return x;
}

constexpr std::string_view NAMES[EASE_COUNT] = {
    "Linear",    "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",  "InOutQuint", "InSine",
    "OutSine",   "InOutSine", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",    "OutBack",    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float x) {
  // Makes the ends exact whatever the formula yields, and keeps x above 1 from giving InCirc the
  // root of a negative number.
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return static_cast<float>(Eval(ease, x));
}

std::string_view EaseName(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < EASE_COUNT ? NAMES[i] : std::string_view("?");
}

// The match is exact, case included; an unknown name gives nullopt, not a default curve.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < EASE_COUNT; ++i)
    if (NAMES[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
