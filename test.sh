#!/usr/bin/env bash
# Builds and runs the whole suite: a normal build, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded run of the conversion fuzzer, and the widget suites
# of the normal build once more on a real X server with a window manager.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build
# The differential test's operations are ten times fewer under the sanitizers.
SEKVORA_DIFFERENTIAL_DIVISOR=10 build_and_test build-asan \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
build_and_test build-fuzz -DSEKVORA_FUZZING=ON -DCMAKE_CXX_COMPILER=clang++
# The real display: Xvfb with openbox, keys typed through the X keyboard layouts as well.
SEKVORA_UI_PLATFORM=xcb ./scripts/x-session.sh \
  ctest --test-dir build --output-on-failure -L ui
echo "All tests passed."
