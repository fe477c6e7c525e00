#!/usr/bin/env bash
# Runs a command inside a private Wayland session: weston with its headless backend, a
# compositor without a screen, on a runtime folder and a socket of its own.
# Usage: scripts/wayland-session.sh COMMAND [ARG...]
# The command sees WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and no DISPLAY, so that nothing falls
# back to X11; its exit status is the script's. The headless backend has no seat: no key or
# pointer event reaches a client and no window is ever activated. The compositor is stopped
# by its PID when the command ends.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
command -v weston >/dev/null ||
  { echo "$0: weston is not installed (scripts/setup.sh installs it)" >&2; exit 1; }

session_dir=$(mktemp -d)
weston_pid=
stop_session() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$session_dir"
}
trap stop_session EXIT

# The runtime folder is private, so the socket's name cannot clash with another session's.
export XDG_RUNTIME_DIR=$session_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-sekvora
unset DISPLAY
socket=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY

# No weston.ini of the user's, no idle blanking; the desktop shell floats windows as GNOME does.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
  --width=1280 --height=1024 >"$session_dir/weston.log" 2>&1 &
weston_pid=$!
# A client that connects once the socket exists is served when the compositor's loop runs,
# after its shell has loaded.
for _ in $(seq 100); do
  [ -S "$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$socket" ] || { echo "weston did not start:" >&2; cat "$session_dir/weston.log" >&2; exit 1; }

status=0
"$@" || status=$?
exit $status
