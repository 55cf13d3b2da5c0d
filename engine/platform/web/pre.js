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

// Browsers keep audio silent until the page is touched: the first tap or key resumes it.
(function () {
  function resume() {
    var sdl = Module["SDL2"];
    var context = sdl && sdl.audioContext;
    if (context && context.state === "suspended") context.resume();
    if (!context || context.state !== "running") return;  // no sound opened yet: try at the next tap
    ["pointerdown", "touchend", "keydown"].forEach(function (type) {
      window.removeEventListener(type, resume, true);
    });
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, resume, true);
  });
})();

// Leaving the page (tab hidden, closed, reloaded) is when an unflushed save would be lost.
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden" && Module["escapeSaveState"] && Module["escapeSaveState"]() !== "saved") {
    console.warn("the page is hidden with a save not yet in IndexedDB");
  }
});

// For the page and its tests: "saved", "pending" or "retrying".
Module["escapeSaveState"] = function () { return Module.ccall("escape_web_probe", "string", ["string"], ["save"]); };
