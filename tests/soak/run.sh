#!/usr/bin/env bash
# A soak of the program of any length, outside CTest, on a virtual display:
#
#   tests/soak/run.sh [seconds] [root view URL] [build dir]
#
# defaults: 600 s, the edition's root view, build/test (build it first with
# scripts/test.sh or cmake --build build/test --target tamvorin_soak).
# The root view may carry the prefix of CTest's soak variants:
# "service:<URL>" (the service technician's program with its marker files)
# or "collections:<URL>" (the database in collection use). Each run has a
# profile of its own, so several may run at once (each on its own display).
# The seed of the random steps is printed; TAMVORIN_SOAK_SEED=<seed> repeats
# a run.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-600}"
root="${2:-qrc:/TamvorinLinkViewQml_win.qml}"
build="${3:-$top/build/test}"
program="$build/tests/soak/tamvorin_soak"
extra=()
case "$root" in
  service:*) root="${root#service:}"; program="$build/tests/soak/service/tamvorin_soak" ;;
  collections:*) root="${root#collections:}"; extra=(--db-usage-mode 0) ;;
esac
[ -x "$program" ] || { echo "soak: $program is missing; build the target tamvorin_soak" >&2; exit 1; }
# A profile of its own: the soak starts from a fresh one and must not touch the user's.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" LC_ALL=C.UTF-8
# The QML modules with a plugin of their own (the barcode scanner of the QR
# code page) lie in the build's "bin/qml", as in CTest's runs; the soak
# program's own folder has none.
export QML_IMPORT_PATH="$build/bin/qml${QML_IMPORT_PATH:+:$QML_IMPORT_PATH}"
# The local time zone pinned as CTest does (one stat less per local time).
[ -e /etc/localtime ] && export TZ="${TZ:-:/etc/localtime}"
# Not exec'd: the profile is removed when the soak ends. The closing picture
# is named by this script's process, as several runs may share the build.
mkdir -p "$build/screenshots"
"$top/tests/qml/screenshots.sh" "$program" --root "$root" ${extra[@]+"${extra[@]}"} \
  --seconds "$seconds" --screenshot "$build/screenshots/soak_run_$$.png"
