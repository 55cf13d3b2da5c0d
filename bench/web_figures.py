#!/usr/bin/python3
"""The browser build's figures: download size (total and per file of out/web/), the time from
navigation to the first drawn frame in headless chromium, and a frame's cost in the browser (the
mean of the frames of the stage standing still, update + drawing + presenting + audio, as the page
measures them), with sound: while the stage's music is rendered a slice a frame, and once it plays.
Also how long the music takes to be rendered after the stage has loaded. Prints a table for the
README.

    bench/web_figures.py [RUNS]      RUNS page loads (default 5): the median is shown
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "web"))
import browser_test as bt  # noqa: E402


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    web_dir = os.path.join(bt.ROOT, "out", "web")
    sizes = {name: os.path.getsize(os.path.join(web_dir, name)) for name in sorted(os.listdir(web_dir))}
    first_frames, rendering, music, frames = [], [], [], []
    with bt.Session() as session:
        for _ in range(runs):
            page = session.fresh_page()
            page.wait_running()
            first_frames.append(page.eval("Module.escapeFirstFrame"))
            page.pause_frames(150)
            page.tap("CanvasTitle/TapStart")  # the first tap: the sound device opens
            bt.wait_for("the stage", lambda: page.probe("scene") == bt.STAGE)
            loaded = time.monotonic()
            page.probe("frames")
            page.pause_frames(60)
            rendering.append(float(page.probe("frames").split()[0]))
            bt.wait_for("the stage's music to be rendered", lambda: page.audio()[2] == 0, interval=0.05)
            music.append(time.monotonic() - loaded)
            page.idle()
            page.probe("frames")
            page.pause_frames(240)
            frames.append(float(page.probe("frames").split()[0]))
    print("| Measurement (headless chromium, software WebGL) | Result |")
    print("|---|---|")
    print(f"| Download, total | {sum(sizes.values()) / 1024:.0f} KiB |")
    for name, size in sizes.items():
        print(f"|   {name} | {size / 1024:.0f} KiB |")
    print(f"| Navigation to the first drawn frame (median of {runs}) | {statistics.median(first_frames):.0f} ms |")
    print(f"| Stage frame while its music renders (median of {runs}) | {statistics.median(rendering):.2f} ms |")
    print(f"| Stage loaded to its music rendered (median of {runs}) | {statistics.median(music):.1f} s |")
    print(f"| Steady stage frame, update + draw + present (median of {runs}) | {statistics.median(frames):.2f} ms |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
