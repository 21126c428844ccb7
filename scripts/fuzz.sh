#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz, and runs each one on its corpus.
#
#   scripts/fuzz.sh [seconds per target] [target ...]
#
# Default 10 seconds and every target. TAMVORIN_FUZZ_PARALLEL targets run at a
# time (default 1). Corpora grow in build/fuzz/corpus/<target> and start from
# the seeds named in fuzz/CMakeLists.txt (tests/fixtures); a seed "*.sql" is
# made into a database with sqlite3. A finding (crash, sanitizer report,
# broken invariant, time-out) leaves its input in build/fuzz/findings/<target>/
# and makes the script fail; replay it with build/fuzz/fuzz/bin/<target> <file>.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${1:-10}"
[ $# -gt 0 ] && shift
"$top/scripts/setup.sh"

dir="$top/build/fuzz"
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_FUZZ=ON "-DTAMVORIN_SANITIZERS=address;undefined" -DTAMVORIN_BUILD_TESTS=OFF
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1")
# libFuzzer comes with clang: the fuzz build takes clang whatever TAMVORIN_CXX or CXX say.
TAMVORIN_CXX=clang++ TAMVORIN_CC=clang configure_and_build "$dir" RelWithDebInfo tamvorin_fuzzers

manifest="$dir/fuzz/fuzzers.txt"
bin="$dir/fuzz/bin"
parallel="${TAMVORIN_FUZZ_PARALLEL:-1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_odr_violation=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

seed_corpus() { # <target> <seeds separated by ;>
  local corpus="$dir/corpus/$1" seed
  mkdir -p "$corpus"
  IFS=';' read -ra seeds <<< "$2"
  for seed in "${seeds[@]}"; do
    [ -e "$seed" ] || continue
    if [ -d "$seed" ]; then
      find "$seed" -type f -print0 | while IFS= read -r -d '' file; do
        cp -n "$file" "$corpus/seed_$(basename "$file")" 2>/dev/null || true
      done
    elif [[ "$seed" == *.sql ]]; then
      local made="$corpus/seed_$(basename "$seed" .sql).db"
      [ -e "$made" ] || sqlite3 "$made" < "$seed"
    else
      cp -n "$seed" "$corpus/seed_$(basename "$seed")" 2>/dev/null || true
    fi
  done
}

run_target() { # <target>
  local name="$1" log="$dir/logs/$1.log"
  mkdir -p "$dir/findings/$name" "$dir/logs"
  local status=0
  (cd "$dir/findings/$name" && "$bin/$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
      -artifact_prefix="$dir/findings/$name/" -print_final_stats=1 "$dir/corpus/$name") > "$log" 2>&1 || status=$?
  local runs execs cov corpus
  runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')"
  execs="$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')"
  cov="$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+' || echo '?')"
  corpus="$(find "$dir/corpus/$name" -type f | wc -l)"
  if [ "$status" -eq 0 ]; then
    printf 'fuzz %-24s ok       %8s runs %7s/s  coverage %5s  corpus %5s\n' "$name" "$runs" "$execs" "$cov" "$corpus"
  else
    printf 'fuzz %-24s FINDING  see %s\n' "$name" "$log"
    grep -m 5 -E 'ERROR: |runtime error|Invariant does not hold|SUMMARY' "$log" | sed 's/^/    /' || true
  fi
  return "$status"
}

targets=()
declare -A seeds_of
while IFS=$'\t' read -r name seeds; do
  [ -n "$name" ] || continue
  seeds_of["$name"]="$seeds"
  if [ $# -eq 0 ] || printf '%s\n' "$@" | grep -qx "$name"; then
    targets+=("$name")
  fi
done < "$manifest"

failed=0
pids=()
for name in "${targets[@]}"; do
  seed_corpus "$name" "${seeds_of[$name]}"
  run_target "$name" &
  pids+=("$!")
  if [ "${#pids[@]}" -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done

if [ "$failed" -ne 0 ]; then
  echo "fuzz: findings (inputs in $dir/findings)"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, no finding"
