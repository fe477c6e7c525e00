#!/usr/bin/env bash
# The Windows program on Qt's windows platform under wine, on the X server of
# scripts/x-session.sh, driven as a clerk would: it starts, its window is typed into through
# the X keyboard (xdotool into wine's window), the calculation is copied to the clipboard
# (Ctrl+Shift+C, read back from X with xclip) and its figures compared with the worked example,
# a screenshot is taken, and closing the window (Alt+F4) ends the program with 0.
# Usage: wine_window_check.sh SCREENSHOT RUNNER... PROGRAM
#   RUNNER... PROGRAM  how to start it, e.g. cmake/toolchains/wine-run.sh PREFIX sekvora.exe
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 SCREENSHOT RUNNER... PROGRAM" >&2; exit 2; }
screenshot=$1
shift
[ -n "${DISPLAY:-}" ] || { echo "needs an X server (scripts/x-session.sh)" >&2; exit 1; }

work=$(mktemp -d)
program_pid=
finish() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Czech, as a clerk's desktop: the window's texts and Qt's own.
LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 QT_QPA_PLATFORM=windows "$@" >"$work/out" 2>"$work/err" &
program_pid=$!

# The window, once wine has mapped it.
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Valmor software - Sekvora$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window showed: $(cat "$work/err")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window within 60 s"
# Keys typed before the window manager has given it the focus go nowhere: the window is
# activated, and typed into once it is the active window with the keyboard's focus.
xdotool windowactivate "$window" 2>/dev/null
for _ in $(seq 300); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] &&
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "the window got no focus within 30 s"

# The calculation as Ctrl+Shift+C copies it, into $work/copied. The copy comes after the typed
# keys in the X server's queue, so what it copies has seen them; until it arrives the clipboard
# holds the copy before it, or nothing.
copy_calculation() {
  local before copied=
  before=$(cat "$work/copied" 2>/dev/null) || true
  xdotool key ctrl+shift+c
  for _ in $(seq 300); do
    copied=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r') || true
    case $copied in *"Čistá mzda po srážkách"*) [ "$copied" != "$before" ] && break ;; esac
    sleep 0.1
  done
  printf '%s\n' "$copied" >"$work/copied"
}

# Chooses a period by its label as a person does, whatever periods the list holds: from the
# newest (Alt+O, Home) Down until the window shows it, as its copy says.
choose_period() {
  local wanted=$1 shown previous=
  xdotool key --delay 40 alt+o Home
  while :; do
    copy_calculation
    shown=$(sed -n 's/^Období\t//p' "$work/copied")
    [ "$shown" = "$wanted" ] && return
    [ -n "$shown" ] && [ "$shown" != "$previous" ] ||
      fail "the period list ends before '$wanted' (shown: '$shown')"
    previous=$shown
    xdotool key Down
  done
}

# The 2026 law, a spouse and two children, a net wage of 32 000, 8 000 of priority claims and
# 60 000 of other claims, typed from the period list, Enter moving on.
choose_period 'výplata v roce 2026'
keys=(Return space Return 2 Return Return 3 2 0 0 0 Return 8 0 0 0 Return 6 0 0 0 0 Return)
xdotool key --delay 40 "${keys[@]}"
copy_calculation

# Worked by hand from the published figures of 2026: 85 % of 4 860 + 9 430 + 2 300 = 16 590 is
# 14 101,50 for the debtor and a quarter of it (3 525,375) for each of three dependants: 24 677,625,
# raised to 24 678. 32 000 leaves 7 322, below 1,9 x 16 590, so nothing is seized in full; cut to
# 7 320, a third is 2 440 for each kind of claim, both smaller than the claims.
expected=(
  $'Čistá mzda\t32000,00'
  $'Vyživ. manžel/ka, částka\t3525,38'
  $'Vyživ děti, částka\t7050,75'
  $'Nezabav. částky celkem\t24678,00'
  $'Mzda bez zakl. č.\t7322,00'
  $'Zbývá z čisté mzdy\t7320,00'
  $'Plně zabavitelná část\t0,00'
  $'Z toho 1/3\t2440,00'
  $'Přednostní, Srazit\t2440,00'
  $'Přednostní, Zbývá zaplatit\t5560,00'
  $'Ostatní, Srazit\t2440,00'
  $'Ostatní, Zbývá zaplatit\t57560,00'
  $'Čistá mzda po srážkách\t27120,00'
)
status=0
for line in "${expected[@]}"; do
  grep -qxF "$line" "$work/copied" || { echo "FAIL: the copy lacks '${line//$'\t'/ <tab> }'" >&2; status=1; }
done
grep -qF 'výplata v roce 2026' "$work/copied" || { echo "FAIL: the copy names no 2026 period" >&2; status=1; }
if [ $status -ne 0 ]; then
  echo "--- copied:" >&2
  cat "$work/copied" >&2
fi

# The window as the windows platform draws it under wine (xwd leaves out the frame of a window
# named by its id).
xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"

# Closing the window ends the program, with 0.
xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 300); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 30 s after its window was closed"
exit_code=0
wait "$program_pid" || exit_code=$?
program_pid=
[ "$exit_code" -eq 0 ] || fail "the program ended with $exit_code: $(cat "$work/err")"
exit $status
