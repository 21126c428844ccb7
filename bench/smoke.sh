#!/usr/bin/env bash
# The smoke test of one benchmark program (CTest, label bench_smoke): the
# program in its smoke form (every benchmark once, on tiny inputs; see
# bench/BenchSmoke.h), then its table rows, whose goals are not judged. Fails
# when the program fails, a benchmark reports an error or a benchmark that
# gives a table row gives none.
#
#   bench/smoke.sh <program> <results folder> [benchmark arguments...]
set -uo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
program="$1" results="$2"
shift 2
rm -rf "$results"
status=0
TAMVORIN_BENCH_SMOKE=1 "$here/run_program.sh" "$program" "$results" "$@" || status=$?
python3 "$here/table.py" --smoke "$results" || status=1
exit "$status"
