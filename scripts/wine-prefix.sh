#!/usr/bin/env bash
# Creates the project's Wine prefix once: Arial mapped to Liberation Sans.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
[ -f "$WINEPREFIX/.quenlore-ready-2" ] && exit 0
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
wineserver -w
reg=$(mktemp --suffix=.reg)
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Arial Bold"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

; A crashing program ends at once instead of waiting in the debugger.
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Debugger"=""
"Auto"="1"
REG
wine regedit /S "$reg" >/dev/null 2>&1 || true
wineserver -w
rm -f "$reg"
touch "$WINEPREFIX/.quenlore-ready-2"
