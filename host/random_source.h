// The host's one random generator per session: SplitMix64, every value exact in single
// precision and in [0, 1). Tests may pin the next values to return.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace host {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  float Next();
  void Reseed(std::uint64_t seed) { state_ = seed; }
  // These values come first, in order, before the generator is asked again.
  void Pin(const std::vector<float>& values) { pinned_.insert(pinned_.end(), values.begin(), values.end()); }
  std::size_t PinnedLeft() const { return pinned_.size(); }
  // Draws made so far in this session.
  std::uint64_t Draws() const { return draws_; }

 private:
  std::uint64_t state_;
  std::deque<float> pinned_;
  std::uint64_t draws_ = 0;
};

// A seed from the clock, for runs that do not name one.
std::uint64_t ClockSeed();

}  // namespace host
