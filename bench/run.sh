#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures.
# Arguments (e.g. --benchmark_filter=Json) are passed to every program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
"$top/scripts/setup.sh"
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=OFF -DTAMVORIN_BUILD_BENCHMARKS=ON)
configure_and_build "$top/build/bench" Release >/dev/null
for program in "$top"/build/bench/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_counters_tabular=true "$@"
done
