// WebPlatform: the browser's side of the platform layer. Install() points the desktop's seams at
// the browser: the language comes from the browser's list, web addresses open in a new tab, a share
// goes to the share sheet (or downloads the picture where there is none), and every write to the
// save directory is flushed to IndexedDB, counting as saved only once the flush has completed. The
// audio runs without threads and opens its device at the player's first touch.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class WebPlatform {
 public:
  // The directory pre.js mounts on IndexedDB and loads before main() runs.
  static constexpr const char* DATA_DIR = "/data";
  // Where the packed content is mounted.
  static constexpr const char* CONTENT_DIR = "/content";

  static void Install();

  // A parameter of the page's address ("?lang=ja"); empty when absent.
  static std::string QueryParameter(const std::string& name);
  // The size of the page's viewport in CSS pixels.
  static Vec2 ViewportSize();

  // "saved", "pending" (a flush is due or running) or "retrying" (the last flush failed).
  static const char* SaveState();
  // The flush that started with `mark` finished (called from JavaScript).
  static void SyncFinished(double mark, bool ok, const std::string& error);
};

}  // namespace engine
