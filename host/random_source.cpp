#include "host/random_source.h"

#include <chrono>

namespace host {

float RandomSource::NextPinned() {
  const float value = pinned_.front();
  pinned_.pop_front();
  return value;
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
             std::chrono::system_clock::now().time_since_epoch().count()) %
         1000000000ull;
}

}  // namespace host
