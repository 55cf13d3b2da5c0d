#!/usr/bin/env bash
# The golden determinism check: one play script over the stage, run twice on fresh data directories,
# must leave the same save file and the same screenshots byte for byte, and those bytes must hash to
# the values recorded in golden.sha256. A difference between the two runs is a determinism fault; a
# difference from the record alone means the content or the drawing changed: look at the new
# screenshots, then record them with --update.
#   determinism.sh ESCAPE OUTDIR [--update]
set -uo pipefail
escape=$1 out=$2 update=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../stage/new_game_to_clear.play"
record="$here/golden.sha256"

run_once() {
  local dir=$1
  rm -rf "$dir" && mkdir -p "$dir/data" "$dir/shots"
  "$escape" run --script "$script" --shots "$dir/shots" --data-dir "$dir/data" --mute --lang en >"$dir/output.txt" 2>&1 ||
    { cat "$dir/output.txt"; echo "determinism: the play script failed in $dir"; exit 1; }
  # Paths relative to the run's folder, sorted, so the two runs list alike.
  (cd "$dir" && find data shots -type f | LC_ALL=C sort | xargs sha256sum) >"$dir/hashes.txt"
}

run_once "$out/first"
run_once "$out/second"
if ! diff -u "$out/first/hashes.txt" "$out/second/hashes.txt"; then
  echo "determinism: two runs of the same script differ (above)"
  exit 1
fi
if [ "$update" = "--update" ]; then
  cp "$out/first/hashes.txt" "$record"
  echo "determinism: recorded $(wc -l <"$record") hashes in $record"
  exit 0
fi
if ! diff -u "$record" "$out/first/hashes.txt"; then
  echo "determinism: the runs agree but differ from $record; look at $out/first/shots, then run"
  echo "  bash tests/e2e/golden/determinism.sh $escape $out --update"
  exit 1
fi
echo "determinism: $(wc -l <"$record") files match the record on two runs"
