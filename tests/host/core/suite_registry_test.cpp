/*
 * Checks that SuiteRegistry hands out the pointer a suite was added with, by name and version,
 * counts each acquire until it is released, and refuses unknown versions, unavailable names and
 * null arguments with a status.
 */
#include "host/suite_registry.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(SuiteRegistry, HandsOutTheSamePointerAndCountsWhatIsHeld) {
  SuiteRegistry registry;
  const int suite = 0;
  registry.Add("AI Undo Suite", 4, &suite);
  const void* a = nullptr;
  const void* b = nullptr;
  EXPECT_EQ(registry.Acquire("AI Undo Suite", 4, &a), kStatusOk);
  EXPECT_EQ(registry.Acquire("AI Undo Suite", 4, &b), kStatusOk);
  EXPECT_EQ(a, &suite);
  EXPECT_EQ(a, b);
  EXPECT_EQ(registry.Held("AI Undo Suite"), 2);
  EXPECT_EQ(registry.Release("AI Undo Suite", 4), kStatusOk);
  EXPECT_EQ(registry.Release("AI Undo Suite", 4), kStatusOk);
  // A third release finds nothing held and answers not found, so the count cannot go below zero.
  EXPECT_EQ(registry.Release("AI Undo Suite", 4), kStatusSuiteNotFound);
  EXPECT_EQ(registry.HeldTotal(), 0);
}

TEST(SuiteRegistry, UnknownVersionUnavailableNameAndNullArgumentsAreRefused) {
  SuiteRegistry registry;
  const int suite = 0;
  registry.Add("ADM Tracker Suite", 1, &suite);
  const void* out = &suite;
  EXPECT_EQ(registry.Acquire("ADM Tracker Suite", 2, &out), kStatusSuiteNotFound);
  registry.MakeUnavailable("ADM Tracker Suite");
  EXPECT_EQ(registry.Acquire("ADM Tracker Suite", 1, &out), kStatusSuiteNotFound);
  // Once available again, the suite is refused only because of the null name or the null out
  // pointer.
  registry.MakeAvailable("ADM Tracker Suite");
  EXPECT_EQ(registry.Acquire(nullptr, 1, &out), kStatusBadParameter);
  EXPECT_EQ(registry.Acquire("ADM Tracker Suite", 1, nullptr), kStatusBadParameter);
  EXPECT_EQ(registry.HeldTotal(), 0);
}

}  // namespace
}  // namespace host
