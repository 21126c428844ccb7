#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures, then one table:
# figure, reference of the same run, ratio and goal.
# Arguments (e.g. --benchmark_filter=Json) are passed to every program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
"$top/scripts/setup.sh"
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=OFF -DTAMVORIN_BUILD_BENCHMARKS=ON)
configure_and_build "$top/build/bench" Release >/dev/null
results="$top/build/bench/results"
rm -rf "$results"
mkdir -p "$results"
for program in "$top"/build/bench/bench/bench_*; do
  [ -x "$program" ] || continue
  name="$(basename "$program")"
  echo "== $name"
  "$program" --benchmark_counters_tabular=true --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json "$@"
done
echo
echo "== summary"
python3 "$top/bench/table.py" "$results"/*.json
