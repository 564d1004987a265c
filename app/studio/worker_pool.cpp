#include "app/studio/worker_pool.h"

namespace app::studio {

WorkerPool::WorkerPool(std::size_t keep, std::size_t cap) : cap_(cap) {
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < keep && i < cap; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> fn) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(fn));
    // Beyond the cap a job waits for a thread to come free.
    if (!stopping_ && idle_ < jobs_.size() && threads_.size() < cap_)
      threads_.emplace_back([this] { Work(); });
  }
  ready_.notify_one();
}

void WorkerPool::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && threads_.empty()) return;
    stopping_ = true;
  }
  ready_.notify_all();
  // No thread is started once stopping_ is set, so the list stays as it is while joined.
  for (std::thread& thread : threads_) thread.join();
  std::lock_guard lock(mutex_);
  threads_.clear();
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      ++idle_;
      ready_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      --idle_;
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace app::studio
