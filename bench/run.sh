#!/usr/bin/env bash
# Runs the benchmarks: the calculator's pass, the window's pass, and start-up to the first
# painted window against a bare Qt window, side by side, with the peak memory of both.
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
  --target "${calculation_benches[@]}" pass_bench orders_bench textfit_bench palette_bench startup_sekvora startup_bare
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=cs_CZ.UTF-8
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

for bench in "${calculation_benches[@]}"; do ./build-bench/bench/"$bench"; done
./build-bench/bench/pass_bench
./build-bench/bench/orders_bench
./build-bench/bench/textfit_bench
./build-bench/bench/palette_bench

runs=${RUNS:-20}
declare -A total_us peak_kb
for program in startup_bare startup_sekvora; do total_us[$program]=0; peak_kb[$program]=0; done
report=$(mktemp)
trap 'rm -f "$report"' EXIT
for ((i = 0; i < runs; i++)); do
  # Alternate the two so that both see the same machine state.
  for program in startup_bare startup_sekvora; do
    # The program prints the microseconds from this launch to its first painted frame.
    us=$(SEKVORA_LAUNCH_NS=$(date +%s%N) /usr/bin/time -o "$report" -f %M "./build-bench/bench/$program")
    kb=$(tail -n 1 "$report")
    total_us[$program]=$((total_us[$program] + us))
    [ "$kb" -gt "${peak_kb[$program]}" ] && peak_kb[$program]=$kb
  done
done
for program in startup_bare startup_sekvora; do
  awk -v p="$program" -v us="${total_us[$program]}" -v n="$runs" -v kb="${peak_kb[$program]}" \
    'BEGIN { printf "%-16s first frame after %6.1f ms (mean)  peak %6d KiB\n", p, us / n / 1000, kb }'
done
awk -v a="${total_us[startup_sekvora]}" -v b="${total_us[startup_bare]}" \
  'BEGIN { printf "start-up ratio (sekvora / bare Qt): %.2f\n", a / b }'
