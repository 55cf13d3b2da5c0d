#!/usr/bin/env bash
# Screenshots of the stage to look at, written to OUTDIR:
#   - every wall and close-up at the start of a new game (views.play);
#   - every wall and close-up with the chain solved up to the front door, from a debug start that sets
#     flags 1 to 39 (the stage scene with GameManager.debug on, in a scratch copy of the content);
#   - the title, the new-game question and the clear scene in each of the five languages.
# Usage: tests/e2e/stage/shots.sh [ESCAPE] [OUTDIR]   (defaults: build/escape, out/stage-shots)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
escape=${1:-$root/build/escape}
out=${2:-$root/out/stage-shots}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

run() {  # run SCRIPT CONTENT LANG
  rm -rf "$work/data"
  "$escape" run --script "$1" --content "$2" --lang "$3" --shots "$out" --data-dir "$work/data" --mute >/dev/null
}

run "$root/tests/e2e/stage/views.play" "$root/content" en

# The debug start: the same content, but the stage scene starts with flags 1..39 set.
mkdir -p "$work/solved/scenes"
# Copies, not links: the loader refuses a path that resolves outside the content folder.
for part in art sfx prefabs resources; do cp -r "$root/content/$part" "$work/solved/$part"; done
cp "$root/content/scenes/0_title.json" "$root/content/scenes/2_clear.json" "$work/solved/scenes/"
sed 's/"type": "GameManager", "language": "SYSTEM"/"type": "GameManager", "language": "SYSTEM", "debug": true, "maxEnableFlagID": 39/' \
  "$root/content/scenes/1_stage.json" >"$work/solved/scenes/1_stage.json"
grep -q '"debug": true' "$work/solved/scenes/1_stage.json" || { echo "shots.sh: the stage scene has no GameManager to switch"; exit 1; }
cat >"$work/solved.play" <<'PLAY'
expect scene 0
wait 2.2
tap CanvasTitle/TapStart
idle
tap CanvasGame/Tutorial/Guide/SkipButton
expect scene 1
expect view 1
tap CanvasGame/Rooms/1/1/DoorTouch
shot solved_wall1
tap CanvasGame/Rooms/1/1/1a
idle
expect view 1a
shot solved_view1a
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/1/1/1b
idle
expect view 1b
shot solved_view1b
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/1/1/1c
idle
expect view 1c
shot solved_view1c
tap CanvasGame/BackArrow
idle
tap CanvasGame/LeftArrow
idle
expect view 4
shot solved_wall4
tap CanvasGame/Rooms/4/4/4a
idle
expect view 4a
shot solved_view4a
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/4/4/4b
idle
expect view 4b
shot solved_view4b
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/4/4/4c
idle
expect view 4c
shot solved_view4c
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/4/4/4d
idle
expect view 4d
shot solved_view4d
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/4/4/4e
idle
expect view 4e
shot solved_view4e
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/4/4/4f
idle
expect view 4f
shot solved_view4f
tap CanvasGame/BackArrow
idle
tap CanvasGame/LeftArrow
idle
expect view 3
shot solved_wall3
tap CanvasGame/Rooms/3/3/3a
idle
expect view 3a
shot solved_view3a
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/3/3/3b
idle
expect view 3b
shot solved_view3b
tap CanvasGame/Rooms/3/3b/3ba
idle
expect view 3ba
shot solved_view3ba
tap CanvasGame/BackArrow
idle
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/3/3/3c
idle
expect view 3c
shot solved_view3c
tap CanvasGame/BackArrow
idle
tap CanvasGame/LeftArrow
idle
expect view 2
shot solved_wall2
tap CanvasGame/Rooms/2/2/2a
idle
expect view 2a
shot solved_view2a
tap CanvasGame/Rooms/2/2a/2aa
idle
expect view 2aa
shot solved_view2aa
tap CanvasGame/BackArrow
idle
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/2/2/2b
idle
expect view 2b
shot solved_view2b
tap CanvasGame/BackArrow
idle
tap CanvasGame/Rooms/2/2/2c
idle
expect view 2c
shot solved_view2c
tap CanvasGame/BackArrow
idle
PLAY
run "$work/solved.play" "$work/solved" en

for lang in ja en ko zh-Hans zh-Hant; do
  "$escape" shot --scene 0 --after 3 --lang "$lang" --out "$out/title_$lang.png" --data-dir "$work/data" >/dev/null
  "$escape" shot --scene 2 --after 4.5 --lang "$lang" --out "$out/clear_$lang.png" --data-dir "$work/data" >/dev/null
  cat >"$work/question.play" <<PLAY
wait 2.2
tap CanvasTitle/TapStart
idle
tap CanvasGame/Tutorial/Guide/SkipButton
tap CanvasGame/Rooms/1/1/1b
idle
tap CanvasGame/Rooms/1/1b/TemporaryKey
relaunch
wait 0.6
tap CanvasTitle/NewGameButton
shot question_$lang
PLAY
  run "$work/question.play" "$root/content" "$lang"
done
echo "screenshots in $out"
