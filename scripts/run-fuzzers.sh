#!/usr/bin/env bash
# Runs every fuzzer in a folder for a few seconds each, in parallel.
# Corpora live in build/fuzz/corpus/NAME, seeded from tests/fuzz/NAME when present.
set -euo pipefail
dir=$1
seconds=${2:-10}
repo_root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
fuzzers=("$dir"/*)
if [ ${#fuzzers[@]} -eq 0 ]; then echo "fuzz: no fuzzers built"; exit 0; fi
pids=()
names=()
for f in "${fuzzers[@]}"; do
  name=$(basename "$f")
  corpus="$dir/../corpus/$name"
  mkdir -p "$corpus"
  [ -d "$repo_root/tests/fuzz/$name" ] && cp -n "$repo_root/tests/fuzz/$name"/* "$corpus"/ 2>/dev/null || true
  "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 "$corpus" \
    >"$dir/../$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then echo "fuzz: ${names[$i]} ok ($seconds s)";
  else echo "fuzz: ${names[$i]} FAILED"; tail -n 40 "$dir/../${names[$i]}.log"; failed=1; fi
done
exit $failed
