#!/usr/bin/env bash
# Runs a command with a private accessibility stack on the current X display: its own session
# D-Bus, the AT-SPI bus launcher with the accessibility bus and its registry, and Qt's bridge
# switched on. Meant to run inside scripts/x-session.sh:
#   scripts/x-session.sh scripts/a11y-session.sh COMMAND [ARG...]
# The command sees DBUS_SESSION_BUS_ADDRESS; clients find the accessibility bus through the
# launcher, as on a desktop. Its exit status is the script's. Every process of the stack is stopped by its PID when the command ends.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "$0: needs an X display (run it inside x-session.sh)" >&2; exit 2; }

stack_dir=$(mktemp -d)
# The launcher keeps its settings through dconf: a setting stored by an earlier run (or the
# user's own "disabled") must not reach this one. The program's own book and settings stay in
# the stack's folder too.
export XDG_RUNTIME_DIR=$stack_dir/runtime XDG_CONFIG_HOME=$stack_dir/config
export XDG_CACHE_HOME=$stack_dir/cache XDG_DATA_HOME=$stack_dir/data
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"

session_pid=
launcher_pid=
a11y_address=
stack_pids=()

bus_call() { # BUS-ADDRESS METHOD ARG...: a call to the bus itself, its reply's values
  dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    "org.freedesktop.DBus.$2" "${@:3}" 2>/dev/null
}

# Everything connected to a private bus is part of the stack; services that the bus started
# on demand (the registry, dconf) detach from us, so their PIDs come from the bus.
collect_bus_clients() { # BUS-ADDRESS
  local name pid
  for name in $(bus_call "$1" ListNames | tr -d '[]'); do
    [ "$name" = org.freedesktop.DBus ] && continue
    pid=$(bus_call "$1" GetConnectionUnixProcessID "string:$name" | awk '{print $2}') || continue
    [ -n "$pid" ] && [ "$pid" != $$ ] && stack_pids+=("$pid")
  done
}

stop_pid() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}

stop_stack() {
  local pid
  [ -n "$a11y_address" ] && collect_bus_clients "$a11y_address"
  [ -n "$session_pid" ] && collect_bus_clients "$DBUS_SESSION_BUS_ADDRESS"
  for pid in $(printf '%s\n' "${stack_pids[@]}" | sort -u); do
    [ "$pid" != "$session_pid" ] && stop_pid "$pid"
  done
  [ -n "$launcher_pid" ] && stop_pid "$launcher_pid"
  [ -n "$session_pid" ] && stop_pid "$session_pid"
  rm -rf "$stack_dir"
}
trap stop_stack EXIT

wait_for() { # TRIES COMMAND...: every tenth of a second until the command succeeds
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}

mkfifo "$stack_dir/address"
exec {address_fd}<>"$stack_dir/address"
dbus-daemon --session --nofork --nopidfile --print-address="$address_fd" \
  >"$stack_dir/dbus.log" 2>&1 &
session_pid=$!
read -r -t 30 -u "$address_fd" DBUS_SESSION_BUS_ADDRESS ||
  { echo "dbus-daemon did not start:" >&2; cat "$stack_dir/dbus.log" >&2; exit 1; }
exec {address_fd}<&-
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$stack_dir/launcher.log" 2>&1 &
launcher_pid=$!
# Asking for the address before the launcher owns its name would have D-Bus start a second
# launcher, one without a display.
a11y_bus_owned() { bus_call "$DBUS_SESSION_BUS_ADDRESS" NameHasOwner string:org.a11y.Bus | grep -q true; }
wait_for 100 a11y_bus_owned ||
  { echo "the AT-SPI bus launcher did not start:" >&2; cat "$stack_dir/launcher.log" >&2; exit 1; }
# Not exported: Qt 6.4 given AT_SPI_BUS_ADDRESS connects before its bridge listens, and stays off.
a11y_address=$(dbus-send --bus="$DBUS_SESSION_BUS_ADDRESS" --print-reply=literal \
  --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
# The accessibility bus itself was started by the launcher.
stack_pids+=("$(bus_call "$a11y_address" GetConnectionUnixProcessID \
  string:org.freedesktop.DBus | awk '{print $2}')")

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
"$@" || status=$?
exit $status
