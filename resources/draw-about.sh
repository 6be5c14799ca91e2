#!/usr/bin/env bash
# Draws about.bmp with ImageMagick: ribbons whose pixels get finer from left to right. The build
# uses the committed picture. The about box writes in grey at 53,140 to 122,153 and along the foot
# from y = 280, so both places stay plain.
set -euo pipefail
cd "$(dirname "$0")"

ribbons=(-size 1600x1216 xc:white -draw "scale 4,4
    fill '#bfe9ec' path 'M -20,156 C 130,250 290,190 352,-20 H 420 V 280 H -20 Z'
    fill '#2bb3c0' path 'M -20,182 C 140,270 310,206 384,-20 H 420 V 280 H -20 Z'
    fill '#1b6fb5' path 'M -20,208 C 150,290 330,226 416,10 V 280 H -20 Z'
    fill '#16346e' path 'M -20,236 C 160,300 340,250 420,90 V 280 H -20 Z'" -scale 25%)

# Each strip is the picture in blocks of one size, from its left edge on.
strips=()
for strip in 16:0 8:96 4:176 2:240 1:288; do
    block=${strip%:*} left=${strip#*:}
    strips+=(\( mpr:ribbons -scale $((400 / block))x$((304 / block))! -scale 400x304!
        -crop "400x272+$left+0" \))
done

convert "${ribbons[@]}" -write mpr:ribbons +delete -size 385x300 xc:white "${strips[@]}" -flatten \
    -font Liberation-Sans-Bold -pointsize 44 -fill '#16346e' -annotate +52+122 Ampliven \
    -font Liberation-Sans -pointsize 13 -kerning 4 -fill '#1b6fb5' -annotate +53+76 ORVELD \
    -alpha off -type TrueColor BMP3:about.bmp
