#!/usr/bin/env bash
# Redraws the PNG images from their sources (XPM pixel art for the button glyphs, an ImageMagick
# vector drawing for the application icon) and the icon's scalable SVG from the same drawing. The
# images are committed, so building never needs this; run it after editing a source. Needs
# ImageMagick's convert and python3.
set -euo pipefail
cd "$(dirname "$0")"

# Writes the last argument, without time stamps, so that redrawing gives the same bytes.
png() { convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "${@: -1}"; }

for xpm in glyphs/*.xpm; do
    png "$xpm" -depth 8 "PNG32:${xpm%.xpm}.png"
done

# The drawing's comments are stripped: -draw takes the primitives inline, since ImageMagick's
# default policy forbids reading them from a file with @.
drawing=$(grep -v '^#' icons/screwjack.mvg)
png -size 256x256 xc:none -draw "$drawing" -depth 8 PNG32:icons/screwjack.png
for size in 16 24 32 48 64 128; do
    png icons/screwjack.png -filter Lanczos -resize "${size}x${size}" -depth 8 \
        "PNG32:icons/screwjack-${size}.png"
done
# The desktop's scalable icon (hicolor/scalable), the same drawing as SVG.
python3 mvg-to-svg.py icons/screwjack.mvg >icons/screwjack.svg
