#!/usr/bin/env bash
# Runs one play script through `escape run` on a fresh data directory.
#   run_script.sh ESCAPE SCRIPT OUTDIR
# Header comments in the script:
#   # content: DIR            the content folder (default: content/)
#   # expect-output: TEXT     the run must fail (exit 1) and print TEXT
#   # args: ...               extra flags for escape run
#   # ads: JSON              the desktop ad networks' ads.json in the data directory
#   # debug-start: N ITEM...  play a scratch copy of the content whose stage starts as a debug start:
#                             flags 1..N set and the items given in order
set -uo pipefail
escape=$1 script=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data" "$out/shots"
content=$(sed -n 's/^# content: *//p' "$script" | head -1)
expected=$(sed -n 's/^# expect-output: *//p' "$script" | head -1)
extra=$(sed -n 's/^# args: *//p' "$script" | head -1)
debug=$(sed -n 's/^# debug-start: *//p' "$script" | head -1)
ads=$(sed -n 's/^# ads: *//p' "$script" | head -1)
[ -n "$ads" ] && printf '%s\n' "$ads" >"$out/data/ads.json"
if [ -n "$debug" ]; then
  read -r maxflag items <<<"$debug"
  from=$(cd "${content:-content}" && pwd)
  content="$out/content"
  # A copy, not links: content paths must not lead outside the content folder.
  cp -r "$from" "$content"
  stage=$(ls "$content"/scenes/1_*.json)
  list=$(printf '"%s", ' $items)
  sed "s/\"type\": \"GameManager\"/&, \"debug\": true, \"maxEnableFlagID\": $maxflag, \"items\": [${list%, }]/" \
    "$from/scenes/$(basename "$stage")" >"$stage"
  grep -q '"debug": true' "$stage" || { echo "$script: the stage has no GameManager to switch"; exit 1; }
fi
args=(run --script "$script" --shots "$out/shots" --data-dir "$out/data" --mute)
[ -n "$content" ] && args+=(--content "$content")
# shellcheck disable=SC2206
[ -n "$extra" ] && args+=($extra)
"$escape" "${args[@]}" >"$out/output.txt" 2>&1
code=$?
cat "$out/output.txt"
if [ -n "$expected" ]; then
  if [ "$code" -ne 1 ]; then echo "expected exit code 1, got $code"; exit 1; fi
  grep -qF -- "$expected" "$out/output.txt" || { echo "expected output: $expected"; exit 1; }
  exit 0
fi
exit "$code"
