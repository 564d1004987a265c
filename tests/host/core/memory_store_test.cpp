/*
 * Checks that MemoryStore lends handles and blocks, frees each only once and only if it lent it,
 * and counts how many remain lent.
 */
#include "host/memory_store.h"

#include <gtest/gtest.h>

#include <cstring>

namespace host {
namespace {

TEST(MemoryStore, HandlesKeepTheirMasterPointerAndRefuseStrangers) {
  MemoryStore store;
  MdHandle h = store.NewHandle(388);
  ASSERT_TRUE(store.IsHandle(h));
  void* data = *h;
  std::memset(*h, 0xAB, 388);
  MdHandle other = store.NewHandle(100);  // a second handle leaves the first in place
  EXPECT_EQ(*h, data);
  EXPECT_EQ(store.HandleSize(h), 388u);
  void* stranger = nullptr;
  // The address of a local pointer looks like a handle but was never lent, so it is refused.
  EXPECT_FALSE(store.DisposeHandle(&stranger));
  EXPECT_TRUE(store.DisposeHandle(h));
  EXPECT_FALSE(store.DisposeHandle(h));  // twice is refused, not a double free
  EXPECT_TRUE(store.DisposeHandle(other));
  EXPECT_EQ(store.HandlesLent(), 0u);
}

TEST(MemoryStore, BlocksAreFreedOnceAndOnlyIfLent) {
  MemoryStore store;
  void* block = store.AllocateBlock(16);
  int local = 0;
  // A stack address was never lent, so it is refused rather than freed.
  EXPECT_FALSE(store.FreeBlock(&local));
  EXPECT_TRUE(store.FreeBlock(block));
  EXPECT_FALSE(store.FreeBlock(block));
  EXPECT_EQ(store.BlocksLent(), 0u);
}

}  // namespace
}  // namespace host
