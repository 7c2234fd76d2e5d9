#!/usr/bin/env bash
# Starts the game with the themes "Dark" and "Green Lacquered" and looks at the
# menu bar: the tinted brush behind white item texts with a black shadow, and
# the item under the pointer in green.
set -euo pipefail
exe=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
source "$here/screen.sh"

game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

# theme index, name for the check
run_theme() {
  local theme=$1 kind=$2
  local folder="$out/menu-$kind"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$exe" "$folder/Quenlore.exe"
  # An INI file beside the program is the one it uses.
  printf '[Quenlore]\r\nm_theme=%s\r\n' "$theme" >"$folder/Quenlore.ini"
  wine "$folder/Quenlore.exe" >"$folder/game.log" 2>&1 </dev/null &
  game=$!
  local window
  window=$(wait_window '^Quenlore' 30) ||
    { echo "e2e: the main window did not appear ($kind)"; cat "$folder/game.log"; exit 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool mousemove 1900 1060  # away from the bar
  measure_window "$window"
  local W=$WIDTH

  # The bar is painted after the first paint of the window: poll until it shows.
  local deadline=$((SECONDS + 30)) found=""
  while [ $SECONDS -lt $deadline ]; do
    shot "bar-$kind"
    if python3 "$here/check_menu_bar.py" bar "$out/bar-$kind.rgb" "$screen_width" "$X" "$Y" "$W" "$kind" \
         >"$folder/bar.txt" 2>&1; then found=1; break; fi
    sleep 0.5
  done
  cat "$folder/bar.txt"
  [ -n "$found" ] || exit 1

  # Hover over the second item and poll until it turns green.
  local hx hy
  read -r hx hy < <(python3 "$here/check_menu_bar.py" item-point "$out/bar-$kind.rgb" "$screen_width" "$X" "$Y" "$W" "$kind" 1)
  xdotool mousemove --sync $((X + hx)) $((Y + hy))
  deadline=$((SECONDS + 20))
  found=""
  while [ $SECONDS -lt $deadline ]; do
    shot "hot-$kind"
    if python3 "$here/check_menu_bar.py" hot "$out/hot-$kind.rgb" "$screen_width" "$X" "$Y" "$W" "$kind" 1 \
         >"$folder/hot.txt" 2>&1; then found=1; break; fi
    xdotool mousemove --sync $((X + hx + 1)) $((Y + hy))  # the pointer must move for the bar to notice it
    xdotool mousemove --sync $((X + hx)) $((Y + hy))
    sleep 0.5
  done
  cat "$folder/hot.txt"
  [ -n "$found" ] || exit 1

  # F10 selects the first item through the keyboard: green too, drawn by the system's own menu loop.
  xdotool mousemove 1900 1060
  xdotool key F10
  deadline=$((SECONDS + 20))
  found=""
  while [ $SECONDS -lt $deadline ]; do
    shot "key-$kind"
    if python3 "$here/check_menu_bar.py" hot "$out/key-$kind.rgb" "$screen_width" "$X" "$Y" "$W" "$kind" 0 \
         >"$folder/key.txt" 2>&1; then found=1; break; fi
    sleep 0.5
  done
  cat "$folder/key.txt"
  [ -n "$found" ] || exit 1
  xdotool key Escape

  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  wineserver -k 2>/dev/null || true
}

mkdir -p "$out"
run_theme 4 dark
run_theme 0 lacquer
echo "e2e: the menu bar shows the tinted brush, shadowed white texts and a green hot item"
