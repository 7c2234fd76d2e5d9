# Sourced by the end-to-end tests, with exe, out and here set: starts the game
# under Wine, waits for its main window and measures its client area. Leaves
# log, game, window, X, Y, WIDTH, HEIGHT, geometry, and the functions shot and wait_for_table.
source "$here/../../scripts/wine-env.sh"
source "$here/screen.sh"
mkdir -p "$out"
log="$out/game.log"

started=$(date +%s%N)
wine "$exe" >"$log" 2>&1 </dev/null &
game=$!
cleanup() { kill "$game" 2>/dev/null || true; wineserver -k 2>/dev/null || true; }
trap cleanup EXIT

window=$(wait_window '^Quenlore' 15) || { echo "e2e: the main window did not appear"; cat "$log"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true

measure_window "$window"


# The first paint renders the pictures it shows; look again until it is done.
wait_for_table() {
  local attempt
  for attempt in $(seq 20); do
    shot "$1"
    if python3 "$here/check_table.py" layout "$out/$1.rgb" $geometry >"$out/layout.txt" 2>&1; then return 0; fi
    [ "$attempt" -lt 20 ] || { cat "$out/layout.txt"; exit 1; }
    sleep 0.5
  done
}
