#!/usr/bin/env bash
# Runs one play script through `escape run` on a fresh data directory.
#   run_script.sh ESCAPE SCRIPT OUTDIR
# Header comments in the script:
#   # content: DIR            the content folder (default: content/)
#   # expect-output: TEXT     the run must fail (exit 1) and print TEXT
#   # args: ...               extra flags for escape run
set -uo pipefail
escape=$1 script=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data" "$out/shots"
content=$(sed -n 's/^# content: *//p' "$script" | head -1)
expected=$(sed -n 's/^# expect-output: *//p' "$script" | head -1)
extra=$(sed -n 's/^# args: *//p' "$script" | head -1)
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
