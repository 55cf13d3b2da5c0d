#!/usr/bin/env bash
# A real window under Xvfb: the program opens a window, a real X pointer click lands on the fixture
# button, whose handler writes a log line, and F12 saves a screenshot of the window. Then the game
# itself: in the stage, the window loses the focus for 11 s, and coming back shows the resume
# interstitial.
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
shot=$(ls "$out"/data/screenshot-*.png)

# Waits up to 10 s for TEXT in the game's log.
await_log() {
  for _ in $(seq 50); do
    grep -qF "$1" "$out/game.txt" && return 0
    sleep 0.2
  done
  echo "the log has no \"$1\""
  cat "$out/game.txt"
  exit 1
}
kill "${pids[1]}" 2>/dev/null
wait "${pids[1]}" 2>/dev/null
mkdir -p "$out/game"
echo '{"loadDelaySeconds": 0}' >"$out/game/ads.json"
"$escape" play --data-dir "$out/game" --size 540x960 --mute --verbose >"$out/game.txt" 2>&1 &
pids+=($!)
game=$(timeout 20 xdotool search --sync --onlyvisible --name "Beach House" | head -1)
[ -n "$game" ] || { echo "no game window appeared"; cat "$out/game.txt"; exit 1; }
sleep 2.5  # the title takes taps after its opening
xdotool mousemove --window "$game" 270 480 click 1
await_log "Vantor Ads loading complete."
xdotool windowfocus --sync "$game"
# Without a window manager the focus can go to the root window: the game's window loses it.
xdotool windowfocus "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
await_log "pause!"
sleep 11
xdotool windowfocus "$game"
await_log "resume!"
await_log "interstitial!"
await_log "Showing Ad: Interstitial_Android"
echo "window test passed: $shot; the resume interstitial after 11 s out of focus"
