#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite.
# The last line is CTest's summary line.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
# Debug (assertions on) without debug information: it compiles and links
# about 40 % faster, which keeps a cold run on a small CI machine short.
# The benchmark programs are built here too: each runs once in its smoke
# form as a test (label bench_smoke), so a broken benchmark fails the suite.
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=ON -DTAMVORIN_BUILD_BENCHMARKS=ON "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g0")
configure_and_build "$top/build/test" Debug
log="$top/build/test/ctest.log"
set +e
(cd "$top/build/test" && ctest --output-on-failure --parallel "$jobs" "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
summary="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)"
[ -n "$summary" ] && echo "$summary"
exit "$status"
