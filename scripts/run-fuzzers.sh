#!/usr/bin/env bash
# Runs every fuzzer in a folder, FUZZ_JOBS at a time (default: all at once), each
# for SECONDS (0: no time limit) or, with FUZZ_RUNS set, for that many executions.
# Each starts from the committed seeds (tests/fuzz/NAME), copied into a scratch
# corpus (build/fuzz/corpus/NAME) that keeps what the runs find, with the extra
# libFuzzer flags in tests/fuzz/NAME.flags (lines starting with # are comments).
set -euo pipefail
dir=$1
seconds=${2:-10}
jobs=${FUZZ_JOBS:-0}
runs=${FUZZ_RUNS:-}
repo_root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
fuzzers=("$dir"/*)
if [ ${#fuzzers[@]} -eq 0 ]; then echo "fuzz: no fuzzers built"; exit 0; fi
limit=(-max_total_time="$seconds")
[ -n "$runs" ] && limit+=(-runs="$runs")
pids=()
names=()
for f in "${fuzzers[@]}"; do
  name=$(basename "$f")
  corpus="$dir/../corpus/$name"
  mkdir -p "$corpus"
  [ -d "$repo_root/tests/fuzz/$name" ] && cp -n "$repo_root/tests/fuzz/$name"/* "$corpus"/ 2>/dev/null || true
  if [ "$jobs" -gt 0 ]; then
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fi
  flags=()
  flag_file=$repo_root/tests/fuzz/$name.flags
  [ -f "$flag_file" ] && read -r -a flags < <(grep -v '^#' "$flag_file" | tr '\n' ' ') || true
  "$f" "${limit[@]}" "${flags[@]}" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/../$name-" "$corpus" \
    >"$dir/../$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/../$name.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/../$name.log")
    echo "fuzz: $name ok (${executions:-?} executions, ${rate:-?}/s)"
  else
    echo "fuzz: $name FAILED"
    tail -n 40 "$dir/../$name.log"
    failed=1
  fi
done
exit $failed
