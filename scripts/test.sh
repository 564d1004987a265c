#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests
# (the studio's in a browser too), then the Windows libraries' tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT27_SANITIZE=ON >/dev/null
cmake --build build/test -j"$(nproc)"
# Leaks are findings: LeakSanitizer runs at every test's exit (and must not be switched off).
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
# The studio's page: its pure modules, then end to end in Debian's Chromium driven by
# playwright-core, on the sanitized build. Any Node.js from 18 on (NODE picks another one).
FILTERHOST=build/test/app/filterhost \
  "${NODE:-node}" --test --test-concurrency=1 tests/web/ tests/e2e/
# Built elsewhere as packagers do, installed under a temporary prefix, run from anywhere; the
# Debian package and lintian.
scripts/test-install.sh
scripts/fuzz.sh 12  # every fuzz target briefly; a longer run: scripts/fuzz.sh 3600
scripts/test-windows.sh
