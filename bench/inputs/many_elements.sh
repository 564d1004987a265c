#!/usr/bin/env bash
# Writes an SVG of N small elements (default 200000) on a grid: rectangles, and paths of two
# cubic segments, alternating.
#   bench/inputs/many_elements.sh [N] > many.svg
set -euo pipefail
awk -v n="${1:-200000}" 'BEGIN {
  side = int(sqrt(n)) + 1
  printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">\n", side * 6, side * 6
  for (i = 0; i < n; i++) {
    x = (i % side) * 6; y = int(i / side) * 6
    if (i % 2) printf "<rect x=\"%d\" y=\"%d\" width=\"4\" height=\"4\"/>\n", x, y
    else printf "<path d=\"M%d %dc1 -2 3 -2 4 0s-3 2 -4 0z\"/>\n", x, y + 2
  }
  printf "</svg>\n"
}'
