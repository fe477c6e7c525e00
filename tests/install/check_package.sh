#!/usr/bin/env bash
# Builds the Debian package of a built tree into a temporary folder and checks it as Debian
# would: lintian with no error and no warning (its informational and pedantic tags are shown,
# not counted); then what lintian does not ask for: the recommended Wayland plugin, the SQLite
# driver of the debtors' book and the Czech manual page beside the English one.
# Usage: check_package.sh BUILD_DIR
set -uo pipefail

build_dir=${1:?usage: check_package.sh BUILD_DIR}

out=$(mktemp -d "${TMPDIR:-/tmp}/sekvora-package.XXXXXX")
trap 'rm -rf "$out"' EXIT

failures=0
checks=0
pass() { checks=$((checks + 1)); echo "ok: $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL: $*"; }

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB"
  echo "0 passed, 1 failed"
  exit 1
fi
debs=("$out"/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}"
  echo "0 passed, 1 failed"
  exit 1
fi
deb=${debs[0]}
pass "built ${deb##*/}"

if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (package lintian; scripts/setup.sh installs it)"
elif lintian --fail-on error,warning --pedantic --display-info --tag-display-limit 0 "$deb"; then
  pass "lintian: no error and no warning"
else
  fail "lintian reports errors or warnings (above)"
fi

field() { dpkg-deb --field "$deb" "$1"; }
# A Wayland desktop runs the window natively when the plugin is there.
if field Recommends | tr ',' '\n' | grep -q -x ' *qt6-wayland'; then
  pass "Recommends qt6-wayland"
else
  fail "does not recommend qt6-wayland (Recommends: $(field Recommends))"
fi

# The debtors' book opens through Qt SQL's SQLite driver, loaded as a plug-in.
if field Depends | tr ',' '\n' | grep -q -x ' *libqt6sql6-sqlite'; then
  pass "Depends on libqt6sql6-sqlite"
else
  fail "does not depend on libqt6sql6-sqlite (Depends: $(field Depends))"
fi

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for f in ./usr/share/doc/sekvora/changelog.gz ./usr/share/doc/sekvora/copyright \
         ./usr/share/man/man1/sekvora.1.gz ./usr/share/man/cs/man1/sekvora.1.gz; do
  if grep -q -x -F "$f" <<<"$contents"; then pass "contains ${f#./}"; else fail "lacks ${f#./}"; fi
done

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
