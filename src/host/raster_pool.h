#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "host/canvas.h"
#include "host/coverage.h"

namespace glowbox {

// Tells bands apart for as long as the program runs, where their memory may serve another.
inline std::uint64_t newBandId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

// A piece of a picture. It holds one more texel each way than it shows, so that no seam appears.
struct Band {
  Pixels texture;
  Rect held, shown;  // in the picture's texels
  std::uint64_t id = newBandId();
  // The bitmap that the texture lies in, where the bands of a picture inked nearly all over share it.
  std::shared_ptr<const std::vector<std::uint32_t>> bitmap;
};

// The threads that measure and rasterise drawings, and cut them into bands.
class RasterPool {
 public:
  // Up to this size a raster is made in no time, and is not worth saving.
  static constexpr size_t kSmallBytes = 512 << 10;

  struct Order {
    Need need;
    float viewScale;  // pixels to a unit of the stage
    bool evenIfLarge = false;
    bool urgent = false;
    bool roomMade = false;  // for what it takes, so it is made even where that is more than the budget
  };
  struct Result {
    Order order;
    Bitmap bitmap;  // its size and area; its pixels are in the bands
    Coverage coverage;
    std::vector<Band> bands;   // the stretches with ink, cut in the background
    size_t bytes = 0;          // of the bands
    size_t declinedBytes = 0;  // that it would take, if it is large and was only measured, or found no room
  };

  RasterPool();
  // Joins the threads before any member that they use goes.
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  void add(const Order& order);
  // While a screen waits for its drawings, every thread takes an order as soon as it is free.
  void setUnthrottled(bool unthrottled);
  // A large raster is only begun while it fits in this beside all that is in use, unless room was made for
  // it.
  void setBudget(size_t bytes);
  // Of the rasters being made, waiting to be taken, and taken and not let go: not of those being freed.
  size_t bytesInUse() const;
  // Moves that order to the head of the queue.
  void prioritize(const Need& need);
  // Takes back the orders that have not been begun.
  std::deque<Order> drainQueue();
  // Drops all orders and results. Afterwards no thread touches a drawing.
  void cancel();
  // Only those of the drawings for which `ending` holds, and afterwards no thread touches one of them.
  void cancel(const std::function<bool(const Drawing*)>& ending);

  std::optional<Result> take();
  // Bands are given back on the threads, since freeing much memory takes a while. `bytes` is what they were
  // taken with.
  void letGo(std::vector<Band> bands, size_t bytes);
  // Returns once there is a result to take, or nothing left to do.
  void wait();
  bool idle() const;
  // Whether all that is left to make or take is rasters ordered even if large: every other order is done.
  bool onlyLargeUnderWay() const;

 private:
  void work(const std::stop_token& stop);
  // Whether the raster may be begun; then it counts as in use.
  bool admit(const Order& order, size_t bytes, std::unique_lock<std::mutex>& lock);
  void freeLetGo(std::unique_lock<std::mutex>& lock);
  size_t kept() const { return makingBytes_ + waitingPixels_ * sizeof(std::uint32_t) + outBytes_; }
  size_t inUse() const { return kept() + letGoBytes_ + freeingBytes_; }

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Order> orders_;
  std::deque<Result> results_;
  std::vector<Band> letGo_;
  size_t letGoBytes_ = 0;
  std::vector<const Drawing*> drawing_;  // by the threads at work
  size_t waitingPixels_ = 0;
  size_t makingBytes_ = 0, outBytes_ = 0, freeingBytes_ = 0;
  size_t budget_ = SIZE_MAX;
  int freeing_ = 0;
  bool unthrottled_ = false;
  int busy_ = 0, measuring_ = 0;  // threads at work, and those of them that may decline a large raster
  std::vector<std::jthread> threads_;
};

}  // namespace glowbox
