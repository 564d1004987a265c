#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer, the
# plug-ins instrumented too) in build/fuzz, replays every kept finding in fuzz/regressions/,
# then fuzzes each target for SECONDS (default 10) from its seed corpus in fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
# New inputs the fuzzer finds go to build/fuzz/corpus/NAME (not the repository); a finding
# stops the script with libFuzzer's report and the reproducer's path: fix it, then copy the
# reproducer into fuzz/regressions/NAME/ so that every later run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"

CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVT27_FUZZ=ON -DVT27_BUILD_TESTS=OFF >/dev/null
targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-}:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  binary="build/fuzz/fuzz/$target"
  regressions=(fuzz/regressions/"$name"/*)
  if [ -e "${regressions[0]}" ]; then
    "$binary" -timeout=20 -rss_limit_mb=2048 "${regressions[@]}" >/dev/null 2>&1 ||
      { "$binary" -timeout=20 -rss_limit_mb=2048 "${regressions[@]}"; exit 1; }
  fi
  work="build/fuzz/corpus/$name"
  mkdir -p "$work" build/fuzz/findings
  log="build/fuzz/$name.log"
  echo "fuzz: $name for ${seconds}s"
  if ! "$binary" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$name-" >"$log" 2>&1; then
    tail -60 "$log"
    echo "fuzz: $name found a problem; reproducer in build/fuzz/findings/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz: $name ran ${seconds}s without a finding: $runs inputs, $rate per second"
done
