#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "host/coverage.h"

namespace glowbox {

// The threads that measure and rasterise drawings.
class RasterPool {
 public:
  struct Order {
    Need need;
    float viewScale;  // pixels to a unit of the stage
    bool urgent = false;
  };
  struct Result {
    Order order;
    Bitmap bitmap;
    Coverage coverage;
  };

  RasterPool();

  void add(const Order& order);
  // Moves that order to the head of the queue.
  void hurry(const Need& need);
  // Drops all orders and results. Afterwards no thread touches a drawing.
  void cancel();

  std::optional<Result> take();
  // Returns once there is a result to take, or nothing left to do.
  void wait();
  bool idle() const;

 private:
  void work(const std::stop_token& stop);

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Order> orders_;
  std::deque<Result> results_;
  size_t waitingPixels_ = 0;
  int busy_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace glowbox
