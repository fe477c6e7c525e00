#!/usr/bin/env bash
# Start-up to the first frame: Sekvora against a plain Qt window with the same kinds of
# controls and against a bare Qt window, launched in turn so that all three see the same
# machine, with the peak memory of each. On X the frame counts once the X server has drawn it.
# Usage: bench/startup.sh BUILD_DIR (QT_QPA_PLATFORM chooses the platform; RUNS the launches)
set -euo pipefail
build=$1
runs=${RUNS:-20}
programs=(startup_bare startup_controls startup_sekvora)
report=$(mktemp)
samples=$(mktemp -d)
trap 'rm -rf "$report" "$samples"' EXIT
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    # The program prints the microseconds from this launch to its first drawn frame.
    SEKVORA_LAUNCH_NS=$(date +%s%N) /usr/bin/time -o "$report" -f %M "$build/bench/$program" \
      >>"$samples/$program.us"
    tail -n 1 "$report" >>"$samples/$program.kb"
  done
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
declare -A us
echo "start-up on ${QT_QPA_PLATFORM}, median of $runs launches each:"
for program in "${programs[@]}"; do
  us[$program]=$(median "$samples/$program.us")
  awk -v p="$program" -v us="${us[$program]}" -v kb="$(sort -n "$samples/$program.kb" | tail -n 1)" \
    'BEGIN { printf "  %-17s first frame after %6.1f ms  peak %6d KiB\n", p, us / 1000, kb }'
done
# Each round launches the three in turn: the ratio of one round's launches is free of the
# machine's drift from round to round, so the ratio shown is the median of the rounds' ratios.
round_ratios() { paste "$samples/$1.us" "$samples/$2.us" | awk '{ print $1 / $2 }' >"$samples/$1-$2.ratio"; }
round_ratios startup_sekvora startup_controls
round_ratios startup_sekvora startup_bare
awk -v c="$(median "$samples/startup_sekvora-startup_controls.ratio")" \
  -v b="$(median "$samples/startup_sekvora-startup_bare.ratio")" \
  'BEGIN { printf "  ratio sekvora / same controls: %.3f, sekvora / bare window: %.2f (medians of the rounds)\n", c, b }'
