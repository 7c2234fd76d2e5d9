#!/usr/bin/env bash
# First-frame timings of the game beside the platform's floor program, one run
# so that the ratios hold on a busy machine: each program's own "first frame
# N us after entry" trace, and black-box, from starting `wine` to that frame.
set -euo pipefail
build_dir=$1
rounds=${2:-5}
source "$(dirname "$0")/wine-env.sh"
"$(dirname "$0")/wine-prefix.sh"
export WINEDEBUG=-all,+debugstr
wineserver -w  # the server of a program run just before lingers a few seconds
wineserver -p
trap 'wineserver -k || true' EXIT
wine wineboot >/dev/null 2>&1 </dev/null || true

# Prints "<in-process us> <black-box us>" for one start of the program.
one_start() {
  local program=$1 log
  log=$(mktemp)
  local start
  start=$(date +%s%N)
  wine "$program" >/dev/null 2>"$log" </dev/null &
  local pid=$!
  local line="" waited=0
  while [ -z "$line" ] && [ $waited -lt 3000 ]; do
    line=$(grep -ao 'first frame [0-9]* us after entry' "$log" | head -1 || true)
    [ -n "$line" ] || { sleep 0.005; waited=$((waited + 1)); }
  done
  local seen
  seen=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$log"
  [ -n "$line" ] || { echo "no first frame from $program" >&2; return 1; }
  echo "$(echo "$line" | awk '{print $3}') $(((seen - start) / 1000))"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

floor_in=() floor_out=() game_in=() game_out=()
for _ in $(seq "$rounds"); do
  read -r i o < <(one_start "$build_dir/floor_bench.exe"); floor_in+=("$i"); floor_out+=("$o")
  read -r i o < <(one_start "$build_dir/Quenlore.exe"); game_in+=("$i"); game_out+=("$o")
done
fi_m=$(printf '%s\n' "${floor_in[@]}" | median); fo_m=$(printf '%s\n' "${floor_out[@]}" | median)
gi_m=$(printf '%s\n' "${game_in[@]}" | median); go_m=$(printf '%s\n' "${game_out[@]}" | median)
echo "first frame after entry (median of $rounds): floor $((fi_m / 1000)) ms, game $((gi_m / 1000)) ms, game - floor $(((gi_m - fi_m) / 1000)) ms, ratio $(awk "BEGIN {printf \"%.2f\", $gi_m / $fi_m}")"
echo "first frame from starting wine (median of $rounds): floor $((fo_m / 1000)) ms, game $((go_m / 1000)) ms, game - floor $(((go_m - fo_m) / 1000)) ms"
