#!/usr/bin/env bash
# How far each job is from its floor, in one run, from a release build: for the shape filter's
# largest run (400 shapes x 60 sketch copies) and the warp of 20,000 small elements (Arc, bend
# 50, every path in its own envelope), the engine alone, the engine with its document changes,
# writing alone (SVG and JSON, to /dev/null), all in-process (Google Benchmark, milliseconds
# of CPU), then the whole process (CPU seconds, median of 3, output to a file on disk).
#   bench/floor.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT27_BUILD_BENCH=ON -DVT27_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench -j2 --target filterhost VT27_Contoura VT27_Morfle shape_engine_bench warp_floor_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== in-process (CPU ms per run)"
build/bench/bench/shape/shape_engine_bench --benchmark_min_time=1 \
  --benchmark_filter='BM_Baseline/400/60|BM_EngineRun/400/60|LargestRun' 2>/dev/null
build/bench/bench/warp/warp_floor_bench --benchmark_min_time=1 2>/dev/null

# Median CPU seconds (user + system) of three runs of a command.
cpu_median() {
  for _ in 1 2 3; do
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
  done | sort -n | sed -n 2p
}

echo "== whole process (CPU s, median of 3)"
largest=(--no-dialog --seed 1 --set shapeCount=400 --set sketchRepeats=60 --set sketchShift=5
  --set sketchWeight=10 --set randomSketchShift=on --set randomSketchWeight=on --set dropShadow=on
  --set randomFill=on --set randomFillSwatch=on --set randomStroke=on --set randomWeight=on
  --set randomOpacity=on --set randomJitterFill=on --set randomJitterStroke=on
  --set randomJitterWeight=on --set randomStyle=on --set placementMode=2)
bench/inputs/many_elements.sh 20000 >"$work/many.svg"
warp=("$work/many.svg" --no-dialog --seed 1 --set warpStyle=arc --set bend=50 --set fidelity=50)
printf '%-34s %8s %12s\n' job "CPU s" "output bytes"
for ext in svg json; do
  printf '%-34s %8s %12s\n' "shapes 400x60 -> $ext" \
    "$(cpu_median build/bench/app/filterhost contoura "${largest[@]}" -o "$work/shapes.$ext")" \
    "$(stat -c %s "$work/shapes.$ext")"
  printf '%-34s %8s %12s\n' "warp 20,000 elements -> $ext" \
    "$(cpu_median build/bench/app/filterhost morfle "${warp[@]}" -o "$work/warp.$ext")" \
    "$(stat -c %s "$work/warp.$ext")"
done
