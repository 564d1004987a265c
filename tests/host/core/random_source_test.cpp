#include "host/random_source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

// SplitMix64 from seed 0: the first outputs are 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4,
// 0x06C45D188009454F; each value is the top 24 bits scaled by 2^-24.
TEST(RandomSource, FollowsSplitMix64FromTheSeed) {
  RandomSource random(0);
  EXPECT_EQ(random.Next(), float(0xE220A8397B1DCDAFull >> 40) * 0x1p-24f);
  EXPECT_EQ(random.Next(), float(0x6E789E6AA1B965F4ull >> 40) * 0x1p-24f);
  EXPECT_EQ(random.Next(), float(0x06C45D188009454Full >> 40) * 0x1p-24f);
}

TEST(RandomSource, SameSeedSameSequenceAndEveryValueInRange) {
  RandomSource a(1234), b(1234);
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    ASSERT_EQ(x, b.Next());
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

TEST(RandomSource, PinnedValuesComeFirstThenTheGeneratorGoesOn) {
  RandomSource pinned(7), plain(7);
  pinned.Pin({0.25f, 0.75f});
  EXPECT_EQ(pinned.Next(), 0.25f);
  EXPECT_EQ(pinned.Next(), 0.75f);
  EXPECT_EQ(pinned.Next(), plain.Next());
  EXPECT_EQ(pinned.Draws(), 3u);
}

}  // namespace
}  // namespace host
