#!/usr/bin/env bash
# A soak of the program of any length, outside CTest, on a virtual display:
#
#   tests/soak/run.sh [seconds] [root view URL] [build dir]
#
# defaults: 600 s, the edition's root view, build/test (build it first with
# scripts/test.sh or cmake --build build/test --target tamvorin_soak).
# The seed of the random steps is printed; TAMVORIN_SOAK_SEED=<seed> repeats
# a run.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-600}"
root="${2:-qrc:/TamvorinLinkViewQml_win.qml}"
build="${3:-$top/build/test}"
program="$build/tests/soak/tamvorin_soak"
[ -x "$program" ] || { echo "soak: $program is missing; build the target tamvorin_soak" >&2; exit 1; }
# A profile of its own: the soak starts from a fresh one and must not touch the user's.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" LC_ALL=C.UTF-8
exec "$top/tests/qml/screenshots.sh" "$program" --root "$root" --seconds "$seconds" \
     --screenshot "$build/screenshots/soak_end.png"
