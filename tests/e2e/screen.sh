# Sourced by the end-to-end tests: where a window's client area lies on the screen,
# and screenshots as raw RGB for check_table.py. Shots go to "$out".

# ImageMagick's own convert, even where another program of that name comes first on the PATH.
convert_tool=$([ -x /usr/bin/convert ] && echo /usr/bin/convert || command -v convert)

shot() {
  import -window root "$out/$1.png"
  "$convert_tool" "$out/$1.png" -depth 8 "rgb:$out/$1.rgb"
}

# Prints the id of the first visible window whose name matches, polling for up
# to SECONDS (60 by default); fails when none appears.
wait_window() {
  local found="" tries=$((${2:-60} * 10))
  for _ in $(seq "$tries"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Sets X, Y, WIDTH, HEIGHT, screen_width and geometry ("screen-width X Y WIDTH HEIGHT") for a window.
# xwininfo, not xdotool, gives the client area's true origin under a window manager.
measure_window() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $NF }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $NF }' <<<"$info")
  screen_width=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
  geometry="$screen_width $X $Y $WIDTH $HEIGHT"
}
