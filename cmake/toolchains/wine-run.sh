#!/usr/bin/env bash
# Runs a program of the Windows build under wine, quietly, in a wine prefix of the build's own.
# Usage: wine-run.sh PREFIX [--path=DIR:DIR...] PROGRAM [ARGUMENT...]
#   --path  folders (Linux paths) where wine looks for the program's DLLs too: Qt's and the
#           MinGW runtime's, for a program built against the Qt of scripts/build-qt-windows.sh
set -euo pipefail
export WINEPREFIX=$1
shift
if [ "${1:-}" != "${1#--path=}" ]; then
  # Wine reads WINEPATH as Windows paths; its drive Z: is the Linux root.
  IFS=: read -r -a dirs <<<"${1#--path=}"
  winepath=
  for dir in "${dirs[@]}"; do
    winepath+="${winepath:+;}Z:${dir//\//\\}"
  done
  export WINEPATH=$winepath
  shift
fi
# Never offer to install Mono or Gecko, and make no menu entries of Windows programs here.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

# Tests start side by side: the first makes the prefix while the others wait for it.
mkdir -p "$WINEPREFIX"
(
  flock 9
  [ -f "$WINEPREFIX/system.reg" ] || wine wineboot --init >/dev/null 2>&1
  "$(dirname "$0")/wine-fonts.sh"
) 9>"$WINEPREFIX/.made"

# One wine server and its services for a whole test run, instead of seconds of start-up for
# every program; it ends by itself ten seconds after the last program. It fails when one is
# running already, which is as good.
wineserver -p10 </dev/null >/dev/null 2>&1 || true

# The services that wine starts keep the program's output open: a caller reading it through a
# pipe (ctest) would wait for them to end. Files have no such reader.
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
status=0
wine "$@" >"$output" 2>"$errors" || status=$?
cat "$output"
cat "$errors" >&2
exit "$status"
