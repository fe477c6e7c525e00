#!/usr/bin/env bash
# Builds a lean Qt for 64-bit Windows (x86_64-w64-mingw32, posix threads) from Debian's own
# qt6-base source package, with Debian's patches applied, and installs it into a cache folder
# outside the tree that later runs reuse. Qt SQL's SQLite driver links a static SQLite built
# from Debian's sqlite3 source package, since Debian's Qt source carries no copy of SQLite.
# The host tools (moc, rcc, uic) are Debian's amd64 ones (qt6-base-dev-tools); Qt's Czech
# translations come from qt6-translations-l10n.
# Usage: build-qt-windows.sh [--prefix]
#   --prefix  prints the folder the Qt is (or would be) installed in, and builds nothing
# Prints the install folder as its last line. SEKVORA_CACHE overrides the cache folder,
# SEKVORA_QT_JOBS the build's parallel jobs (4).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The Qt of the build machine's tools: the Windows Qt must be the same version, and its source
# is the same Debian package version.
package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${package_version%%+*}
# SQLite's source is the version of the build machine's own SQLite (one line per architecture).
sqlite_version=$(dpkg-query -W -f='${source:Version}\n' libsqlite3-0 | head -1)

# What the Qt is configured with; the cache folder is named after the version and these.
options=(
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_printsupport=ON
  -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  # Qt SQL with its SQLite driver only, on the SQLite built below.
  -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON
  -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF
  -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
  # No OpenGL at all (configure's -no-opengl): on Windows Qt would keep its dynamic OpenGL,
  # which the windows plugin then cannot compile without the OpenGL module.
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF
  # Debian's source has no wintab.h, which the windows plugin's tablet support includes.
  -DFEATURE_tabletevent=OFF
  # No direct2d plugin. Qt 6.4 builds its DirectWrite font engine only together with Direct2D,
  # while PrintSupport calls it wherever DirectWrite is on: without Direct2D, fonts are GDI's.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF
  -DCMAKE_BUILD_TYPE=Release
)
toolchain=$here/../cmake/toolchains/qt-x86_64-w64-mingw32.cmake
# The flags SQLite is compiled with, as Qt's own copy of it would be.
sqlite_flags=(-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_OMIT_LOAD_EXTENSION
  -DSQLITE_ENABLE_FTS5 -DSQLITE_DEFAULT_FOREIGN_KEYS=0)
key=$(printf '%s\n' "$package_version" "$sqlite_version" "${options[@]}" "${sqlite_flags[@]}" |
  cat - "$toolchain" | sha256sum | cut -c1-12)
cache=${SEKVORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sekvora}
prefix=$cache/qt-$qt_version-x86_64-w64-mingw32-$key

if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-work-$key
mkdir -p "$work"
work=$(cd "$work" && pwd -P) # Qt builds in no path through a symbolic link
exec 9>"$work/.lock"
flock 9 # one build at a time per machine; a second run waits and then finds it installed
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
start=$SECONDS

# The source: a private apt configuration whose deb-src entries are the machine's own apt
# sources of this release (same URIs, suites, components and keys), so that no archive's
# address is written anywhere in the project.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -E "s/^[[:space:]]*deb[[:space:]]+((\[[^]]*\][[:space:]]+)?[^[:space:]]+[[:space:]]+$codename[^[:space:]]*[[:space:]].*)/deb-src \1/p" "$f"
  done
} >"$apt_dir/sources.list"
: >"$apt_dir/sources.list.d/derived.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # One stanza per paragraph; a stanza of this release with binary packages becomes the same
  # stanza for source packages.
  awk -v codename="$codename" '
    function flush() {
      if (stanza != "" && types ~ /(^|[[:space:]])deb([[:space:]]|$)/ && suites ~ ("(^|[[:space:]])" codename)) {
        print stanza
      }
      stanza = ""; types = ""; suites = ""
    }
    /^[[:space:]]*#/ { next }
    /^[[:space:]]*$/ { flush(); next }
    {
      line = $0
      if (tolower($1) == "types:") { types = $0; sub(/^[^:]*:/, "", types); line = "Types: deb-src" }
      if (tolower($1) == "suites:") { suites = $0; sub(/^[^:]*:/, "", suites) }
      if (tolower($1) == "enabled:" && tolower($2) == "no") { types = "" }
      stanza = stanza line "\n"
    }
    END { flush() }
  ' "$f" >>"$apt_dir/sources.list.d/derived.sources"
done
if ! grep -q . "$apt_dir/sources.list" "$apt_dir/sources.list.d/derived.sources"; then
  echo "build-qt-windows.sh: no apt source of $codename to derive a deb-src entry from" >&2
  exit 1
fi
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=$(id -un)"
)
source_dir=$work/qtbase-source
if [ ! -f "$source_dir/.unpacked" ]; then
  echo "Fetching the qt6-base $package_version source"
  apt-get "${apt_options[@]}" -qq update
  rm -rf "$work/fetch" "$source_dir"
  mkdir -p "$work/fetch"
  (cd "$work/fetch" && apt-get "${apt_options[@]}" -qq source --only-source "qt6-base=$package_version")
  mv "$work/fetch/qt6-base-$qt_version"* "$source_dir"
  rm -rf "$work/fetch"
  touch "$source_dir/.unpacked"
fi

build_dir=$work/build
log=$work/build.log
: >"$log"

# SQLite: its amalgamation made from Debian's source with the host's tools, then compiled for
# Windows into a static library that only the SQLite driver links.
sqlite_dir=$work/sqlite
if [ ! -f "$sqlite_dir/.built" ]; then
  echo "Fetching the sqlite3 $sqlite_version source and building it for x86_64-w64-mingw32"
  apt-get "${apt_options[@]}" -qq update
  rm -rf "$work/fetch" "$sqlite_dir"
  mkdir -p "$work/fetch" "$sqlite_dir/include" "$sqlite_dir/lib"
  (cd "$work/fetch" && apt-get "${apt_options[@]}" -qq source --only-source "sqlite3=$sqlite_version") >>"$log" 2>&1
  sqlite_source=$(find "$work/fetch" -mindepth 1 -maxdepth 1 -type d -name 'sqlite3-*' | head -1)
  (cd "$sqlite_source" && ./configure --disable-tcl >>"$log" 2>&1 && make sqlite3.c >>"$log" 2>&1) ||
    { tail -40 "$log" >&2; exit 1; }
  x86_64-w64-mingw32-gcc-posix "${sqlite_flags[@]}" -c "$sqlite_source/sqlite3.c" \
    -o "$sqlite_dir/sqlite3.o" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
  x86_64-w64-mingw32-ar rcs "$sqlite_dir/lib/libsqlite3.a" "$sqlite_dir/sqlite3.o"
  cp "$sqlite_source/sqlite3.h" "$sqlite_source/sqlite3ext.h" "$sqlite_dir/include/"
  rm -rf "$work/fetch"
  touch "$sqlite_dir/.built"
fi
echo "Configuring Qt $qt_version for x86_64-w64-mingw32 (log: $log)"
# A build folder left by a run that failed or was stopped goes on where it ended.
rm -rf "$prefix"
configure_start=$SECONDS
cmake -G Ninja -S "$source_dir" -B "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DSQLite3_INCLUDE_DIR="$sqlite_dir/include" -DSQLite3_LIBRARY="$sqlite_dir/lib/libsqlite3.a" \
  "${options[@]}" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
configure_seconds=$((SECONDS - configure_start))
echo "Configured in $configure_seconds s; building with ${SEKVORA_QT_JOBS:-4} jobs"
build_start=$SECONDS
cmake --build "$build_dir" -j "${SEKVORA_QT_JOBS:-4}" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
cmake --install "$build_dir" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
build_seconds=$((SECONDS - build_start))

# Qt's own Czech translations, which the program loads from the translations folder.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_cs.qm "$prefix/translations/"
cp /usr/share/qt6/translations/qt_cs.qm "$prefix/translations/" 2>/dev/null || true
rm -rf "$build_dir"
total=$((SECONDS - start))
printf 'source fetched, configure %d s, build and install %d s, total %d s\n' \
  "$configure_seconds" "$build_seconds" "$total" | tee "$prefix/build-time.txt"
touch "$prefix/.complete"
echo "$prefix"
