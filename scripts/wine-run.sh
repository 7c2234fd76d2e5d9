#!/usr/bin/env bash
# Runs a Windows program under the project's Wine prefix (CTest's emulator).
# Output goes through a file: Wine's helper processes outlive the program and
# would otherwise hold the caller's pipe open.
source "$(dirname "$0")/wine-env.sh"
"$(dirname "$0")/wine-prefix.sh"
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
status=$?
cat "$out"
rm -f "$out"
exit $status
