#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks that a freedesktop desktop finds
# the program there: executable, menu entry, AppStream metadata and icons under the app id.
# The reach of the law's table, which the metainfo and the manual pages name, comes from the
# build (cmake/LawTableReach.cmake) in SEKVORA_LAW_FIRST_YEAR and SEKVORA_LAW_LAST_YEAR, and as
# days in SEKVORA_LAW_FROM_EN, SEKVORA_LAW_UNTIL_EN, SEKVORA_LAW_FROM_CS, SEKVORA_LAW_UNTIL_CS.
# Usage: check_install.sh BUILD_DIR [APP_ID]
set -uo pipefail

build_dir=${1:?usage: check_install.sh BUILD_DIR [APP_ID]}
app_id=${2:-cz.valmor.Sekvora}
first=${SEKVORA_LAW_FIRST_YEAR:?} last=${SEKVORA_LAW_LAST_YEAR:?}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/sekvora-install.XXXXXX")
log=$(mktemp "${TMPDIR:-/tmp}/sekvora-install-log.XXXXXX")
trap 'rm -rf "$prefix" "$log"' EXIT

failures=0
checks=0
pass() { checks=$((checks + 1)); echo "ok: $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL: $*"; }

if ! cmake --install "$build_dir" --prefix "$prefix" >"$log" 2>&1; then
  cat "$log"
  echo "FAIL: cmake --install $build_dir"
  echo "0 passed, 1 failed"
  exit 1
fi

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
man_en=$prefix/share/man/man1/sekvora.1.gz
man_cs=$prefix/share/man/cs/man1/sekvora.1.gz
png=$prefix/share/icons/hicolor/32x32/apps/$app_id.png
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg

# Value of KEY in the [Desktop Entry] group (untranslated key only).
entry_value() {
  awk -v key="$1" '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]"); next }
    in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$desktop"
}

for f in "$desktop" "$metainfo" "$png" "$svg"; do
  if [ -s "$f" ]; then pass "installed ${f#"$prefix"/}"; else fail "missing ${f#"$prefix"/}"; fi
done

# Qt's printing comes with the printing module, loaded at the first print from where the
# program looks for it (src/report), not with the program.
module=$prefix/lib/sekvora/plugins/sekvora_printing.so
if nm -D --defined-only "$module" 2>/dev/null | grep -q ' SekvoraSheetPrinter$'; then
  pass "installed lib/sekvora/plugins/sekvora_printing.so with its entry point"
else
  fail "no printing module with its entry point in lib/sekvora/plugins"
fi
if readelf -d "$prefix/bin/sekvora" | grep -q 'NEEDED.*libQt6PrintSupport'; then
  fail "bin/sekvora links Qt PrintSupport, which only the printing module should"
else
  pass "bin/sekvora does not link Qt PrintSupport"
fi

if [ -f "$desktop" ]; then
  exec_line=$(entry_value Exec)
  exec_name=${exec_line%% *}
  if [ -z "$exec_name" ]; then
    fail ".desktop has no Exec"
  elif [[ $exec_name == */* ]]; then
    fail ".desktop Exec '$exec_name' is a path; a packaged entry names the program on PATH"
  elif [ -x "$prefix/bin/$exec_name" ] && [ -f "$prefix/bin/$exec_name" ]; then
    pass ".desktop Exec '$exec_name' is the installed bin/$exec_name"
  else
    fail ".desktop Exec '$exec_name' is not an executable in bin/"
  fi

  icon=$(entry_value Icon)
  if [ "$icon" = "$app_id" ] && [ -f "$png" ] && [ -f "$svg" ]; then
    pass ".desktop Icon '$icon' resolves in the hicolor theme"
  else
    fail ".desktop Icon '$icon' does not match the installed icons named $app_id"
  fi

  if [ "$(entry_value Type)" = Application ]; then pass ".desktop Type=Application"; else fail ".desktop Type is not Application"; fi

  if command -v desktop-file-validate >/dev/null; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && ! grep -q -E '(error|warning):' <<<"$out"; then
      pass "desktop-file-validate"
    else
      fail "desktop-file-validate: $out"
    fi
  else
    echo "note: desktop-file-validate not installed (package desktop-file-utils); not run"
  fi
fi

if [ -f "$metainfo" ]; then
  if grep -q "<id>$app_id</id>" "$metainfo"; then pass "metainfo id is $app_id"; else fail "metainfo id is not $app_id"; fi
  if grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"; then
    pass "metainfo launchable names the installed .desktop"
  else
    fail "metainfo launchable does not name $app_id.desktop"
  fi
  if [ -n "${exec_name:-}" ] && grep -q "<binary>$exec_name</binary>" "$metainfo"; then
    pass "metainfo provides the binary '$exec_name'"
  else
    fail "metainfo does not provide the binary '${exec_name:-}'"
  fi

  # Software centres show the description: it must say which law the figures follow.
  for law in "every period from $first to $last" "všech období od roku $first do roku $last"; do
    if grep -q -F "$law" "$metainfo"; then
      pass "metainfo says the figures follow the rules of $law"
    else
      fail "metainfo does not say the figures follow the rules of $law"
    fi
  done

  if command -v appstreamcli >/dev/null; then
    if out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1); then
      pass "appstreamcli validate"
    else
      fail "appstreamcli validate: $out"
    fi
  else
    echo "note: appstreamcli not installed (package appstream); not run"
  fi
fi

# The manual pages name the first and the last day of the table.
for page in "$man_en:every period from ${SEKVORA_LAW_FROM_EN:?} to ${SEKVORA_LAW_UNTIL_EN:?}" \
  "$man_cs:všech období od ${SEKVORA_LAW_FROM_CS:?} do ${SEKVORA_LAW_UNTIL_CS:?}"; do
  file=${page%%:*} law=${page#*:}
  if gzip -dc "$file" 2>/dev/null | grep -q -F "$law"; then
    pass "${file#"$prefix"/} says the rules of $law are built in"
  else
    fail "${file#"$prefix"/} does not say the rules of $law are built in"
  fi
done

if [ -f "$png" ]; then
  # PNG signature, then the IHDR chunk with width and height as 32-bit big-endian numbers.
  header=$(od -A n -t x1 -N 24 "$png" | tr -d ' \n')
  if [ "${header:0:16}" = 89504e470d0a1a0a ] && [ "${header:24:8}" = 49484452 ] &&
     [ "${header:32:16}" = 0000002000000020 ]; then
    pass "32x32 icon is a 32x32 PNG"
  else
    fail "32x32 icon is not a 32x32 PNG (header $header)"
  fi
fi
if [ -f "$svg" ]; then
  if grep -q '<svg[^>]*xmlns="http://www.w3.org/2000/svg"' "$svg"; then pass "scalable icon is an SVG"; else fail "scalable icon is not an SVG"; fi
fi

# The installed program must not look for libraries in the build tree.
if [ -f "$prefix/bin/sekvora" ] && command -v readelf >/dev/null; then
  build_abs=$(cd "$build_dir" && pwd -P)
  if readelf -d "$prefix/bin/sekvora" | grep -E 'R(UN)?PATH' | grep -q -F "$build_abs"; then
    fail "installed bin/sekvora keeps a run path into the build tree"
  else
    pass "installed bin/sekvora has no run path into the build tree"
  fi
fi

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
