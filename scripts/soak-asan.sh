#!/usr/bin/env bash
# The soak test of the program built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of its own (build/asan): a
# use of freed memory, an overflow or undefined behaviour in the program's
# code ends the run with the sanitizer's report.
#
#   scripts/soak-asan.sh [ctest arguments]
#
# Only the soak program and what it links are built. The CTest label "asan"
# marks the soak tests of that build (ctest -L asan in build/asan).
# TAMVORIN_SOAK_SECONDS sets the length of each soak (default 60).
# Every test build links a small part of this build (the program's sources
# that use Qt's private classes, with the vptr check) as
# tamvorin_soak_vptr_link, so that a fault of this link shows there too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
# Sanitizer reports need frames; -O1 keeps the run fast enough.
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=ON "-DTAMVORIN_SANITIZERS=address;undefined"
                     "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")
configure_and_build "$top/build/asan" Debug tamvorin_soak
# TAMVORIN_SOAK_ASAN_BUILD_ONLY=1: only the build (its link is the check).
[ "${TAMVORIN_SOAK_ASAN_BUILD_ONLY:-0}" = 1 ] && { echo "soak-asan: built"; exit 0; }
log="$top/build/asan/ctest-asan.log"
set +e
(cd "$top/build/asan" && ctest -L asan --output-on-failure "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
summary="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)"
[ -n "$summary" ] && echo "soak-asan: $summary"
exit "$status"
