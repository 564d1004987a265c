#!/usr/bin/env bash
# Cross-builds both plug-ins and the reference host for 32-bit Windows and runs the platform
# tests under Wine, after running the same tests natively: start-up and registration, Get
# Parameters with OK and Cancel, the Error Dialog, the About box, the resources read back out
# of the libraries, and pinned-seed runs whose Windows documents must match the native ones.
# Installs what is missing first (Debian's mingw-w64, and Wine with the i386 architecture).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

packages=(googletest nlohmann-json3-dev g++-mingw-w64-i686-posix wine wine32:i386)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  mkdir -p build/windows
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >build/windows/apt.log 2>&1 || { tail -n 30 build/windows/apt.log; exit 1; }
fi

# Wine, headless and quiet, in a prefix of this build's own; no Mono or Gecko is offered.
export WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

native=build/windows/native
windows=build/windows/i686
cmake -S tests/windows -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j"$(nproc)"
ctest --test-dir "$native" --output-on-failure

cmake -S tests/windows -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  --toolchain "$PWD/cmake/toolchains/i686-w64-mingw32.cmake" \
  -DVT27_REFERENCE_RESULTS="$PWD/$native/results" >/dev/null
cmake --build "$windows" -j"$(nproc)"
ctest --test-dir "$windows" --output-on-failure

echo "Windows documents against the native ones:"
for document in "$native"/results/*.json; do
  name=$(basename "$document")
  if cmp -s "$document" "$windows/results/$name"; then
    echo "  $name: identical"
  else
    echo "  $name: equal within the tolerance of tests/windows/document_compare.h"
  fi
done
echo "The Windows plug-ins are in $windows/vt27/plugins."
