// Runs before main(): the save directory is mounted on IndexedDB and its stored files are loaded
// into memory first, so the game starts with what the last visit saved. A failed load is remembered:
// the game then never flushes, since that would overwrite the stored save with an empty one.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("escape-data");
  FS.syncfs(true, function (err) {
    if (err) {
      Module["escapeDataLoadFailed"] = true;
      console.error("IndexedDB: the saved game could not be read: " + (err.message || err));
    }
    removeRunDependency("escape-data");
  });
});

// Browsers keep audio shut until the page is touched, so the sound device opens in the first tap
// or key itself (Audio::RequestDevice): an audio context made inside the gesture starts running,
// where one made before it (or, in some browsers, after it) stays suspended. A context that is
// suspended anyway is resumed at each gesture until it runs.
(function () {
  var GESTURES = ["pointerdown", "pointerup", "touchend", "keydown"];
  function gesture() {
    if (!Module["calledRun"]) return;  // the game is not there yet: the next gesture opens it
    if (!Module["escapeAudioRequested"]) {
      Module["escapeAudioRequested"] = true;
      Module["_escape_web_audio_gesture"]();
    }
    var sdl = Module["SDL2"];
    var context = sdl && sdl.audioContext;
    if (context && context.state === "suspended") context.resume();
    // Muted, or no device: nothing more to do at a gesture.
    if (context && context.state !== "running") return;
    GESTURES.forEach(function (type) { window.removeEventListener(type, gesture, true); });
  }
  GESTURES.forEach(function (type) { window.addEventListener(type, gesture, true); });
})();

// Leaving the page (tab hidden, closed, reloaded) is when an unflushed save would be lost.
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden" && Module["escapeSaveState"] && Module["escapeSaveState"]() !== "saved") {
    console.warn("the page is hidden with a save not yet in IndexedDB");
  }
});

// For the page and its tests: "saved", "pending" or "retrying".
Module["escapeSaveState"] = function () { return Module.ccall("escape_web_probe", "string", ["string"], ["save"]); };
