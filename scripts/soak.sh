#!/usr/bin/env bash
# Plays the real program for ROUNDS rounds (deals, drags, double-clicks, automatic
# moves, undo, every theme, every language, card backs, Options, the leaderboard
# view, resizes) and watches it: after WARMUP rounds the number of its windows
# must not change, and its private memory at the end (the median of the last
# five rounds, each of which ends in the same state) must lie within BOUND_MB
# of the median of the five rounds after the warm-up.
#   soak.sh BUILD_DIR [ROUNDS] [WARMUP] [BOUND_MB] [KINDS]
# KINDS keeps only some kinds of action (letters: p play, t themes, l languages,
# b card backs, o Options, v leaderboard view, s window sizes; all by default),
# to tell which of them a growth comes from.
# Wine reports no GDI object counts (GetGuiResources gives 0), so GDI objects
# are watched here through the memory they hold; the win32 suite counts the
# program's GDI objects, menus and heap blocks over repeated rounds in-process.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
rounds=${2:-400}
warmup=${3:-40}
bound_mb=${4:-8}
kinds=${5:-ptlbovs}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
"$here/wine-prefix.sh"

# A portable copy outside every temporary folder keeps its settings beside it,
# so the prefix's own settings stay as they were.
work=$(mktemp -d /tmp/quen-soak.XXXXXX)
cp "$build_dir/Quenlore.exe" "$work/Quenlore_p.exe"
log="$work/driver.log"
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wine "$work/Quenlore_p.exe" >"$work/game.log" 2>&1 </dev/null &
game=$!
wine "$build_dir/game_driver.exe" soak "$rounds" 7 "$kinds" >"$log" 2>&1 </dev/null &
driver=$!

game_pid() { pgrep -f "$work/Quenlore_p.exe" | head -n 1; }
private_kb() { awk '/^RssAnon:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

seen=0 pid="" base_windows="" status=0
memory=()
report_every=$(( rounds / 10 > 0 ? rounds / 10 : 1 ))
while kill -0 "$driver" 2>/dev/null || [ "$(grep -c '^round ' "$log" 2>/dev/null || true)" -gt "$seen" ]; do
  lines=$(grep -c '^round ' "$log" 2>/dev/null || true)
  if [ "$lines" -le "$seen" ]; then sleep 0.2; continue; fi
  seen=$((seen + 1))
  windows=$(grep '^round ' "$log" | sed -n "${seen}p" | awk '{print $4}')
  [ -n "$pid" ] || pid=$(game_pid)
  kb=$(private_kb "$pid")
  memory+=("$kb")
  if [ "$seen" -eq "$warmup" ]; then base_windows=$windows; fi
  if [ -n "$base_windows" ]; then
    if [ "$windows" != "$base_windows" ]; then
      echo "soak: round $seen: $windows windows, $base_windows after warm-up"; status=1
    fi
  fi
  if [ $((seen % report_every)) -eq 0 ] || [ "$seen" -eq "$warmup" ]; then
    echo "soak: round $seen: windows $windows, private memory $((kb / 1024)).$(( (kb % 1024) * 10 / 1024 )) MB"
  fi
done
wait "$driver" || { echo "soak: the driver failed"; cat "$log"; exit 1; }
[ "$seen" -eq "$rounds" ] || { echo "soak: $seen of $rounds rounds"; cat "$log"; exit 1; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
base_kb=$(printf '%s\n' "${memory[@]:$warmup:5}" | median)
end_kb=$(printf '%s\n' "${memory[@]: -5}" | median)
growth_kb=$((end_kb - base_kb))
echo "soak: $rounds rounds of $kinds; after round $warmup: windows $base_windows throughout; memory $base_kb kB after the warm-up, $end_kb kB at the end: $growth_kb kB ($(( growth_kb * 1024 / (rounds - warmup > 0 ? rounds - warmup : 1) )) bytes a round; bound $((bound_mb * 1024)) kB)"
[ "$growth_kb" -le $((bound_mb * 1024)) ] || { echo "soak: memory grew by $growth_kb kB"; status=1; }
kill -0 "$game" 2>/dev/null || { echo "soak: the program ended during the soak"; status=1; }
exit $status
