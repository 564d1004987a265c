#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, only what is missing.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev libpugixml-dev
          libcli11-dev libcpp-httplib-dev zlib1g-dev pkg-config clang-14 libclang-rt-14-dev  # clang: the libFuzzer targets
          help2man ccache  # the manual page from --help; repeated builds (the installed-build test)
          dpkg-dev lintian  # the Debian package and its checks
          librsvg2-bin libpng-dev)  # an independent renderer, and its pictures decoded, for the tests

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The studio's end-to-end tests: Debian's Chromium, and Node.js with npm unless already there
# (a Node.js from elsewhere brings its own npm).
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core as pinned in the lock file (it downloads no browser).
cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --ignore-scripts --no-audit --no-fund
fi
