// The web server's workers: a pool that starts another thread whenever a connection arrives
// and every thread is busy, up to a cap. A connection holds its worker while its request is
// read and handled (a long poll waits in it), so clients that trickle their requests or wait
// hold only their own threads, and a real request still finds a free one.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace app::studio {

class WorkerPool : public httplib::TaskQueue {
 public:
  // `keep` threads start at once; at most `cap` run.
  WorkerPool(std::size_t keep, std::size_t cap);
  ~WorkerPool() override;

  void enqueue(std::function<void()> fn) override;
  // Runs the jobs queued, then joins every thread.
  void shutdown() override;

 private:
  void Work();

  std::size_t cap_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace app::studio
