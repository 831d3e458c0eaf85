#include "host/thread_pool.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace glowbox {
namespace {

thread_local bool onPoolThread = false;

}  // namespace

ThreadPool::~ThreadPool() {
  for (std::jthread& thread : threads_) thread.request_stop();
  begun_.notify_all();
  for (std::jthread& thread : threads_) thread.join();
}

void ThreadPool::run(int count, const std::function<void(int)>& piece, unsigned threads) {
  if (count <= 1 || workers_ == 0 || threads <= 1 || onPoolThread) {
    for (int i = 0; i < count; ++i) piece(i);
    return;
  }
  std::unique_lock lock(mutex_);
  if (threads_.empty()) {
    for (unsigned i = 0; i < workers_; ++i)
      threads_.emplace_back([this](std::stop_token stop) { work(stop); });
  }
  piece_ = &piece;
  count_ = count;
  next_ = 0;
  unfinished_ = count;
  // Only as many as there are pieces for, and as are wanted: the rest would wake to find none.
  joining_ = std::min({static_cast<unsigned>(count), threads, workers_ + 1}) - 1;
  for (unsigned i = 0; i < joining_; ++i) begun_.notify_one();
  onPoolThread = true;
  takePieces(lock);
  onPoolThread = false;
  ended_.wait(lock, [this] { return unfinished_ == 0; });
  piece_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ThreadPool::work(const std::stop_token& stop) {
  onPoolThread = true;
  std::unique_lock lock(mutex_);
  while (begun_.wait(lock, stop, [this] { return piece_ && next_ < count_ && joining_ > 0; })) {
    --joining_;
    takePieces(lock);
  }
}

void ThreadPool::takePieces(std::unique_lock<std::mutex>& lock) {
  while (piece_ && next_ < count_) {
    const int i = next_++;
    const auto& piece = *piece_;
    lock.unlock();
    // Every piece ends before the job does, even after one has failed, since the others use the caller's
    // data.
    std::exception_ptr failure;
    try {
      piece(i);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure && !failure_) failure_ = failure;
    if (--unfinished_ == 0) ended_.notify_all();
  }
}

}  // namespace glowbox
