#!/usr/bin/env bash
# Sets up what is missing, builds the plug-ins and the reference host, and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVT27_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"

host=build/release/app/filterhost
# Put filterhost on the PATH: a link in /usr/local/bin when it is writable, else in ~/.local/bin.
bin=/usr/local/bin
[ -w "$bin" ] || { bin="$HOME/.local/bin"; mkdir -p "$bin"; }
ln -sf "$PWD/$host" "$bin/filterhost"
case ":$PATH:" in *":$bin:"*) ;; *) echo "Add $bin to your PATH to run filterhost by name." ;; esac
mkdir -p out
"$host" contoura --seed 7 --preset "Multi shapes 2" -o out/contoura.svg
echo "One run of the shape filter is in out/contoura.svg."
"$host" gallery -o out/gallery.svg
