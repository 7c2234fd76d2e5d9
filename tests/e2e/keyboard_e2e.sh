#!/usr/bin/env bash
# Plays with the keyboard only: shows the cursor, turns the stock with Space, takes
# it back, turns it with the mouse instead and expects the same card; walks the
# focus frame over every pile and expects the table untouched once it is hidden.
set -euo pipefail
exe=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/start_game.sh"
wait_for_table before
cat "$out/layout.txt"

read -r stockX stockY bareX bareY tableTop tableHeight < <(python3 "$here/check_keyboard.py" points "$out/before.rgb" $geometry)

# Polls (up to about 40 s) until check_keyboard.py MODE passes for the shot NAME against REFERENCE.
expect() {
  local mode=$1 reference=$2 name=$3 attempt
  for attempt in $(seq 40); do
    shot "$name"
    if python3 "$here/check_keyboard.py" "$mode" "$out/$reference.rgb" "$out/$name.rgb" $geometry $tableTop $tableHeight \
         >"$out/check.txt" 2>&1; then return 0; fi
    sleep 0.5
  done
  echo "e2e: $mode $reference $name"; cat "$out/check.txt"; exit 1
}

xdotool key --window "$window" Right  # the first key shows the cursor, on the stock
expect frame-shown before shown
xdotool key --window "$window" space  # turns the stock
expect waste-changed before by-key
xdotool key --window "$window" BackSpace
expect same-waste before undone

xdotool mousemove --sync $((X + stockX)) $((Y + stockY)) click 1  # the same turn by mouse
expect waste-changed before by-mouse
python3 "$here/check_keyboard.py" same-waste "$out/by-key.rgb" "$out/by-mouse.rgb" $geometry $tableTop $tableHeight

# The mouse press hid the cursor; a key shows it again, Tab carries it over all
# thirteen piles, and a press on the bare table hides it.
xdotool key --window "$window" Tab
expect frame-shown by-mouse walk-start
for _ in $(seq 13); do xdotool key --window "$window" Tab; done
xdotool mousemove --sync $((X + bareX)) $((Y + bareY)) click 1
expect same-table by-mouse walked
echo "e2e: keys turned the stock as the mouse does; the focus frame left the table as it was"
