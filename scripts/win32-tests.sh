#!/usr/bin/env bash
# Runs the win32 tree's tests under Wine: one wineserver kept alive for the run
# and stopped at the end.
set -euo pipefail
build_dir=$1
source "$(dirname "$0")/wine-env.sh"
"$(dirname "$0")/wine-prefix.sh"
wineserver -p
wine wineboot >/dev/null 2>&1 </dev/null || true  # services start once, outside the tests
status=0
ctest --test-dir "$build_dir" --output-on-failure || status=$?
wineserver -k || true
exit $status
