#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite.
# The last line is CTest's summary line.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=ON)
configure_and_build "$top/build/test" Debug
log="$top/build/test/ctest.log"
set +e
(cd "$top/build/test" && ctest --output-on-failure --parallel "$jobs" "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
summary="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)"
[ -n "$summary" ] && echo "$summary"
exit "$status"
