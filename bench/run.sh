#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures, then one table:
# figure, reference of the same run, ratio and goal.
#
#   bench/run.sh [--quick] [benchmark arguments...]
#
# --quick gives every benchmark a short minimum time (a first look in a few
# minutes; the figures are noisier). Other arguments (e.g.
# --benchmark_filter=Json) are passed to every program.
# TAMVORIN_BENCH_PROGRAMS="bench_liveroad bench_livecsv" runs only those
# programs (and builds only them); TAMVORIN_BENCH_TIMEOUT (seconds, default
# 1800) ends a program that hangs. A program that fails (a benchmark of it
# reported an error) or is ended is named after the table, the others still
# run. Exits with 1 when a program failed, a goal of the table was missed or
# a benchmark that gives a table row gave no figure (bench/table.py).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

arguments=()
for argument in "$@"; do
  if [ "$argument" = "--quick" ]; then
    arguments+=(--benchmark_min_time=0.05)
  else
    arguments+=("$argument")
  fi
done
programs=(${TAMVORIN_BENCH_PROGRAMS:-})

"$top/scripts/setup.sh"
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=OFF -DTAMVORIN_BUILD_BENCHMARKS=ON)
configure_and_build "$top/build/bench" Release "${programs[@]}" >/dev/null
results="$top/build/bench/results"
rm -rf "$results"
mkdir -p "$results"
failed=()
for program in "$top"/build/bench/bench/bench_*; do
  [ -x "$program" ] || continue
  name="$(basename "$program")"
  if [ "${#programs[@]}" -gt 0 ] && [[ " ${programs[*]} " != *" $name "* ]]; then
    continue
  fi
  echo "== $name"
  if ! "$top/bench/run_program.sh" "$program" "$results" ${arguments[@]+"${arguments[@]}"}; then
    failed+=("$name")
  fi
done
echo
echo "== summary"
status=0
python3 "$top/bench/table.py" "$results" || status=1
if [ "${#failed[@]}" -gt 0 ]; then
  echo "failed or ended: ${failed[*]}"
  status=1
fi
exit "$status"
