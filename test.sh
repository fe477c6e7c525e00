#!/usr/bin/env bash
# Builds and runs the whole suite: a normal build, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded run of the conversion fuzzer, the widget suites of the
# normal build once more on a real X server with a window manager, and two cross builds:
# aarch64 Linux under qemu and the plain C++ layers for Windows under wine.
# Usage: test.sh [--native]    (--native leaves out the two cross builds)
set -euo pipefail
cd "$(dirname "$0")"

cross=1
case "${1:-}" in
  "") ;;
  --native) cross=0 ;;
  *) echo "usage: $0 [--native]" >&2; exit 2 ;;
esac
if [ "$cross" -eq 1 ]; then ./scripts/setup.sh --cross; else ./scripts/setup.sh; fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

build_and_test() {
  local dir=$1; shift
  local start=$SECONDS
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "$dir: built and tested in $((SECONDS - start)) s"
}

build_and_test build
# The differential test's operations are ten times fewer under the sanitizers.
SEKVORA_DIFFERENTIAL_DIVISOR=10 build_and_test build-asan \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
build_and_test build-fuzz -DSEKVORA_FUZZING=ON -DCMAKE_CXX_COMPILER=clang++
# The real display: Xvfb with openbox, keys typed through the X keyboard layouts as well.
SEKVORA_UI_PLATFORM=xcb ./scripts/x-session.sh \
  ctest --test-dir build --output-on-failure -L ui
if [ "$cross" -eq 1 ]; then
  build_and_test build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
  build_and_test build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DSEKVORA_PLAIN_ONLY=ON -DSEKVORA_GTEST_SOURCE_DIR=/usr/src/googletest
fi
echo "All tests passed."
