#!/usr/bin/env bash
# A real window under Xvfb: the program opens a window, a real X pointer click lands on the fixture
# button, whose handler writes a log line, and F12 saves a screenshot of the window.
#   window_test.sh ESCAPE OUTDIR
set -uo pipefail
escape=$1 out=$2
rm -rf "$out" && mkdir -p "$out/data"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps installs it)"; exit 1; }
done

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; }
trap cleanup EXIT

# -displayfd picks a free display number and tells it on the descriptor.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x1024x24 -nolisten tcp 2>"$out/xvfb.txt")
pids+=($!)
read -r -t 20 display <&3 || { echo "Xvfb did not start"; cat "$out/xvfb.txt"; exit 1; }
export DISPLAY=":$display"

"$escape" play --content tests/fixtures/app --data-dir "$out/data" --size 540x960 --mute --verbose \
  >"$out/log.txt" 2>&1 &
pids+=($!)

wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Beach House" | head -1)
[ -n "$wid" ] || { echo "no window appeared"; cat "$out/log.txt"; exit 1; }

# The fixture button sits at the centre of the canvas, so at the centre of the window.
sleep 1
geometry=$(xdotool getwindowgeometry "$wid")
size=$(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
read -r w h <<<"$size"
xdotool mousemove --window "$wid" $((w / 2)) $((h / 2)) click 1

for _ in $(seq 50); do
  grep -q "fixture button pressed" "$out/log.txt" && break
  sleep 0.2
done
grep -q "fixture button pressed" "$out/log.txt" || { echo "the click did not reach the button"; cat "$out/log.txt"; exit 1; }

xdotool key --window "$wid" F12
for _ in $(seq 50); do
  ls "$out"/data/screenshot-*.png >/dev/null 2>&1 && break
  sleep 0.2
done
ls "$out"/data/screenshot-*.png >/dev/null 2>&1 || { echo "no screenshot was saved"; cat "$out/log.txt"; exit 1; }
echo "window test passed: $(ls "$out"/data/screenshot-*.png)"
