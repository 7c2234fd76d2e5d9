#!/usr/bin/env bash
# Wins a chosen deal with the mouse: deals it by number through Select Deal (F3),
# plays the solver's winning line move by move, waiting for the table to settle
# after each, enters a name in the leaderboard's dialog, and after a restart of
# the program finds the name stored and the Standard leaderboard changed.
set -euo pipefail
exe=$1
solver=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
source "$here/screen.sh"
deal=33
name=Solverline
mkdir -p "$out"
# A portable copy keeps its INI file beside it, fresh for every run: Standard, draw one, no clock.
game_exe="$out/Quenlore_p.exe"
cp "$exe" "$game_exe"
rm -f "$out/Quenlore.ini"
printf '[Quenlore]\r\nm_options=68\r\n' >"$out/Quenlore.ini"
"$solver" --draw 1 --seconds 20 --moves "$deal" >"$out/line.txt"
grep -q "^deal $deal: won" "$out/line.txt" || { echo "e2e: the solver found no win"; cat "$out/line.txt"; exit 1; }

game=""
cleanup() { [ -n "$game" ] && kill "$game" 2>/dev/null; wineserver -k 2>/dev/null || true; }
trap cleanup EXIT

start_game() {
  wine "$game_exe" >>"$out/game.log" 2>&1 </dev/null &
  game=$!
  window=$(wait_window '^Quenlore ') || { echo "e2e: the main window did not appear"; exit 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  measure_window "$window"
}

window_sum() { import -window "$window" rgb:- 2>/dev/null | md5sum; }
# The table has settled when two looks a moment apart agree (no card in flight), up to 30 s.
settle() {
  local last now
  last=$(window_sum)
  for _ in $(seq 150); do
    sleep 0.08
    now=$(window_sum)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  echo "e2e: the table did not settle"
  exit 1
}

geometry() { echo "$screen_width $X $Y $WIDTH $HEIGHT"; }
# Polls for the dealt table on the screen, up to 30 s.
wait_table() {
  for attempt in $(seq 60); do
    shot "$1"
    python3 "$here/check_table.py" layout "$out/$1.rgb" $(geometry) >"$out/$1.txt" 2>&1 && return 0
    sleep 0.5
  done
  echo "e2e: no table on the screen"; cat "$out/$1.txt"; exit 1
}
# Esc, then polls for the leaderboard view, up to 30 s.
show_board() {
  xdotool key Escape
  for attempt in $(seq 60); do
    sleep 0.5
    settle
    shot "$1"
    python3 "$here/solver_line.py" board "$out/$1.rgb" $(geometry) >"$out/$1.txt" 2>&1 && return 0
  done
  echo "e2e: Esc showed no leaderboard"; cat "$out/$1.txt"; exit 1
}

start_game
wait_table first
# The leaderboard as the run begins, for comparison after the win.
show_board board_before
xdotool key Escape
wait_table back

xdotool key F3
dialog=$(wait_window '^Select Deal$') || { echo "e2e: Select Deal did not open"; exit 1; }
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 50 "$deal"
xdotool key Return
for attempt in $(seq 60); do
  settle
  shot dealt
  if python3 "$here/solver_line.py" gestures "$out/dealt.rgb" "$screen_width" "$X" "$Y" "$WIDTH" "$HEIGHT" \
       "$out/line.txt" >"$out/gestures.txt" 2>"$out/gestures.err"; then break; fi
  [ "$attempt" -lt 60 ] || { echo "e2e: the chosen deal was not on the table"; cat "$out/gestures.err"; exit 1; }
  sleep 0.5
done

moves=0
while read -r kind a b c d; do
  if [ "$kind" = click ]; then
    xdotool mousemove --sync $((X + a)) $((Y + b)) click 1
  else
    xdotool mousemove --sync $((X + a)) $((Y + b)) mousedown 1
    for step in 1 2 3 4; do
      xdotool mousemove --sync $((X + a + (c - a) * step / 4)) $((Y + b + (d - b) * step / 4))
    done
    xdotool mouseup 1
  fi
  moves=$((moves + 1))
  # The last card opens the name dialog; until then each move ends on a settled table.
  xdotool search --onlyvisible --name '^Congratulations!$' >/dev/null 2>&1 && break
  settle
done <"$out/gestures.txt"
echo "e2e: $moves gestures played"

entry=$(wait_window '^Congratulations!$') || { echo "e2e: no name dialog after the last move"; exit 1; }
xdotool windowactivate --sync "$entry" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 50 "$name"
xdotool key Return
question=$(wait_window '^Quenlore$') || { echo "e2e: no question after the win"; exit 1; }
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key n
python3 "$here/solver_line.py" stored-name "$out/Quenlore.ini" "$name"

# Close the program as a user does and start it again.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+F4
for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$game" 2>/dev/null || { echo "e2e: the program did not end"; exit 1; }
wait "$game" 2>/dev/null || true
game=""
start_game
wait_table restarted
show_board board_after
python3 "$here/solver_line.py" stored-name "$out/Quenlore.ini" "$name"
# The rows of the view (its heading stays): the win added one.
python3 "$here/solver_line.py" rows "$out/board_before.rgb" $(geometry) >"$out/rows_before.txt"
python3 "$here/solver_line.py" rows "$out/board_after.rgb" $(geometry) >"$out/rows_after.txt"
if cmp -s "$out/rows_before.txt" "$out/rows_after.txt"; then
  echo "e2e: the leaderboard view did not change after the win"
  exit 1
fi
echo "e2e: deal $deal won with the mouse along the solver's line, $name on the leaderboard after a restart"
