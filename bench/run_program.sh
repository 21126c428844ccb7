#!/usr/bin/env bash
# Runs one benchmark program for bench/run.sh and the smoke tests:
#
#   bench/run_program.sh <program> <results folder> [benchmark arguments...]
#
# <results>/<program>.list gets the benchmarks the run is to do (what
# bench/table.py expects a figure of), <results>/<program>.json their results.
# TAMVORIN_BENCH_TIMEOUT (seconds, default 1800) ends a program that hangs.
# Ends with the program's status (1 also when a benchmark reported an error,
# bench/benchmain.cpp; 124 when it was ended).
set -uo pipefail
program="$1" results="$2"
shift 2
name="$(basename "$program")"
mkdir -p "$results"
rm -f "$results/$name.list" "$results/$name.json"
timeout 300 "$program" --benchmark_list_tests=true "$@" > "$results/$name.list" || exit $?
exec timeout "${TAMVORIN_BENCH_TIMEOUT:-1800}" "$program" --benchmark_counters_tabular=true \
  --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@"
