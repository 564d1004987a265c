// The studio's hand-over between the web server's threads and the host session's one thread:
// handlers post jobs, the session thread takes and runs them one at a time (also from inside
// a modal dialog, through the interactive driver).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace app::studio {

class JobQueue {
 public:
  using Job = std::function<void()>;

  // False, with the job dropped, once the queue is stopped.
  bool Post(Job job);
  // The next job, waiting for one; an empty job once the queue is stopped.
  Job Take();
  // Wakes the taker and drops the jobs still queued (their destruction tells their waiters).
  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  bool stopped_ = false;
};

// A counter of the session's changes that threads can wait on (the long poll of the page).
class VersionWatch {
 public:
  std::uint64_t Now();
  void Bump();
  // Waits until the version passes `seen`, the timeout runs out or Stop is called.
  void WaitPast(std::uint64_t seen, std::chrono::milliseconds timeout);
  void Stop();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t version_ = 1;
  bool stopped_ = false;
};

}  // namespace app::studio
