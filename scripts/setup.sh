#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12.
# Returns in seconds when everything is present; runs apt-get update only
# when a package is missing. Works as root or through sudo.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"

packages=(
  # tool chain
  build-essential cmake ninja-build ccache pkg-config git
  # clang: the compiler of the run, test and benchmark builds (scripts/common.sh),
  # and with libFuzzer and the sanitizer runtimes that of the fuzz targets
  clang libclang-rt-14-dev
  # Qt 6 modules
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6sql6-sqlite
  qt6-declarative-dev qt6-declarative-dev-tools qt6-declarative-private-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-connectivity-dev qt6-serialport-dev qt6-websockets-dev qt6-webchannel-dev
  qt6-charts-dev qt6-multimedia-dev qt6-5compat-dev qt6-svg-dev qt6-shadertools-dev
  qt6-qpa-plugins libqt6svg6
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qt-labs-settings qml6-module-qt-labs-platform
  qml6-module-qt-labs-qmlmodels qml6-module-qt5compat-graphicaleffects qml6-module-qtcore
  qml6-module-qtmultimedia qml6-module-qtcharts qml6-module-qtwebchannel
  qml6-module-qtwebsockets qml6-module-qttest
  libgl-dev libvulkan-dev libxkbcommon-dev
  # third-party libraries
  libqcustomplot-dev libzxing-dev libbenchmark-dev libhidapi-dev
  # fonts: the icon font of the controls, and metric-compatible "Arial" for report field widths;
  # a font with Chinese glyphs, which Qt's font fallback (fontconfig) takes for
  # the Chinese texts of the window and of the PDF reports
  fonts-font-awesome fonts-liberation2 fonts-wqy-microhei
  # test and run tools
  xvfb xauth socat sqlite3 poppler-utils python3-minimal
  # checks of exported files: XML schemas, CBOR decoding; xmllint is also the
  # reference of the logged-file import benchmark (bench/datalogger)
  python3 python3-cbor2 libxml2-utils
  # pixel checks of saved pictures (signature pad)
  python3-pil
  # WebSocket client of the message server tests
  python3-websockets
  # Qt's own translation catalogues, compiled into the resources
  qt6-translations-l10n
)

# Areas that need further packages list them in scripts/packages/<area>.txt,
# one per line ("#" starts a comment).
for list in "$here"/packages/*.txt; do
  [ -f "$list" ] || continue
  while read -r p _; do
    case "$p" in ''|'#'*) ;; *) packages+=("$p") ;; esac
  done < "$list"
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# npm fetches the icon set; a machine may already carry its own Node.js.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Material Design icons, compiled into the resources.
icons="$top/third_party/mdi"
if [ ! -f "$icons/node_modules/@mdi/svg/package.json" ]; then
  echo "setup: fetching @mdi/svg"
  mkdir -p "$icons"
  (cd "$icons" && npm install --no-audit --no-fund --silent --prefix . @mdi/svg@7.4.47 >/dev/null)
fi
