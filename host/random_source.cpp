#include "host/random_source.h"

#include <chrono>

namespace host {

float RandomSource::Next() {
  ++draws_;
  if (!pinned_.empty()) {
    const float value = pinned_.front();
    pinned_.pop_front();
    return value;
  }
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * 0x1p-24f;
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
             std::chrono::system_clock::now().time_since_epoch().count()) %
         1000000000ull;
}

}  // namespace host
