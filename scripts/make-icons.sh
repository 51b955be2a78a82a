#!/usr/bin/env bash
# Draws the program's icon (packaging/icons/quarn.svg) at the sizes of the desktop's icon
# theme, into packaging/icons/quarn-N.png, which are kept in the repository (the build
# needs no SVG renderer). Run it after a change of the SVG: needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/quarn.svg" -o "$icons/quarn-$size.png"
done
