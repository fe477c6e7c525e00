#!/usr/bin/env bash
# Builds and runs the whole suite: a normal build, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded run of the conversion fuzzer, the widget suites of the
# normal build once more on a real X server with a window manager, and two cross builds:
# aarch64 Linux under qemu and Windows under wine (with a Qt for Windows built once per machine
# from Debian's source). SEKVORA_JOBS sets the parallel jobs (all processors).
# Usage: test.sh [--native | --only LEG]
#   --native    leaves out the two cross builds
#   --only LEG  runs one leg: normal, asan, fuzz, x, aarch64, windows, or a11y (the
#               accessibility test of the normal build, which the normal leg runs as well)
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  echo "usage: $0 [--native | --only normal|asan|fuzz|x|aarch64|windows|a11y]" >&2
  exit 2
}

legs=(normal asan fuzz x aarch64 windows)
case "${1:-}" in
  "") ;;
  --native) legs=(normal asan fuzz x) ;;
  --only)
    case "${2:-}" in
      normal | asan | fuzz | x | aarch64 | windows | a11y) legs=("$2") ;;
      *) usage ;;
    esac
    shift ;;
  *) usage ;;
esac
[ $# -le 1 ] || usage

case " ${legs[*]} " in
  *" aarch64 "* | *" windows "*) ./scripts/setup.sh --cross ;;
  *) ./scripts/setup.sh ;;
esac

jobs=${SEKVORA_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build_and_test() {
  local dir=$1
  local start=$SECONDS
  configure_and_build "$@"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "$dir: built and tested in $((SECONDS - start)) s"
}

leg_normal() { build_and_test build; }

# The differential test's operations and the random walk's steps are ten times fewer under the
# sanitizers.
leg_asan() {
  SEKVORA_DIFFERENTIAL_DIVISOR=10 SEKVORA_WALK_STEPS=1000 build_and_test build-asan \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
}

leg_fuzz() { build_and_test build-fuzz -DSEKVORA_FUZZING=ON -DCMAKE_CXX_COMPILER=clang++; }

# The real display: Xvfb with openbox, keys typed through the X keyboard layouts as well.
leg_x() {
  configure_and_build build
  SEKVORA_UI_PLATFORM=xcb ./scripts/x-session.sh \
    ctest --test-dir build --output-on-failure -L ui
}

# Under the emulator the random walk takes a tenth of its steps.
leg_aarch64() {
  SEKVORA_WALK_STEPS=1000 build_and_test build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
}

# The whole program for Windows against the Qt built from Debian's source (once per machine,
# cached outside the tree), and its tests under wine: the number and calculation tests,
# the widget suites on Qt's offscreen platform (the random walk with a tenth of its steps), the
# resources and the installer's contents, and on the X server the windows platform (the
# start-up; a worked example typed through the X keyboard, copied and read back from the X
# clipboard; closing) and the installer (install, the installed program, upgrade, removal);
# then the packages once more, built from a fresh folder as scripts/package-windows.sh builds them.
leg_windows() {
  local start=$SECONDS qt
  qt=$(./scripts/build-qt-windows.sh | tail -1)
  echo "Qt for Windows in $qt ($((SECONDS - start)) s)"
  # A build folder of the plain layers alone links the runtime statically: start it afresh.
  if grep -qs '^SEKVORA_PLAIN_ONLY:BOOL=ON' build-windows/CMakeCache.txt; then
    rm -rf build-windows
  fi
  configure_and_build build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DSEKVORA_WINDOWS_QT="$qt" -DSEKVORA_GTEST_SOURCE_DIR=/usr/src/googletest
  # The tests labelled wine-x show their windows on the X server; the offscreen ones need none.
  SEKVORA_WALK_STEPS=1000 ./scripts/x-session.sh \
    ctest --test-dir build-windows --output-on-failure -j "$jobs"
  echo "build-windows: built and tested in $((SECONDS - start)) s"
  # The README's packaging command, from a fresh folder: its target alone must bring everything
  # the packages hold.
  start=$SECONDS
  rm -rf build-windows-package
  ./scripts/package-windows.sh build-windows-package
  echo "build-windows-package: packaged from a fresh folder in $((SECONDS - start)) s"
}

# The test brings its own X display, D-Bus and AT-SPI stack.
leg_a11y() {
  configure_and_build build
  ctest --test-dir build --output-on-failure -L a11y
}

for leg in "${legs[@]}"; do
  "leg_$leg"
done
echo "Passed: ${legs[*]}."
