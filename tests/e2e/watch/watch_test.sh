#!/usr/bin/env bash
# Live editing under Xvfb: `escape play --watch` on a copy of the content, in the stage; a view's
# JSON is edited and the change must be on screen within a second (a log line, then a screenshot
# that differs from the one before); then a broken edit must be refused with its problem printed,
# the game still running on the last good scene.
#   watch_test.sh ESCAPE OUTDIR
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -uo pipefail
escape=$1 out=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps installs it)"; exit 77; }
done
rm -rf "$out" && mkdir -p "$out/data"
cp -r content "$out/content"
view="$out/content/prefabs/stage/view_1.json"

pids=()
# The game ends before the X server: a game that loses its display exits from inside the window
# system's library, skipping its own orderly end.
cleanup() { for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "$1"; cat "$out/play.txt"; exit 1; }

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x1024x24 -nolisten tcp 2>"$out/xvfb.txt")
pids+=($!)
read -r -t 20 display <&3 || { echo "Xvfb did not start"; cat "$out/xvfb.txt"; exit 1; }
export DISPLAY=":$display"
# Under the address sanitizer, the window system's libraries (D-Bus, the GL driver) leak at exit;
# the leak check is left to the headless runs.
window_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

ASAN_OPTIONS=$window_asan "$escape" play --watch --content "$out/content" --data-dir "$out/data" --size 540x960 --mute --lang en \
  >"$out/play.txt" 2>&1 &
play=$!
pids+=($play)
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Beach House" | head -1)
[ -n "$wid" ] || fail "no window appeared"

# Waits up to $2 seconds (default 10) for TEXT in the log; the time it took in $waited.
await_log() {
  local limit=${2:-10} start
  start=$(date +%s.%N)
  while ! grep -qF -- "$1" "$out/play.txt"; do
    waited=$(echo "$(date +%s.%N) - $start" | bc)
    (($(echo "$waited > $limit" | bc))) && fail "no \"$1\" in the log after $limit s"
    sleep 0.05
  done
  waited=$(echo "$(date +%s.%N) - $start" | bc)
}
# F12, then the newest screenshot's path in $shot.
screenshot() {
  local before
  before=$(ls "$out"/data/screenshot-*.png 2>/dev/null | wc -l)
  xdotool key --window "$wid" F12
  for _ in $(seq 50); do
    [ "$(ls "$out"/data/screenshot-*.png 2>/dev/null | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  shot=$(ls -t "$out"/data/screenshot-*.png | head -1)
}

await_log "watch: reloading the scene"
sleep 2.5
xdotool mousemove --window "$wid" 270 480 click 1   # a new game
sleep 3
xdotool key --window "$wid" Escape                   # the guide closes
sleep 1
xdotool mousemove --window "$wid" 455 272 click 1   # into the close-up 1b, which the reload keeps
sleep 1.5
screenshot
before_edit=$shot
save=$(ls "$out"/data/*.savedata.json)
cp "$save" "$out/save-before-edit.json"

# On screen within a second; a sanitizer build (the CI sets ASAN_OPTIONS) runs several times slower.
limit=1
[ -n "${ASAN_OPTIONS:-}" ] && limit=3
# A magenta band across the top of wall 1, the first child of the view.
sed -i '1s/"children": \[/"children": [ { "name": "WatchMark", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 300] }, "components": [ { "type": "Image", "color": [1, 0, 1, 1], "raycastTarget": false } ] },/' "$view"
grep -q WatchMark "$view" || fail "the edit did not apply"
await_log "watch: reloaded scene 1" "$limit"
reload_seconds=$waited
echo "the reload was seen after $reload_seconds s"
await_log "watch: back at view 1b" "$limit"
cmp "$save" "$out/save-before-edit.json" || fail "the reload changed the save file"
xdotool key --window "$wid" Escape                   # back out to wall 1, where the band is
sleep 1
screenshot
after_edit=$shot
cmp -s "$before_edit" "$after_edit" && fail "the screen did not change after the edit"
grep -q "prefabs/stage/view_1.json changed" "$out/play.txt" || fail "the changed file was not named"

# A broken edit: the file cut short.
head -c 200 "$view" >"$view.new" && mv "$view.new" "$view"
await_log "watch: the edit was refused" 3
grep -F "view_1.json" "$out/play.txt" | grep -vF "changed" | head -3
grep -F "view_1.json" "$out/play.txt" | grep -qvF "changed" || fail "the problem of the broken file was not printed"
sleep 0.5
kill -0 "$play" 2>/dev/null || fail "the game stopped after the broken edit"
screenshot
cmp -s "$after_edit" "$shot" || echo "note: the screen moved on after the refused edit ($shot)"
kill -TERM "$play"  # the window system's quit: the reloaded scenes end in order
wait "$play"
code=$?
[ "$code" -eq 0 ] || fail "escape play ended with $code after the reloads"
echo "watch test passed: the edit was reloaded after $reload_seconds s; the broken edit was refused"
echo "screenshots: $before_edit $after_edit $shot"
