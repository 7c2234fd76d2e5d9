#!/usr/bin/env bash
# Starts the game under Wine (with a private display when there is none).
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$0")
source "$here/wine-env.sh"
launch() { "$here/wine-prefix.sh"; wine "$exe"; }
if [ -n "${DISPLAY:-}" ]; then launch; else
  echo "No display: starting the game on a private Xvfb (use DISPLAY to see it)." >&2
  export -f launch; export exe here
  "$here/with-display.sh" bash -c launch
fi
