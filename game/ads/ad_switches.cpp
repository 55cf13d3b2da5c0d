/*
 * Keeps the links in a function-local static, constructed at the first call.
 */
#include "game/ads/ad_switches.h"

AdLinks& adLinks() {
  static AdLinks links;
  return links;
}
