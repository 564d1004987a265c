/*
 * Each class guards its state with a single mutex and wakes its waiters through a condition
 * variable only after the lock is released.
 */
#include "app/studio/job_queue.h"

namespace app::studio {

bool JobQueue::Post(Job job) {
  {
    const std::lock_guard lock(mutex_);
    if (stopped_) return false;
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
  return true;
}

JobQueue::Job JobQueue::Take() {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [&] { return stopped_ || !jobs_.empty(); });
  // Stop has already emptied the queue, so a taker woken by Stop gets an empty job.
  if (stopped_) return {};
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

void JobQueue::Stop() {
  std::deque<Job> dropped;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    // The dropped jobs are destroyed when dropped goes out of scope after the lock is released, so
    // whatever their destruction triggers runs without the mutex held.
    dropped.swap(jobs_);
  }
  ready_.notify_all();
}

std::uint64_t VersionWatch::Now() {
  const std::lock_guard lock(mutex_);
  return version_;
}

void VersionWatch::Bump() {
  {
    const std::lock_guard lock(mutex_);
    ++version_;
  }
  changed_.notify_all();
}

void VersionWatch::WaitPast(std::uint64_t seen, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Returns nothing, so a caller can tell which of the three ended the wait only by reading the
  // version again.
  changed_.wait_for(lock, timeout, [&] { return stopped_ || version_ > seen; });
}

void VersionWatch::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

}  // namespace app::studio
