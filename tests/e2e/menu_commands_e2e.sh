#!/usr/bin/env bash
# Every menu command of the running program, chosen through its menus (see
# menu_commands_e2e.py). Runs in a throwaway copy of the project's Wine prefix
# whose shell hands web addresses, mail links, pages, pictures and texts to a
# recorder instead of a browser or a viewer, so nothing is really opened and
# the project's prefix keeps its settings and its temporary folder.
#   menu_commands_e2e.sh BUILD_DIR OUT_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
"$here/../../scripts/wine-prefix.sh"

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
base_prefix=$WINEPREFIX
export WINEPREFIX="$out/prefix"

cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

cp -a "$base_prefix" "$WINEPREFIX"
rm -f "$WINEPREFIX/wineserver"
# Before any other Wine program, which would start a server of its own.
wineserver -p
cp "$build_dir/open_recorder.exe" "$out/open_recorder.exe"
recorder=$(winepath -w "$out/open_recorder.exe" 2>/dev/null)
# In a .reg file a backslash and a quotation mark are escaped with a backslash.
command=$(printf '"\\"%s\\" \\"%%1\\""' "${recorder//\\/\\\\}")
{
  printf 'REGEDIT4\r\n\r\n'
  for scheme in http https mailto; do
    printf '[HKEY_CLASSES_ROOT\\%s\\shell\\open\\command]\r\n@=%s\r\n\r\n' "$scheme" "$command"
  done
  for extension in .html .htm .png .txt; do
    printf '[HKEY_CLASSES_ROOT\\%s]\r\n@="QuenloreTest.Recorded"\r\n\r\n' "$extension"
  done
  printf '[HKEY_CLASSES_ROOT\\QuenloreTest.Recorded\\shell\\open\\command]\r\n@=%s\r\n\r\n' "$command"
} >"$out/openers.reg"
wine regedit /S "$(winepath -w "$out/openers.reg")" >/dev/null 2>&1 </dev/null
wine reg query 'HKCR\http\shell\open\command' 2>/dev/null | grep -q open_recorder ||
  { echo "e2e: the recorder could not be registered as the opener"; exit 1; }

python3 "$here/menu_commands_e2e.py" "$build_dir" "$out"
