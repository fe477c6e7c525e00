#!/usr/bin/env bash
# Runs a command inside a private X session: Xvfb on a free display, with the openbox
# window manager, so that windows are managed, activated and typed into as on a desktop.
# Usage: scripts/x-session.sh COMMAND [ARG...]
# The command sees DISPLAY; its exit status is the script's. Everything started here is
# stopped by its PID when the command ends.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }

session_dir=$(mktemp -d)
xvfb_pid=
wm_pid=
stop_session() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$session_dir"
}
trap stop_session EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
mkfifo "$session_dir/display"
exec {display_fd}<>"$session_dir/display"
Xvfb -displayfd "$display_fd" -screen 0 3840x2160x24 -nolisten tcp -noreset \
  >"$session_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$display_fd" display_number ||
  { echo "Xvfb did not start:" >&2; cat "$session_dir/xvfb.log" >&2; exit 1; }
exec {display_fd}<&-
export DISPLAY=:$display_number

# The window manager keeps its settings out of the user's home.
export XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache
openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

status=0
"$@" || status=$?
exit $status
