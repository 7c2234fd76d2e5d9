#!/usr/bin/env bash
# Starts the game as a user would, waits for its window, looks at the screen,
# drags a card with the mouse and looks again.
set -euo pipefail
exe=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/start_game.sh"

wait_for_table before
cat "$out/layout.txt"
echo "e2e: the dealt table was on the screen $(( ($(date +%s%N) - started) / 1000000 )) ms after wine started"

# Press on the top card of the last tableau pile, drag it over the table and let go
# on the first tableau pile: it is either accepted there or flies back home.
read -r fromX fromY toX toY < <(python3 "$here/check_table.py" drag-points "$out/before.rgb" $geometry)
xdotool mousemove --sync $((X + fromX)) $((Y + fromY)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --sync $((X + fromX + (toX - fromX) * step / 8)) $((Y + fromY + (toY - fromY) * step / 8))
  sleep 0.05
done
sleep 0.3
shot during
python3 "$here/check_table.py" during-drag "$out/before.rgb" "$out/during.rgb" $geometry
xdotool mouseup 1
sleep 1.5
shot after
python3 "$here/check_table.py" after-drag "$out/before.rgb" "$out/after.rgb" $geometry

# F2 through the accelerator table: a new deal, laid out like the first.
xdotool key F2
for attempt in $(seq 20); do
  sleep 0.5
  shot dealt
  if python3 "$here/check_table.py" layout "$out/dealt.rgb" $geometry >"$out/dealt.txt" 2>&1 &&
     ! cmp -s "$out/before.rgb" "$out/dealt.rgb"; then break; fi
  [ "$attempt" -lt 20 ] || { echo "e2e: F2 did not deal a new game"; cat "$out/dealt.txt"; exit 1; }
done
echo "e2e: table shown, card dragged, table consistent, F2 dealt anew"
