#!/usr/bin/env bash
# Keeping the game: with the option on, a game with some moves is closed without the
# question and the next start shows the same table, pixel for pixel; with the option
# off, closing asks "End current game?" as before and the abandoned game is counted.
set -euo pipefail
exe=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
source "$here/screen.sh"
rm -rf "$out"
mkdir -p "$out"
# A portable name keeps the settings beside the program, in this test's own folder.
cp "$exe" "$out/Quenlore_p.exe"
ini="$out/Quenlore.ini"
# A plain surface: the textured ones carry noise of their own from start to start.
printf '[Quenlore]\r\nm_theme=7\r\n[SavedGame]\r\nKeepOnClose=1\r\n' >"$ini"

game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

# Polls a command until it succeeds or the deadline (seconds) passes.
poll() {
  local deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.3
  done
}

main_window() { xdotool search --onlyvisible --name '^Quenlore 1' 2>/dev/null | head -n 1; }
has_window() { [ -n "$(main_window)" ]; }

start_game() {
  (cd "$out" && exec wine "$out/Quenlore_p.exe") >>"$out/game.log" 2>&1 </dev/null &
  game=$!
  poll 60 has_window || { echo "e2e: the main window did not appear"; cat "$out/game.log"; exit 1; }
  window=$(main_window)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  measure_window "$window"
}

# The table has settled when two shots a moment apart show the same pixels.
settled() {
  shot "$1"
  sleep 0.4
  shot "$1-again"
  python3 "$here/check_table.py" same-table "$out/$1.rgb" "$out/$1-again.rgb" $geometry >/dev/null 2>&1
}

dealt_table() { shot "$1" && python3 "$here/check_table.py" layout "$out/$1.rgb" $geometry >/dev/null 2>&1; }

game_ended() { ! kill -0 "$game" 2>/dev/null; }

close_window() { xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true; }

# First run: deal, turn three cards from the stock, keep the game at closing.
start_game
poll 60 dealt_table dealt || { echo "e2e: the dealt table was not shown"; exit 1; }
read -r stockX stockY < <(python3 "$here/check_table.py" stock-point "$out/dealt.rgb" $geometry)
# (No --sync: a move to where the pointer already is would wait for a motion that never comes.)
xdotool mousemove $((X + stockX)) $((Y + stockY))
sleep 0.3
xdotool click --repeat 3 --delay 700 1
poll 30 settled kept || { echo "e2e: the table did not settle after the moves"; exit 1; }
if python3 "$here/check_table.py" same-table "$out/dealt.rgb" "$out/kept.rgb" $geometry >/dev/null 2>&1; then
  echo "e2e: the stock clicks changed nothing on the table"
  exit 1
fi
close_window
poll 60 game_ended || { echo "e2e: with the option on, closing did not end the program (a question?)"; exit 1; }
game=""
grep -q '^Game=Q1 ' "$ini" || { echo "e2e: no game was kept in the settings"; cat "$ini"; exit 1; }
echo "e2e: closed without a question, the game kept"

# Second run: the same table comes back.
start_game
if ! poll 60 settled restored; then echo "e2e: the restored table did not settle"; exit 1; fi
same() { settled restored && python3 "$here/check_table.py" same-table "$out/kept.rgb" "$out/restored.rgb" $geometry; }
poll 30 same || { python3 "$here/check_table.py" same-table "$out/kept.rgb" "$out/restored.rgb" $geometry || true; exit 1; }
echo "e2e: the kept game came back pixel for pixel"
close_window
poll 60 game_ended || { echo "e2e: the second run did not end"; exit 1; }
game=""

# Third run, the option off: a move, then closing asks first; Yes ends the game, which counts.
sed -i 's/^KeepOnClose=1/KeepOnClose=0/' "$ini"
start_game
poll 60 dealt_table fresh || { echo "e2e: with the option off the next start did not deal"; exit 1; }
xdotool mousemove $((X + stockX)) $((Y + stockY))
sleep 0.3
xdotool click 1
sleep 0.5
close_window
question() { [ "$(xdotool search --onlyvisible --name '^Quenlore$' 2>/dev/null | wc -l)" -ge 1 ]; }
poll 30 question || { echo "e2e: with the option off, closing did not ask"; exit 1; }
kill -0 "$game" 2>/dev/null || { echo "e2e: the program ended without asking"; exit 1; }
box=$(xdotool search --onlyvisible --name '^Quenlore$' | head -n 1)
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
poll 60 game_ended || { echo "e2e: Yes to the question did not end the program"; exit 1; }
game=""
grep -q '^Mode0-Draw1-Played=1' "$ini" || { echo "e2e: the abandoned game was not counted"; cat "$ini"; exit 1; }
grep -q '^Game=Q1' "$ini" && { echo "e2e: a game was kept with the option off"; exit 1; }
echo "e2e: with the option off the close question came, the abandoned game counted"
