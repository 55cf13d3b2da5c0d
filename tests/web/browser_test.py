#!/usr/bin/python3
"""The browser build played in Debian's headless chromium, driven over its remote debugging protocol.

Loads the page from 127.0.0.1, reaches the title, taps into the stage with touch events, skips the
guide, turns a wall, picks up the towel, waits until the save is in IndexedDB, reloads the page and finds the towel
still in the item box. Every step leaves a screenshot in OUT_DIR (look at them).

It plays with sound, started the way a player starts it: by the first tap, with chromium's default
autoplay policy (sound shut until the page is touched). After the taps that play the title's
start sound and the stage's music, frames must keep coming, the audio context must run, and the
page's sound output must carry a signal.

    tests/web/browser_test.py [OUT_DIR]     default out/web-test; needs out/web (scripts/web)
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIDTH, HEIGHT = 540, 960
STAGE = "Stage"  # the name in content/scenes/1_stage.json
# Seconds for any one step: a cold start compiles the wasm on a busy machine.
TIMEOUT = float(os.environ.get("WEB_TEST_TIMEOUT", "60"))
# While sounds start and the music renders, a second must bring at least this many frames, and no
# wait between two animation frames may be longer than this: the animation frame comes 60 times a
# second, and on a busy machine a little more than 20, while a sound rendered in one piece (a
# minute of music) holds the page for a second or more.
MIN_FRAMES_PER_SECOND = 10
MAX_FRAME_GAP_MS = 300


class Failure(Exception):
    pass


CONSOLE = []  # the page's console lines, shown when the test fails


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, check, timeout=TIMEOUT, interval=0.1):
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


class Page:
    """One tab, spoken to over the protocol's websocket."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=TIMEOUT, suppress_origin=True)
        self.next_id = 0
        self.console = CONSOLE

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            try:
                message = json.loads(self.ws.recv())
            except websocket.WebSocketTimeoutException:
                raise Failure(f"{method}: no answer in {TIMEOUT:.0f} s: the page is stuck") from None
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            if message.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:400])
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})

    def eval(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def probe(self, question):
        return self.eval(f"Module.ccall('escape_web_probe', 'string', ['string'], [{json.dumps(question)}])")

    def point_of(self, path):
        text = self.eval(f"Module.ccall('escape_web_point_of', 'string', ['string'], [{json.dumps(path)}])")
        if not text:
            raise Failure(f"nothing shown at {path}")
        x, y = (float(v) for v in text.split())
        return x, y

    def tap(self, path):
        """A finger on the object's centre: through the browser's touch events, SDL and the event pump."""
        x, y = self.point_of(path)
        point = [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.pause_frames(2)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.pause_frames(2)

    def click(self, path):
        """The mouse: pressed and released on the object's centre."""
        x, y = self.point_of(path)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
            self.pause_frames(2)

    def pause_frames(self, n):
        self.eval("new Promise(r => { let n = %d; const f = () => (--n > 0 ? requestAnimationFrame(f) : r(1)); "
                  "requestAnimationFrame(f); })" % n)

    def idle(self):
        # The game's own idea of busy (panel up, fade, a scene change asked for), settled for a moment.
        def settled():
            if self.probe("busy") != "no":
                return False
            self.pause_frames(6)
            return self.probe("busy") == "no"
        wait_for("the game to be idle", settled)

    def state(self):
        return self.eval("document.body && typeof Module === 'object' && Module.calledRun ? "
                         "document.body.getAttribute('data-state') : ''")

    def wait_running(self):
        wait_for("the first frame", lambda: self.state() in ("running", "failed"))
        if self.state() == "failed":
            raise Failure("the page failed: " + str(self.eval("document.getElementById('status').textContent")))

    def frames_in(self, seconds):
        """The game's frames in this many seconds of real time (the page's own counter), and the longest
        wait between two animation frames in it, in milliseconds."""
        self.probe("frames")
        longest = self.eval("new Promise(r => { let last = performance.now(), longest = 0; const end = last + %d;"
                            " const f = t => { const now = performance.now(); longest = Math.max(longest, now - last);"
                            " last = now; now < end ? requestAnimationFrame(f) : r(longest); };"
                            " requestAnimationFrame(f); })" % (seconds * 1000))
        return int(self.probe("frames").split()[1]), longest

    def audio(self):
        """The mixer's name, the voices playing and the clips waiting to be rendered."""
        name, playing, queued = self.probe("audio").split()
        return name, int(playing), int(queued)

    def listen(self):
        """An analyser on SDL's output node, read by loudest() (the page's sound, as the speakers get it)."""
        self.eval("(() => { const sdl = Module.SDL2; const a = sdl.audioContext.createAnalyser(); a.fftSize = 2048;"
                  " sdl.audio.scriptProcessorNode.connect(a); window.escapeAnalyser = a; return 1; })()")

    def loudest(self, seconds):
        """The largest sample (0..1) heard in this many seconds."""
        return self.eval("new Promise(r => { const a = window.escapeAnalyser, d = new Float32Array(a.fftSize);"
                         " let peak = 0; const end = performance.now() + %d;"
                         " const f = () => { a.getFloatTimeDomainData(d); for (const v of d) peak = Math.max(peak, Math.abs(v));"
                         " performance.now() < end ? setTimeout(f, 20) : r(peak); }; f(); })" % (seconds * 1000))

    def shot(self, out_dir, name):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path = os.path.join(out_dir, name + ".png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print(f"  shot {path}")


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: expected {wanted!r}, got {actual!r}")
    print(f"  ok {what} = {actual!r}")


class Session:
    """serve-web on a free port of 127.0.0.1 and a headless chromium with a profile of its own."""

    def __enter__(self):
        web_dir = os.path.join(ROOT, "out", "web")
        if not os.path.isfile(os.path.join(web_dir, "escape.wasm")):
            raise Failure(f"{web_dir} has no build: run scripts/web")
        self.port = free_port()
        env = dict(os.environ, SERVE_WEB_QUIET="1")
        self.server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "serve-web"), "--port",
                                        str(self.port), "--dir", web_dir], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        self.profile = tempfile.mkdtemp(prefix="escape-chromium-")
        self.browser = None
        self.page = None
        try:
            self.server.stdout.readline()  # "serving ... at ..."
            self.browser = subprocess.Popen([
                shutil.which("chromium") or "/usr/bin/chromium", "--headless=new", "--no-sandbox",
                "--no-first-run", "--no-default-browser-check", "--disable-gpu-sandbox",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                f"--window-size={WIDTH},{HEIGHT}", f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
                "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            port_file = os.path.join(self.profile, "DevToolsActivePort")
            wait_for("chromium's debugging port",
                     lambda: os.path.exists(port_file) and open(port_file).read().count("\n") >= 1)
            debug_port = open(port_file).read().split("\n")[0].strip()
            targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{debug_port}/json/list"))
            page_target = next(t for t in targets if t["type"] == "page")
            self.page = Page(page_target["webSocketDebuggerUrl"])
            self.page.call("Runtime.enable")
            self.page.call("Page.enable")
            self.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                           mobile=True)
            self.page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def fresh_page(self):
        """The page loaded anew, with sound unless WEB_TEST_SOUND=0."""
        mute = "&mute=1" if os.environ.get("WEB_TEST_SOUND") == "0" else ""
        self.page.call("Page.navigate", url=f"http://127.0.0.1:{self.port}/index.html?lang=en{mute}")
        return self.page

    def __exit__(self, *exc):
        if self.browser:
            self.browser.terminate()
            try:
                self.browser.wait(10)
            except subprocess.TimeoutExpired:
                self.browser.kill()
        self.server.terminate()
        self.server.wait(10)
        shutil.rmtree(self.profile, ignore_errors=True)
        return False


def expect_frames_keep_coming(page, what):
    frames, longest = page.frames_in(1.0)
    if frames < MIN_FRAMES_PER_SECOND or longest > MAX_FRAME_GAP_MS:
        raise Failure(f"{what}: {frames} frames in a second, the longest wait {longest:.0f} ms (expected at least "
                      f"{MIN_FRAMES_PER_SECOND} frames, no wait over {MAX_FRAME_GAP_MS} ms): the page stalls")
    print(f"  ok {what}: {frames} frames in a second, the longest wait {longest:.0f} ms")


def run(out_dir):
    sound = os.environ.get("WEB_TEST_SOUND") != "0"
    os.makedirs(out_dir, exist_ok=True)
    with Session() as session:
        page = session.fresh_page()
        print("load the page")
        page.wait_running()
        expect("scene", page.probe("scene"), "Title")
        wait_for("the first writes (preferences) to reach IndexedDB", lambda: page.probe("save") == "saved")
        page.pause_frames(150)  # the title's tap prompt appears after its intro
        page.shot(out_dir, "01_title")

        if sound:
            expect("sound before the first tap", page.audio()[0], "opening")
            expect("audio context before the first tap", page.eval("!!(Module.SDL2 && Module.SDL2.audioContext)"), False)

        print("tap into the stage")
        page.tap("CanvasTitle/TapStart")
        if sound:
            # The tap opened the device and started the title's sounds, rendered on the frame.
            wait_for("the sound device", lambda: page.audio()[0] == "sdl_mixer")
            expect("audio context after the first tap", page.eval("Module.SDL2.audioContext.state"), "running")
            page.listen()
        expect_frames_keep_coming(page, "after the tap that plays the start sound")
        wait_for("the stage", lambda: page.probe("scene") == STAGE)
        # The stage's music (about a minute of it) renders now, a slice a frame.
        expect_frames_keep_coming(page, "while the stage's music renders")
        page.idle()
        page.shot(out_dir, "02_stage_guide")
        page.tap("CanvasGame/Tutorial/Guide/SkipButton")  # the guide a new game opens
        page.idle()
        expect("view", page.probe("view"), "1")
        page.shot(out_dir, "02_stage_wall1")
        if sound:
            wait_for("the stage's music to be rendered", lambda: page.audio()[2] == 0)
            name, playing, _ = page.audio()
            if playing < 1:
                raise Failure(f"the stage plays no sound ({name}, {playing} voices)")
            peak = page.loudest(1.0)
            if peak < 0.005:
                raise Failure(f"the page's sound output is silent (peak {peak:.4f}) while {playing} voices play")
            print(f"  ok the stage's music plays: {playing} voices, output peak {peak:.3f}")

        print("turn a wall")
        page.tap("CanvasGame/LeftArrow")
        page.idle()
        expect("view", page.probe("view"), "4")
        page.shot(out_dir, "03_wall4")

        print("pick up the towel")
        page.tap("CanvasGame/Rooms/4/4/4a")
        page.idle()
        expect("view", page.probe("view"), "4a")
        page.tap("CanvasGame/Rooms/4/4a/Towel")
        page.idle()
        page.shot(out_dir, "04_towel_taken")
        page.click("CanvasGame/ItemDialog/Panel/Background/CloseButton")  # the mouse works as well
        page.idle()
        expect("towel in the box", page.probe("item towel"), "yes")
        wait_for("the save to reach IndexedDB", lambda: page.probe("save") == "saved")
        page.shot(out_dir, "05_towel_in_box")

        print("reload the page")
        page.eval("window.escapeBeforeReload = true")
        page.call("Page.reload", ignoreCache=True)
        wait_for("the reloaded page", lambda: page.eval("!window.escapeBeforeReload"))
        page.wait_running()
        expect("scene after the reload", page.probe("scene"), "Title")
        page.pause_frames(150)
        page.shot(out_dir, "06_title_after_reload")
        page.tap("CanvasTitle/TapStart")
        wait_for("the stage", lambda: page.probe("scene") == STAGE)
        page.idle()
        expect("towel in the box after the reload", page.probe("item towel"), "yes")
        page.shot(out_dir, "07_towel_after_reload")
        errors = [line for line in page.console if "exception" in line or "Aborted" in line]
        if errors:
            raise Failure("the page logged errors:\n  " + "\n  ".join(errors))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "out", "web-test")
    try:
        run(out_dir)
    except Failure as e:
        print(f"FAILED {e}", file=sys.stderr)
        if CONSOLE:
            print("the page's console:\n  " + "\n  ".join(CONSOLE[-40:]), file=sys.stderr)
        return 1
    print(f"passed: the browser build, screenshots in {out_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
