#!/usr/bin/env bash
# What the Windows installer and the portable zip hold, read with Debian's msitools (msiinfo,
# msiextract): the files of the program folder, byte for byte, under Program Files\Valmor
# software\Sekvora for the whole machine, the Start-menu shortcut with the icon, the entry under
# the installed programs (name, version, company, icon) and the upgrade of earlier versions.
# Usage: check_msi.sh MSI ZIP STAGE VERSION
set -euo pipefail
msi=$1 zip=$2 stage=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# A table as tab-separated rows, without its three header lines.
table() { msiinfo export "$msi" "$1" | tail -n +4 | tr -d '\r'; }
property() { table Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }

[ "$(property ProductName)" = Sekvora ] || fail "ProductName is '$(property ProductName)'"
[ "$(property ProductVersion)" = "$version" ] || fail "ProductVersion is '$(property ProductVersion)'"
[ "$(property Manufacturer)" = "Valmor software" ] || fail "Manufacturer is '$(property Manufacturer)'"
[ "$(property ARPPRODUCTICON)" = sekvora.ico ] || fail "the installed programs' entry has no icon"
# Per machine: ALLUSERS=1.
[ "$(property ALLUSERS)" = 1 ] || fail "ALLUSERS is '$(property ALLUSERS)', not a per-machine install"
upgrade_code=$(property UpgradeCode)
[ -n "$upgrade_code" ] || fail "no UpgradeCode"

# For 64-bit Windows.
msiinfo suminfo "$msi" >"$work/suminfo"
grep -q '^Template: x64;' "$work/suminfo" || fail "not a 64-bit package: $(grep Template "$work/suminfo")"
grep -q '^Author: Valmor software$' "$work/suminfo" || fail "summary author: $(grep Author "$work/suminfo")"

# The folder: ProgramFiles64Folder \ Valmor software \ Sekvora (long names after the '|').
table Directory >"$work/directory"
parent_of() { awk -F'\t' -v id="$1" '$1 == id { print $2 }' "$work/directory"; }
name_of() { awk -F'\t' -v id="$1" '$1 == id { n = $3; sub(/^[^|]*\|/, "", n); print n }' "$work/directory"; }
[ "$(name_of INSTALLDIR)" = Sekvora ] || fail "the program folder is '$(name_of INSTALLDIR)'"
company=$(parent_of INSTALLDIR)
[ "$(name_of "$company")" = "Valmor software" ] || fail "its parent is '$(name_of "$company")'"
[ "$(parent_of "$company")" = ProgramFiles64Folder ] || fail "the company folder is in '$(parent_of "$company")'"

# The shortcut: in the Start menu's programs, to the program, with the icon.
table Shortcut >"$work/shortcut"
[ "$(wc -l <"$work/shortcut")" -eq 1 ] || fail "$(wc -l <"$work/shortcut") shortcuts"
field() { awk -F'\t' -v n="$1" '{ print $n }' "$work/shortcut"; }
shortcut_dir=$(field 2) shortcut_name=$(field 3) shortcut_target=$(field 5) shortcut_icon=$(field 9)
[ "$shortcut_dir" = ProgramMenuFolder ] || fail "the shortcut is in '$shortcut_dir'"
[ "${shortcut_name#*|}" = Sekvora ] || fail "the shortcut is called '$shortcut_name'"
[ "$shortcut_target" = '[INSTALLDIR]sekvora.exe' ] || fail "the shortcut starts '$shortcut_target'"
[ "$shortcut_icon" = sekvora.ico ] || fail "the shortcut's icon is '$shortcut_icon'"
table Icon | cut -f1 | grep -qx sekvora.ico || fail "no icon sekvora.ico in the Icon table"

# A later version replaces any earlier one of the same upgrade code, up to and with this one
# (Windows Installer compares three fields of a version: a build that differs in the fourth alone
# is the same version to it); a newer one is not replaced by an older (the two rows of
# MajorUpgrade, the first with 512, VersionMaxInclusive).
table Upgrade >"$work/upgrade"
awk -F'\t' -v code="$upgrade_code" -v version="$version" \
  '$1 == code && $2 == "" && $3 == version && int($5 / 512) % 2 == 1' "$work/upgrade" | grep -q . ||
  fail "no upgrade of versions up to $version: $(cat "$work/upgrade")"
grep -q 'RemoveExistingProducts' <(table InstallExecuteSequence) || fail "no RemoveExistingProducts"

# Byte for byte the staged folder, in the installer and in the zip.
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) >"$work/staged"
mkdir "$work/msi" "$work/zip"
(cd "$work/msi" && msiextract "$msi" >/dev/null)
# msiextract knows no ProgramFiles64Folder (the Directory table's check is above) and leaves it
# out of the path.
root="$work/msi/Valmor software/Sekvora"
[ -d "$root" ] || { fail "msiextract gives no 'Valmor software/Sekvora': $(cd "$work/msi" && find . -maxdepth 3)"; exit 1; }
(cd "$root" && find . -type f | sed 's|^\./||' | sort) >"$work/extracted"
diff -u "$work/staged" "$work/extracted" >&2 || fail "the installer's files differ from the folder's"
(cd "$work/zip" && cmake -E tar xf "$zip")
[ -d "$work/zip/Sekvora" ] || { fail "the zip has no folder Sekvora"; exit 1; }
(cd "$work/zip/Sekvora" && find . -type f | sed 's|^\./||' | sort) >"$work/zipped"
diff -u "$work/staged" "$work/zipped" >&2 || fail "the zip's files differ from the folder's"
while IFS= read -r file; do
  cmp -s "$stage/$file" "$root/$file" || fail "$file differs in the installer"
  cmp -s "$stage/$file" "$work/zip/Sekvora/$file" || fail "$file differs in the zip"
done <"$work/staged"
# What the program needs at run time is there.
for file in sekvora.exe sekvora_printing.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
  Qt6Sql.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll sqldrivers/qsqlite.dll \
  translations/qtbase_cs.qm qt.conf \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  grep -qxF "$file" "$work/staged" || fail "the folder has no $file"
done
[ $status -eq 0 ] && echo "$(wc -l <"$work/staged") files, installer and zip alike"
exit $status
