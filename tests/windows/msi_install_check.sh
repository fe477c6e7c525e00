#!/usr/bin/env bash
# The installer under wine, in a wine prefix of its own: `msiexec /i /qn` puts the program
# under Program Files\Valmor software\Sekvora with its Start-menu shortcut and its entry under
# the installed programs; the installed program starts and works (wine_window_check.sh, on the
# X server of scripts/x-session.sh); a later version replaces it in place; `msiexec /x` leaves
# nothing of it behind.
# Usage: msi_install_check.sh MSI LATER_MSI LATER_VERSION VERSION WINDOW_CHECK SCREENSHOT
set -euo pipefail
msi=$1 later_msi=$2 later_version=$3 version=$4 window_check=$5 screenshot=$6
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
# No Mono or Gecko offered, and no menu entries of the Windows program on this desktop.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
# Quietly, with the output kept in files (wine's services would hold a pipe open).
quiet_wine() { wine "$@" >"$WINEPREFIX/wine.out" 2>&1 </dev/null || { cat "$WINEPREFIX/wine.out" >&2; return 1; }; }
# The machine's registry as wine has written it once its server has ended.
registry() { wineserver -w; cat "$WINEPREFIX/system.reg"; }
# The values of the installed programs' entries named Sekvora, one "name=value" a line.
uninstall_entries() {
  registry | awk '
    /^\[/ { inside = ($0 ~ /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\/) ; entry = $0; next }
    inside && /^"(DisplayName|DisplayVersion|Publisher|InstallLocation)"=/ { print entry " " $0 }'
}

quiet_wine wineboot --init
"$(dirname "$0")/../../cmake/toolchains/wine-fonts.sh"
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Valmor software/Sekvora"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Sekvora.lnk"

quiet_wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i ended with an error"
[ -f "$folder/sekvora.exe" ] || fail "no $folder/sekvora.exe"
[ -f "$folder/platforms/qwindows.dll" ] || fail "no platforms/qwindows.dll beside it"
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
entries=$(uninstall_entries)
grep -q '"DisplayName"="Sekvora"' <<<"$entries" || fail "no entry Sekvora under the installed programs: $entries"
grep -q "\"DisplayVersion\"=\"$version\"" <<<"$entries" || fail "the entry's version is not $version: $entries"
grep -q '"Publisher"="Valmor software"' <<<"$entries" || fail "the entry's company is not Valmor software: $entries"

# The installed program, started from its folder as the shortcut does.
if [ $status -eq 0 ]; then
  (cd "$folder" && "$window_check" "$screenshot" wine 'C:\Program Files\Valmor software\Sekvora\sekvora.exe') ||
    fail "the installed program did not work"
fi

# A later version in place of this one: one entry, of the later version.
quiet_wine msiexec /i "$(winepath -w "$later_msi")" /qn || fail "msiexec /i of $later_version ended with an error"
entries=$(uninstall_entries)
[ "$(grep -c '"DisplayName"="Sekvora"' <<<"$entries")" -eq 1 ] || fail "not one entry after the upgrade: $entries"
grep -q "\"DisplayVersion\"=\"$later_version\"" <<<"$entries" || fail "the entry is not of $later_version: $entries"
[ -f "$folder/sekvora.exe" ] || fail "the upgrade left no sekvora.exe"

# Uninstalled, nothing of it is left.
quiet_wine msiexec /x "$(winepath -w "$later_msi")" /qn || fail "msiexec /x ended with an error"
[ ! -e "$drive_c/Program Files/Valmor software" ] || fail "left behind: $(find "$drive_c/Program Files/Valmor software")"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
entries=$(uninstall_entries)
[ -z "$entries" ] || fail "an installed programs' entry is left: $entries"
registry | grep -q '^\[Software\\\\Valmor software' && fail "registry keys of Valmor software are left"
[ $status -eq 0 ] && echo "installed, started, upgraded to $later_version and uninstalled"
exit $status
