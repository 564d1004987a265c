#!/usr/bin/env bash
# Sets up what is missing, builds the plug-ins and the reference host, and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT27_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"

host=build/release/app/filterhost
mkdir -p out
"$host" about contoura
"$host" contoura --seed 1 --record out/contoura.json
echo "The shape filter ran; its settings are in out/contoura.json."
