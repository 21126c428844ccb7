#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
# Arguments are passed on to the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
TAMVORIN_CMAKE_ARGS=(-DTAMVORIN_BUILD_TESTS=OFF)
configure_and_build "$top/build/app" Release tamvorin-link
program="$top/build/app/bin/tamvorin-link"
# Without a Bluetooth adapter or a serial instrument, the Demo transport is
# switched on so that the demo instruments can be searched and connected.
if ! compgen -G "/sys/class/bluetooth/*" >/dev/null && ! compgen -G "/dev/ttyUSB*" >/dev/null \
   && ! compgen -G "/dev/ttyACM*" >/dev/null; then
  set -- --demo "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting the program on a virtual X server (xvfb-run)" >&2
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
