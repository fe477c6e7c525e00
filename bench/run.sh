#!/usr/bin/env bash
# Runs the benchmarks: the calculator's pass, the window's pass, the debtors' book, and start-up to the first
# painted window against a plain Qt window with the same kinds of controls and a bare one, side
# by side, with the peak memory of each, offscreen and on an X server.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
command -v /usr/bin/time >/dev/null || {
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq time; else sudo apt-get install -y -qq time; fi
}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
calculation_benches=(calculation_bench)
# Where both Amount backends run, the pass is measured on each.
targets=$(cmake --build build-bench --target help)
[[ $targets == *calculation_bench_soft* ]] && calculation_benches+=(calculation_bench_soft)
cmake --build build-bench -j "$(nproc)" \
  --target "${calculation_benches[@]}" pass_bench orders_bench book_bench textfit_bench palette_bench \
  startup_sekvora startup_bare startup_controls
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=cs_CZ.UTF-8
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

for bench in "${calculation_benches[@]}"; do ./build-bench/bench/"$bench"; done
./build-bench/bench/pass_bench
./build-bench/bench/orders_bench
# The generated book is kept beside the build for the next run.
SEKVORA_BOOK_BENCH_FILE=${SEKVORA_BOOK_BENCH_FILE:-$PWD/build-bench/kniha-10000.sqlite} \
  ./build-bench/bench/book_bench
./build-bench/bench/textfit_bench
./build-bench/bench/palette_bench

# Offscreen, and on a real X server with a window manager.
./bench/startup.sh build-bench
QT_QPA_PLATFORM=xcb ./scripts/x-session.sh ./bench/startup.sh build-bench
