// The server's workers: a connection that blocks does not keep the next one waiting while the
// cap allows another thread; beyond the cap, jobs wait and still run.
#include "app/studio/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace app::studio {
namespace {

TEST(WorkerPoolTest, StartsThreadsForJobsWhileOthersBlockUpToTheCap) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> done{0};
  WorkerPool pool(1, 4);
  for (int i = 0; i < 3; ++i) pool.enqueue([&] { released.wait(); ++done; });
  std::promise<void> ran;
  pool.enqueue([&] { ran.set_value(); });  // the fourth thread, while three block
  EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

  std::promise<void> late;
  std::future<void> lateDone = late.get_future();
  for (int i = 0; i < 4; ++i) pool.enqueue([&] { released.wait(); ++done; });
  pool.enqueue([&] { late.set_value(); });  // beyond the cap: waits for a free thread
  release.set_value();
  EXPECT_EQ(lateDone.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  pool.shutdown();
  EXPECT_EQ(done, 7);
}

}  // namespace
}  // namespace app::studio
