#!/usr/bin/env bash
# The scalable icon is the drawing the PNG icons are drawn from: the committed SVG is what
# mvg-to-svg.py makes of screwjack.mvg now, and rendered by librsvg (as desktops render it) it
# shows what the committed 256-pixel PNG (ImageMagick's rendering) shows.
# Usage: icon.sh <assets folder> <work folder>
set -euo pipefail
assets=$1
work=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
python3 "$assets/mvg-to-svg.py" "$assets/icons/screwjack.mvg" >"$work/screwjack.svg"
cmp "$work/screwjack.svg" "$assets/icons/screwjack.svg" ||
    fail "icons/screwjack.svg is not the SVG of screwjack.mvg: run assets/make-images.sh"
rsvg-convert --width 256 --height 256 "$assets/icons/screwjack.svg" -o "$work/rendered.png"
# Both over white at 32 pixels, where edge smoothing and ImageMagick's rectangles one pixel larger
# fade: the root mean square difference over every channel (0 to 1) is 0.014; the lever's grip
# left out gives 0.05, the body in another hue 0.03.
small() { convert "$1" -background white -flatten -resize 32x32 "$2"; }
small "$work/rendered.png" "$work/rendered-32.png"
small "$assets/icons/screwjack.png" "$work/drawn-32.png"
difference=$(compare -metric RMSE "$work/rendered-32.png" "$work/drawn-32.png" null: 2>&1 |
    sed -n 's/.*(\(.*\))$/\1/p') || true
[ -n "$difference" ] || fail "compare gave no difference"
awk -v d="$difference" 'BEGIN { exit !(d < 0.025) }' ||
    fail "the SVG rendered differs from screwjack.png by $difference (RMSE at 32 pixels)"
echo "PASS: screwjack.svg made from screwjack.mvg, renders as screwjack.png (RMSE $difference)"
