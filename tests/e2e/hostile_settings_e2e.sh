#!/usr/bin/env bash
# Starts the program on hostile settings files and checks that it starts,
# plays and closes every time, and keeps what was valid: a file of garbage,
# enormous and negative values, a truncated encoded section, a read-only file,
# and no writable place for settings at all.
#   hostile_settings_e2e.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
work=$(mktemp -d /tmp/quen-hostile.XXXXXX)
trap 'chattr -R -i "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0

# Starts the portable copy in folder $1, plays a short game through the driver and
# closes the program; fails when it does not start, crashes or does not end.
play_in() {
  local folder=$1 name=$2
  wine "$folder/Quenlore_p.exe" >"$folder/game.log" 2>&1 </dev/null &
  local game=$!
  local result=0
  wine "$build_dir/game_driver.exe" play 11 >"$folder/driver.log" 2>&1 </dev/null || result=$?
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then
    echo "hostile: $name: the program did not end after closing"; kill "$game" 2>/dev/null || true; result=1
  fi
  wait "$game" 2>/dev/null || true
  if [ $result -ne 0 ]; then
    echo "hostile: $name: failed"; cat "$folder/driver.log"; failures=$((failures + 1)); return 1
  fi
  echo "hostile: $name: started, played and closed"
}

fresh_folder() {
  local folder="$work/$1"
  mkdir -p "$folder"
  cp "$build_dir/Quenlore.exe" "$folder/Quenlore_p.exe"
  echo "$folder"
}

# A valid file made by the program itself: the reference for what must survive.
reference=$(fresh_folder reference)
play_in "$reference" "a fresh start" || true
[ -f "$reference/Quenlore.ini" ] || { echo "hostile: the first start wrote no settings"; exit 1; }
section() { awk -v s="[$2]" '$0 == s || found && /^\[/ { if ($0 == s) { found = 1; print; next } found = 0 } found' "$1"; }

# 1. Garbage: random bytes, NULs and all.
garbage=$(fresh_folder garbage)
head -c 6000 /dev/urandom >"$garbage/Quenlore.ini"
play_in "$garbage" "a file of garbage" || true

# 2. Enormous, negative and overlong values for every key the program keeps, beside a valid theme.
enormous=$(fresh_folder enormous)
{
  printf '[Program]\r\n'
  printf 'm_theme=99999999999999999999999\r\nm_back=-2147483649\r\nm_lang_id=-99999999999\r\n'
  printf 'm_options=%s\r\nWinRC=%s\r\n' "$(head -c 20000 /dev/zero | tr '\0' 9)" "$(head -c 5000 /dev/zero | tr '\0' 7)"
} >"$enormous/Quenlore.ini"
section "$reference/Quenlore.ini" Mode1-Time | tr -d '\r' | sed 's/$/\r/' >>"$enormous/Quenlore.ini"
kept=$(section "$enormous/Quenlore.ini" Mode1-Time | tr -d '\r' | md5sum)
play_in "$enormous" "enormous values" || true
[ "$(section "$enormous/Quenlore.ini" Mode1-Time | tr -d '\r' | md5sum)" = "$kept" ] ||
  { echo "hostile: enormous values: a valid leaderboard section was lost"; failures=$((failures + 1)); }

# 3. A truncated encoded section among valid ones: the valid ones are kept as they were.
truncated=$(fresh_folder truncated)
cp "$reference/Quenlore.ini" "$truncated/Quenlore.ini"
python3 - "$truncated/Quenlore.ini" <<'PY'
import sys
path = sys.argv[1]
lines = open(path, newline='').read().split('\n')
for i, line in enumerate(lines):
    if line.strip() == '[Mode0-Time]':
        lines[i + 1] = lines[i + 1][: len(lines[i + 1]) // 3]
        break
open(path, 'w', newline='').write('\n'.join(lines))
PY
kept=$(section "$truncated/Quenlore.ini" Mode2-Points | tr -d '\r' | md5sum)
play_in "$truncated" "a truncated encoded section" || true
[ "$(section "$truncated/Quenlore.ini" Mode2-Points | tr -d '\r' | md5sum)" = "$kept" ] ||
  { echo "hostile: truncated section: a valid section changed"; failures=$((failures + 1)); }

# 4. A read-only file: the program runs on it (and may settle elsewhere), and the file stays as it was.
readonly_folder=$(fresh_folder read-only)
cp "$reference/Quenlore.ini" "$readonly_folder/Quenlore.ini"
# Root writes through permission bits, and Wine through the read-only attribute, so
# the file is made immutable; where that is not possible the case only plays.
before=$(md5sum <"$readonly_folder/Quenlore.ini")
if chattr +i "$readonly_folder/Quenlore.ini" 2>/dev/null; then
  play_in "$readonly_folder" "a read-only file" || true
  [ "$(md5sum <"$readonly_folder/Quenlore.ini")" = "$before" ] ||
    { echo "hostile: read-only: the file was changed"; failures=$((failures + 1)); }
  chattr -i "$readonly_folder/Quenlore.ini"
else
  echo "hostile: read-only: this file system cannot make the file unwritable; played on a writable one"
  play_in "$readonly_folder" "a read-only file (writable here)" || true
fi

# 5. Nowhere to write: beside the program the settings name is taken by a folder,
# and the application-data folder cannot be used (its Quenlore entry is a file).
nowhere=$(fresh_folder nowhere)
mkdir "$nowhere/Quenlore.ini"
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null || true)
if [ -n "$appdata" ] && [ -d "$appdata" ]; then
  aside=""
  if [ -e "$appdata/Quenlore" ]; then aside="$appdata/Quenlore.hostile-aside"; mv "$appdata/Quenlore" "$aside"; fi
  : >"$appdata/Quenlore"
  play_in "$nowhere" "no writable settings file" || true
  rm -f "$appdata/Quenlore"
  [ -z "$aside" ] || mv "$aside" "$appdata/Quenlore"
else
  echo "hostile: no application-data folder found"; failures=$((failures + 1))
fi

[ $failures -eq 0 ] || { echo "hostile: $failures failures"; exit 1; }
echo "hostile: every start played and closed"
