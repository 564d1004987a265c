#!/usr/bin/env bash
# Time, peak memory and output size of warping drawings of many small elements with the warp
# filter's default settings (its dialog opened and accepted), from a release build (seconds of
# wall time, which includes writing the file to disk, and of CPU time):
#   bench/large_input.sh [N...]        (default: 10000 50000 200000)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT27_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target filterhost VT27_Morfle >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-9s %9s %9s %12s %14s\n' elements seconds "CPU s" "peak MB" "output bytes"
for n in "${@:-10000 50000 200000}"; do
  for count in $n; do
    bench/inputs/many_elements.sh "$count" >"$work/in.svg"
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" build/release/app/filterhost morfle "$work/in.svg" \
      --seed 1 -o "$work/out.svg" >/dev/null 2>"$work/err" || { cat "$work/err"; }
    read -r seconds user system kb < <(tail -1 "$work/time")
    printf '%-9s %9s %9s %12s %14s\n' "$count" "$seconds" "$(echo "$user + $system" | bc)" "$((kb / 1024))" \
      "$(stat -c %s "$work/out.svg" 2>/dev/null || echo -)"
  done
done
