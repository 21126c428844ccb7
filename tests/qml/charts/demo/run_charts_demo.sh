#!/usr/bin/env bash
# Runs the chart demo applet in a real window on a virtual X server and
# leaves graph_running.png, graph_stopped.png and the chart image the stopped
# chart saved (graph_image.png, checked by the demo) in the output folder.
#   run_charts_demo.sh <tamvorin_charts_demo> <output folder>
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "charts demo: xvfb-run is missing; run scripts/setup.sh" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
unset QT_QUICK_BACKEND
# One rendering thread, as in tests/qml/screenshots.sh.
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
if [ -n "${XDG_RUNTIME_DIR:-}" ]; then mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"; fi
rm -f "$2/graph_running.png" "$2/graph_stopped.png" "$2/graph_image.png"
xvfb-run -a -s "-screen 0 1920x1080x24" "$1" "$2"
test -s "$2/graph_running.png"
test -s "$2/graph_stopped.png"
test -s "$2/graph_image.png"
