#!/usr/bin/env bash
# Without any display the program must say so in one line and fail, not abort in Qt.
program=$1
if output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1); then
  echo "the program succeeded without a display"
  exit 1
fi
lines=$(printf '%s\n' "$output" | wc -l)
if [ "$lines" -ne 1 ] || ! grep -q 'no graphical display was found' <<<"$output"; then
  echo "unexpected output: $output"
  exit 1
fi
