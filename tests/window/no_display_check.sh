#!/usr/bin/env bash
# Without a reachable display the program must say so in one line and fail, not abort in Qt.
# Usage: no_display_check.sh [EMULATOR...] PROGRAM
program=("$@")
status=0

expect_no_display() {
  local output
  if output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "${program[@]}" 2>&1); then
    echo "started without a display ($*)"
    status=1
  elif [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
       ! grep -q 'no graphical display was found' <<<"$output"; then
    echo "unexpected output ($*): $output"
    status=1
  fi
}

expect_no_display
expect_no_display DISPLAY=:87 WAYLAND_DISPLAY=no-such-socket
expect_no_display QT_QPA_PLATFORM=xcb
exit $status
