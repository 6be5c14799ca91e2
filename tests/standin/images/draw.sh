#!/usr/bin/env bash
# Draws the images beside this script, with ImageMagick. Each has a left and a right half.
set -euo pipefail
cd "$(dirname "$0")"

# draw LEFT RIGHT OPTION... FILE
draw() {
    convert -size 9x10 "xc:$1" "xc:$2" +append +repage -strip -compress lzw "${@:3}"
}

# The two bytes of a sample differ, so that their order shows.
colours=('#C8A064203290' '#14703C80B4F0')
greys=('#C8A0C8A0C8A0' '#3C803C803C80')
clear=('#00000000' '#143CB480')
msb=(-define tiff:endian=msb)

draw "${greys[@]}" -type grayscale -quality 100 grey.jpg
draw "${greys[@]}" -define png:color-type=0 -define png:bit-depth=8 grey.png
draw white black -define png:color-type=0 -define png:bit-depth=1 1-bit.png
draw "${colours[@]}" PNG8:palette.png
draw "${colours[@]}" palette.gif
draw "${colours[@]}" -colorspace cmyk -quality 100 cmyk.jpg
draw "${colours[@]}" PNG48:16-bit.png
draw "${colours[@]}" -type truecolor -depth 16 16-bit.tif
draw "${greys[@]}" -type grayscale -depth 16 "${msb[@]}" 16-bit-grey-big-endian.tif
draw "${colours[@]}" -colorspace cmyk -depth 16 16-bit-cmyk.tif
draw "${clear[@]}" PNG32:clear.png
draw none black clear.gif
draw "${clear[@]}" PNG64:16-bit-clear.png
draw "${clear[@]}" -type truecoloralpha -depth 16 -define tiff:alpha=associated 16-bit-premultiplied.tif
