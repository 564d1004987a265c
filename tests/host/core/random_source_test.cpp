#include "host/random_source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

// SplitMix64 from seed 0: the first outputs are 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4,
// 0x06C45D188009454F; each value is the top 24 bits scaled by 2^-24.
constexpr std::uint64_t kFirstOutputs[] = {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull,
                                           0x06C45D188009454Full};
float ValueOf(std::uint64_t output) { return float(output >> 40) * 0x1p-24f; }

TEST(RandomSource, ARunFollowsSplitMix64FromTheRunSeed) {
  RandomSource random(0);
  random.BeginRun();
  for (std::uint64_t output : kFirstOutputs) EXPECT_EQ(random.Next(), ValueOf(output));
}

TEST(RandomSource, EveryRunRestartsAtTheRunSeedWhileTheFreeStreamGoesOn) {
  RandomSource random(0), free(0);
  const float freeFirst = free.Next(), freeSecond = free.Next();
  EXPECT_EQ(random.Next(), freeFirst);
  for (int run = 0; run < 3; ++run) {
    random.BeginRun();
    EXPECT_EQ(random.Next(), ValueOf(kFirstOutputs[0])) << "run " << run;
    EXPECT_EQ(random.Next(), ValueOf(kFirstOutputs[1])) << "run " << run;
    random.EndRun();
    EXPECT_FALSE(random.InRun());
  }
  EXPECT_EQ(random.Next(), freeSecond);
}

// The free stream is SplitMix64 from the document seed XOR the first 64 bits of the fraction
// of the square root of 2: the run stream of a source whose run seed is that value.
TEST(RandomSource, TheFreeStreamStartsAtTheSeedXorAFixedKey) {
  for (std::uint64_t seed : {0ull, 7ull, 0xFFFFFFFFFFFFFFFFull}) {
    RandomSource random(seed), reference(seed ^ 0x6A09E667F3BCC908ull);
    reference.BeginRun();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(random.Next(), reference.Next()) << seed;
  }
}

TEST(RandomSource, APushMovesTheRunSeedToTheTop53BitsOfOneStep) {
  RandomSource random(0);
  EXPECT_EQ(random.Seed(), 0u);
  EXPECT_EQ(random.RunSeed(), 0u);
  random.NextRunSeed();
  EXPECT_EQ(random.RunSeed(), kFirstOutputs[0] >> 11);
  random.NextRunSeed();  // SplitMix64 from state 0x1C4415072F63B9 outputs 0xBE6163462465F9AD
  EXPECT_EQ(random.RunSeed(), 0xBE6163462465F9ADull >> 11);
  EXPECT_EQ(random.Seed(), 0u);
  // The next run starts at the new run seed, and reports it as the latest.
  EXPECT_EQ(random.LastRunSeed(), 0u);
  random.BeginRun();
  EXPECT_EQ(random.LastRunSeed(), random.RunSeed());
}

TEST(RandomSource, ASetRunSeedIsWhereTheNextRunStarts) {
  RandomSource random(5), reference(99);
  random.SetRunSeed(99);
  random.BeginRun();
  reference.BeginRun();
  EXPECT_EQ(random.Next(), reference.Next());
  EXPECT_EQ(random.Seed(), 5u);
  EXPECT_EQ(random.LastRunSeed(), 99u);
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

TEST(RandomSource, PinnedValuesComeFirstInAndOutOfRuns) {
  RandomSource random(7), reference(7);
  random.Pin({0.25f, 0.75f});
  random.BeginRun();
  EXPECT_EQ(random.Next(), 0.25f);
  random.EndRun();
  EXPECT_EQ(random.Next(), 0.75f);
  random.BeginRun();
  reference.BeginRun();
  EXPECT_EQ(random.Next(), reference.Next());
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
