#!/usr/bin/env bash
# Writes an SVG of one closed path of N cubic segments (default 1000), each looping back on
# itself around a circle: a path whose warped expansion passes the host's path limit.
#   bench/inputs/looping_path.sh [N] > looping.svg
set -euo pipefail
awk -v n="${1:-1000}" 'BEGIN {
  pi = atan2(0, -1)
  printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"612\" height=\"792\">\n<path d=\"M 506 396"
  for (i = 1; i <= n; i++) {
    a0 = 2 * pi * (i - 1) / n; a1 = 2 * pi * i / n
    x0 = 306 + 200 * cos(a0); y0 = 396 + 200 * sin(a0)
    x1 = 306 + 200 * cos(a1); y1 = 396 + 200 * sin(a1)
    printf " C %.1f %.1f %.1f %.1f %.1f %.1f", x0 + 400, y0 - 400, x1 - 400, y1 - 400, x1, y1
  }
  printf " Z\" fill=\"none\" stroke=\"black\"/>\n</svg>\n"
}'
