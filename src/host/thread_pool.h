#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace glowbox {

// A thread pool: its threads share the pieces of one job, and are kept from job to job, since starting them
// anew for each frame cost nearly a millisecond of the frame.
class ThreadPool {
 public:
  // With that many threads besides the caller's, started when first needed.
  explicit ThreadPool(unsigned workers) : workers_(workers) {}
  // Joins the threads before any member that they use goes.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Runs piece(i) for each i below count, on the caller's thread and up to `threads` - 1 of the pool's, and
  // returns once all have run. One job at a time; a piece that runs another does it alone. What a piece
  // throws is thrown here, once all have ended.
  void run(int count, const std::function<void(int)>& piece, unsigned threads = ~0u);

 private:
  void work(const std::stop_token& stop);
  // Runs pieces while any are left to start.
  void takePieces(std::unique_lock<std::mutex>& lock);

  const unsigned workers_;
  std::mutex mutex_;
  std::condition_variable_any begun_;
  std::condition_variable ended_;
  const std::function<void(int)>* piece_ = nullptr;
  int count_ = 0, next_ = 0, unfinished_ = 0;
  unsigned joining_ = 0;        // workers that may yet join this job
  std::exception_ptr failure_;  // the first thrown in this job
  std::vector<std::jthread> threads_;
};

}  // namespace glowbox
