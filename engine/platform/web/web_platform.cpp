#include "engine/platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "engine/platform/sync_tracker.h"

extern "C" void escape_web_js_link_sdl_helpers();  // library.js

// clang-format off
EM_JS(char*, escape_web_js_query, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
  return allocateUTF8(value);
});

EM_JS(char*, escape_web_js_language, (), {
  var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  return allocateUTF8(tag);
});

EM_JS(int, escape_web_js_open, (const char* url), {
  var opened = window.open(UTF8ToString(url), "_blank", "noopener");
  // With "noopener" browsers return null even when the tab opened; only a thrown error is a failure.
  return 1;
});

EM_JS(int, escape_web_js_load_failed, (), { return Module["escapeDataLoadFailed"] ? 1 : 0; });

EM_JS(void, escape_web_js_sync, (double mark), {
  FS.syncfs(false, function(err) {
    var text = err ? String(err.message || err.errno || err) : "";
    var ptr = allocateUTF8(text);
    Module["_escape_web_sync_done"](mark, err ? 0 : 1, ptr);
    _free(ptr);
  });
});

EM_JS(int, escape_web_js_share, (const char* path, const char* text, const char* link), {
  var file = UTF8ToString(path), message = UTF8ToString(text), url = UTF8ToString(link);
  var bytes = FS.readFile(file);
  var picture = new File([bytes], "image.png", { type: "image/png" });
  var data = { files: [picture], text: message };
  if (url) data.url = url;
  if (navigator.canShare && navigator.canShare(data)) {
    navigator.share(data).catch(function(e) { console.log("share: " + e); });
    return 1;
  }
  // No share sheet (most desktop browsers): the picture is downloaded instead.
  var a = document.createElement("a");
  a.href = URL.createObjectURL(picture);
  a.download = "image.png";
  document.body.appendChild(a);
  a.click();
  setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  return 1;
});
// clang-format on

namespace engine {
namespace {

SyncTracker tracker;
bool dataLoadFailed = false;
bool retryScheduled = false;

std::string TakeString(char* s) {
  std::string out = s ? s : "";
  std::free(s);
  return out;
}

void Flush();

void RetryLater(void*) {
  retryScheduled = false;
  Flush();
}

void Flush() {
  if (dataLoadFailed) return;  // reported once at install; pushing would overwrite what is stored
  double now = emscripten_get_now() / 1000.0;
  if (tracker.Due(now)) {
    escape_web_js_sync(double(tracker.Start()));
  } else if (!tracker.Saved() && !tracker.running() && !retryScheduled) {
    retryScheduled = true;
    emscripten_async_call(RetryLater, nullptr, int((tracker.retryAt() - now) * 1000) + 1);
  }
}

}  // namespace

void WebPlatform::Install() {
  escape_web_js_link_sdl_helpers();
  // A page without threads: the sound device opens at the first touch (pre.js), and samples are
  // rendered a slice a frame instead of on workers.
  Audio::SetThreadsAvailable(false);
  Storage::SetDataDir(DATA_DIR);
  dataLoadFailed = escape_web_js_load_failed() != 0;
  if (dataLoadFailed) {
    Log::Error(std::string("Storage: the saved game in IndexedDB (") + DATA_DIR +
               ") could not be read; this session plays without saving, so that nothing stored is overwritten");
  }
  Storage::SetWriteObserver([] {
    tracker.Wrote();
    Flush();
  });
  // The browser's first language; a ?lang= parameter is the browser build's --lang.
  std::string lang = QueryParameter("lang");
  std::string error;
  if (lang.empty()) lang = TakeString(escape_web_js_language());
  if (!lang.empty() && !Device::SetLanguageOverride(lang, error)) Log::Error("Language: " + error);
  Device::SetOpener([](const std::string& url) { return escape_web_js_open(url.c_str()) != 0; });
  Device::SetSharer([](const std::string& path, const std::string& text, const std::string& link) {
    return escape_web_js_share(path.c_str(), text.c_str(), link.c_str()) != 0;
  });
}

std::string WebPlatform::QueryParameter(const std::string& name) {
  return TakeString(escape_web_js_query(name.c_str()));
}

Vec2 WebPlatform::ViewportSize() {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  return {float(w), float(h)};
}

const char* WebPlatform::SaveState() {
  if (tracker.Saved()) return "saved";
  return tracker.failures() > 0 ? "retrying" : "pending";
}

void WebPlatform::SyncFinished(double mark, bool ok, const std::string& error) {
  double now = emscripten_get_now() / 1000.0;
  tracker.Finished(uint64_t(mark), ok, now);
  if (!ok) {
    Log::Error("Storage: writing " + std::string(DATA_DIR) + " to IndexedDB failed (" + error + "), attempt " +
               std::to_string(tracker.failures()) + "; not saved yet, trying again");
  }
  Flush();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void escape_web_sync_done(double mark, int ok, const char* error) {
  engine::WebPlatform::SyncFinished(mark, ok != 0, error ? error : "");
}

// The player's first tap or key (pre.js): the moment the browser lets a page start sound.
extern "C" EMSCRIPTEN_KEEPALIVE void escape_web_audio_gesture() { engine::Audio::RequestDevice(); }
