#!/usr/bin/env bash
# Screenshots of QML pages in a real window on a virtual X server.
#
#   tests/qml/screenshots.sh [build dir]
#       runs every screenshot test of that build (default build/test) and
#       lists the PNG files (in <build dir>/screenshots).
#   tests/qml/screenshots.sh <tool> <page.qml> <out.png> [tool options]
#       one screenshot (the form the screenshot tests use).
set -euo pipefail

if [ $# -le 1 ]; then
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  build="${1:-$top/build/test}"
  (cd "$build" && ctest -L screenshot --output-on-failure)
  ls -1 "$build"/screenshots/*.png
  exit 0
fi

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "screenshots: xvfb-run is missing; run scripts/setup.sh" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
# Files and folders the program hands to the desktop reach a stand-in that
# notes them (there is no desktop on the virtual X server).
export PATH="$(cd "$(dirname "${BASH_SOURCE[0]}")/../support/desktop" && pwd):$PATH"
# Qt insists on a private runtime folder.
if [ -n "${XDG_RUNTIME_DIR:-}" ]; then mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"; fi
unset QT_QUICK_BACKEND
# Mesa's software renderer draws on one thread: a screenshot program is one of
# several tests at a time, and its helper threads (one per processor) cost
# about a third more processor time for the same picture.
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
# TAMVORIN_XVFB_SCREEN (WxHxD) gives the virtual screen another size.
exec xvfb-run -a -s "-screen 0 ${TAMVORIN_XVFB_SCREEN:-1920x1080x24}" "$@"
