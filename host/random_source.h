// The host's random numbers, served to plug-ins by FloatRnd. The generator is SplitMix64: each
// draw adds the golden-ratio increment to a 64-bit state, mixes it with two multiply-xorshift
// rounds and answers the top 24 bits scaled by 2^-24, so every value is exact in single
// precision and in [0, 1).
//
// Two streams, so that a record and a seed give one picture however a dialog got there:
// - the run stream serves the draws of an engine run (from its UndoChanges to its preview
//   redraw or the end of the plug-in message it ran in). Every run restarts it at the run seed,
//   so changing a value redraws the same layout with that value changed. The run seed starts
//   as the document seed and moves on at every push-button press (NextRunSeed): it becomes the
//   top 53 bits of one SplitMix64 step from the previous run seed (53 bits, so a seed survives
//   any front end that keeps numbers as doubles).
// - the free stream serves every other draw (variation and tracking buttons) and never
//   restarts, so a button varies anew at each press. Its state starts at the document seed
//   XOR 0x6A09E667F3BCC908 (the first 64 bits of the fraction of the square root of 2).
// Go alone on a fresh session makes all its draws in one run from the document seed, so it
// draws exactly what a single generator seeded with it would. Pinned values (tests) come first,
// before either stream is asked.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace host {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);

  float Next();

  // The document seed (the session's), and the seed the next run starts from.
  std::uint64_t Seed() const { return seed_; }
  std::uint64_t RunSeed() const { return runSeed_; }
  // The run seed the latest run started from (the document seed before the first run): the
  // seed that repeats the document's last engine result.
  std::uint64_t LastRunSeed() const { return lastRunSeed_; }
  void SetRunSeed(std::uint64_t seed) { runSeed_ = seed; }
  // What a push-button press in a dialog does: a new variation for the runs that follow.
  void NextRunSeed();

  // An engine run begins (the run stream restarts at the run seed) or ends; ending outside a
  // run does nothing.
  void BeginRun();
  void EndRun() { inRun_ = false; }
  bool InRun() const { return inRun_; }

  // These values come first, in order, before either stream is asked again.
  void Pin(const std::vector<float>& values) { pinned_.insert(pinned_.end(), values.begin(), values.end()); }
  std::size_t PinnedLeft() const { return pinned_.size(); }
  // Draws made so far in this session.
  std::uint64_t Draws() const { return draws_; }

 private:
  std::uint64_t seed_;
  std::uint64_t runSeed_;
  std::uint64_t lastRunSeed_;
  std::uint64_t runState_;
  std::uint64_t freeState_;
  bool inRun_ = false;
  std::deque<float> pinned_;
  std::uint64_t draws_ = 0;
};

// A seed from the clock, for runs that do not name one.
std::uint64_t ClockSeed();

}  // namespace host
