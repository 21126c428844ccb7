#!/bin/sh
# Applet icons and page icons taken from the Material Design Icons set
# (third_party/mdi, Apache License 2.0): each applet icon as a 64 x 64 PNG
# in grey and highlighted blue, the page icons as SVG files.
#
#     scripts/draw-mdi-icons.sh        (needs rsvg-convert, Debian: librsvg2-bin)
set -eu
TOP=$(cd "$(dirname "$0")/.." && pwd)
MDI="$TOP/third_party/mdi/node_modules/@mdi/svg/svg"
IMAGES="$TOP/libraries/TamvorinUi/images"
FRAMEWORK="$TOP/libraries/TamvorinUi/framework/images"
GREY="#616161"
BLUE="#1565c0"

# applet_icon <mdi name> <icon base name>
applet_icon() {
    for variant in plain highlight; do
        if [ "$variant" = plain ]; then colour=$GREY; out="$IMAGES/$2.png"
        else colour=$BLUE; out="$IMAGES/${2}_highlight.png"; fi
        sed "s|<path |<path fill=\"$colour\" |g" "$MDI/$1.svg" \
            | rsvg-convert -w 64 -h 64 -f png -o "$out"
    done
}

applet_icon weather-windy AirFlow_Icon
applet_icon molecule-co2 Indoor_air_quality_Icon

mkdir -p "$FRAMEWORK"
cp "$MDI/application-cog.svg" "$FRAMEWORK/app_settings.svg"
cp "$MDI/database.svg" "$FRAMEWORK/dataset.svg"
