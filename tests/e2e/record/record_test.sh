#!/usr/bin/env bash
# A session played in a real window under Xvfb with xdotool, recorded with --record, then replayed
# headless with escape run: the replay must leave the same save file, byte for byte, and the
# screenshot the session took with F12 must come out the same in the replay.
#   record_test.sh ESCAPE OUTDIR
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -uo pipefail
escape=$1 out=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps installs it)"; exit 77; }
done
rm -rf "$out" && mkdir -p "$out/play-data" "$out/replay-data" "$out/shots"

pids=()
# The game ends before the X server: a game that loses its display exits from inside the window
# system's library, skipping its own orderly end.
cleanup() { for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "$1"; [ -f "$out/play.txt" ] && cat "$out/play.txt"; exit 1; }

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x1024x24 -nolisten tcp 2>"$out/xvfb.txt")
pids+=($!)
read -r -t 20 display <&3 || { echo "Xvfb did not start"; cat "$out/xvfb.txt"; exit 1; }
export DISPLAY=":$display"
# Under the address sanitizer, the window system's libraries (D-Bus, the GL driver) leak at exit;
# the leak check is left to the headless runs.
window_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

ASAN_OPTIONS=$window_asan "$escape" play --record "$out/session.play" --data-dir "$out/play-data" --size 540x960 --mute --lang en \
  --verbose >"$out/play.txt" 2>&1 &
play=$!
pids+=($play)
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Beach House" | head -1)
[ -n "$wid" ] || fail "no window appeared"

# Waits up to 10 s for TEXT in the session's log.
await_log() {
  for _ in $(seq 50); do
    grep -qF "$1" "$out/play.txt" && return 0
    sleep 0.2
  done
  fail "the log has no \"$1\""
}
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep "${3:-1}"; }

# The window is the canvas at half size (540 x 960 for 1080 x 1920), y down.
sleep 2.5                     # the title takes taps after its opening
click 270 480 3               # start: a new game opens the guide over the stage
xdotool key --window "$wid" Escape
sleep 1                       # the guide is closed
click 455 272 1.5             # wall 1: the close-up 1b
click 270 470 1.5             # the key: picked up, its close-up shown
xdotool key --window "$wid" Escape
sleep 1
click 100 300 0.5             # a tap on the close-up's bare wall
xdotool mousemove --window "$wid" 120 320 mousedown 1 && sleep 0.3 && xdotool mouseup 1   # a held press
sleep 0.5
xdotool mousemove --window "$wid" 100 300 mousedown 1 && sleep 0.1   # a drag along the wall
for x in 130 160 190; do xdotool mousemove --window "$wid" "$x" 330 && sleep 0.05; done
xdotool mouseup 1
sleep 0.5
xdotool key --window "$wid" F12
await_log "screenshot saved"
sleep 0.5
kill -TERM "$play"            # the window system's quit: the recording is finished and closed
wait "$play"
code=$?
[ "$code" -eq 0 ] || fail "escape play ended with $code"
grep -q "^recorded " "$out/play.txt" || fail "the session did not finish its recording"

cat "$out/session.play"
for line in "tap CanvasTitle/TapStart" "key escape" "tap CanvasGame/Rooms/1/1/1b" "tap CanvasGame/Rooms/1/1b/TemporaryKey" \
  " hold " "move " "up " "shot screenshot-"; do
  grep -qF "$line" "$out/session.play" || fail "the recording has no \"$line\""
done

args=$(sed -n 's/^# args: *//p' "$out/session.play" | head -1)
# shellcheck disable=SC2086
"$escape" run --script "$out/session.play" --data-dir "$out/replay-data" --shots "$out/shots" --mute $args \
  >"$out/replay.txt" 2>&1 || { cat "$out/replay.txt"; fail "the replay failed"; }

save=$(cd "$out/play-data" && ls *.save* 2>/dev/null | grep -v tmp | head -1)
[ -n "$save" ] || fail "the session left no save file"
cmp "$out/play-data/$save" "$out/replay-data/$save" || fail "the replay's save file differs from the session's"
grep -q "key" "$out/play-data/$save" || fail "the save file holds no key: the session did not play"
shot=$(cd "$out/play-data" && ls screenshot-*.png | head -1)
cmp "$out/play-data/$shot" "$out/shots/$shot" || fail "the replay's screenshot $shot differs from the session's"
echo "record test passed: $save and $shot are the same after the replay"
