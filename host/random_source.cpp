/*
 * Implements RandomSource's run and free SplitMix64 streams, the seed bookkeeping between runs and
 * a clock-derived default seed.
 */
#include "host/random_source.h"

#include <chrono>

namespace host {

namespace {

constexpr std::uint64_t kFreeStreamKey = 0x6A09E667F3BCC908ull;

// One SplitMix64 step: advances the state and answers its mixed 64-bit output.
std::uint64_t Step(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

RandomSource::RandomSource(std::uint64_t seed)
    : seed_(seed),
      runSeed_(seed),
      lastRunSeed_(seed),
      runState_(seed),
      freeState_(seed ^ kFreeStreamKey) {}

float RandomSource::Next() {
  ++draws_;
  // Pinned values bypass both streams and advance neither state.
  if (!pinned_.empty()) {
    const float value = pinned_.front();
    pinned_.pop_front();
    return value;
  }
  const std::uint64_t z = Step(inRun_ ? runState_ : freeState_);
  // Keeps the top 24 bits: the largest value, 16777215, gives 1 - 2^-24, so the result is never
  // 1.0.
  return static_cast<float>(z >> 40) * 0x1p-24f;
}

void RandomSource::NextRunSeed() {
  std::uint64_t state = runSeed_;
  runSeed_ = Step(state) >> 11;
}

void RandomSource::BeginRun() {
  runState_ = runSeed_;
  lastRunSeed_ = runSeed_;
  inRun_ = true;
}

// The remainder keeps the seed below 10^9.
std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
             std::chrono::system_clock::now().time_since_epoch().count()) %
         1000000000ull;
}

}  // namespace host
