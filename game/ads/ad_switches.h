// The development switches the placements obey, owned by the scenes' managers (GameManager for the
// stage, TitleSceneManager for the title, ClearSceneManager for the clear scene), which sit above
// the ads; game/wiring.cpp fills the links. An empty link, or a scene without its manager, reads as
// both switches off.
#pragma once

#include <string>

struct AdSwitches {
  bool remove = false;  // no ad of this scene (removeAds, removeAd, removeInterstitial)
  bool test = false;    // the network's test units (testAd)
};

struct AdLinks {
  AdSwitches (*stage)() = nullptr;
  AdSwitches (*title)() = nullptr;
  AdSwitches (*clear)() = nullptr;

  static AdSwitches Read(AdSwitches (*link)()) { return link ? link() : AdSwitches{}; }
};

AdLinks& adLinks();

// The unit in use: the format's test unit when `test`, else the Android identifier.
inline std::string ChooseAdUnit(bool test, const char* testUnit, const std::string& android) {
  return test ? std::string(testUnit) : android;
}
