#!/usr/bin/env bash
# Starts the game as a user would, waits for its window, looks at the screen,
# drags a card with the mouse and looks again.
set -euo pipefail
exe=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
mkdir -p "$out"
log="$out/game.log"

started=$(date +%s%N)
wine "$exe" >"$log" 2>&1 </dev/null &
game=$!
cleanup() { kill "$game" 2>/dev/null || true; wineserver -k 2>/dev/null || true; }
trap cleanup EXIT

window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Quenlore' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "e2e: the main window did not appear"; cat "$log"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true

# ImageMagick's own convert, even where another program of that name comes first on the PATH.
convert_tool=$([ -x /usr/bin/convert ] && echo /usr/bin/convert || command -v convert)
shot() {
  import -window root "$out/$1.png"
  "$convert_tool" "$out/$1.png" -depth 8 "rgb:$out/$1.rgb"
}
source "$here/window_geometry.sh"
read_window_geometry
screen_width=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
geometry="$screen_width $X $Y $WIDTH $HEIGHT"

# The first paint renders the pictures it shows; look again until it is done.
for attempt in $(seq 20); do
  shot before
  if python3 "$here/check_table.py" layout "$out/before.rgb" $geometry >"$out/layout.txt" 2>&1; then break; fi
  [ "$attempt" -lt 20 ] || { cat "$out/layout.txt"; exit 1; }
  sleep 0.5
done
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
