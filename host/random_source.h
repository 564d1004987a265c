// The host's one random generator per session: SplitMix64 (each draw adds the golden-ratio
// increment, then mixes with two multiply-xorshift rounds), every value the top 24 bits
// scaled by 2^-24, so exact in single precision and in [0, 1). Tests may pin the next values.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace host {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  float Next() {
    ++draws_;
    if (!pinned_.empty()) return NextPinned();
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * 0x1p-24f;
  }
  void Reseed(std::uint64_t seed) { state_ = seed; }
  // These values come first, in order, before the generator is asked again.
  void Pin(const std::vector<float>& values) { pinned_.insert(pinned_.end(), values.begin(), values.end()); }
  std::size_t PinnedLeft() const { return pinned_.size(); }
  // Draws made so far in this session.
  std::uint64_t Draws() const { return draws_; }

 private:
  float NextPinned();

  std::uint64_t state_;
  std::deque<float> pinned_;
  std::uint64_t draws_ = 0;
};

// A seed from the clock, for runs that do not name one.
std::uint64_t ClockSeed();

}  // namespace host
