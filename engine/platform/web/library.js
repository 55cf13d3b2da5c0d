// JavaScript that SDL's own JavaScript calls: emscripten links a library function only when compiled
// code depends on it, and SDL reaches these from EM_ASM blocks, which declare nothing.
mergeInto(LibraryManager.library, {
  escape_web_js_link_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  escape_web_js_link_sdl_helpers: function () {},
});
