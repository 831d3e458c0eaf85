#include "host/raster_pool.h"

#include <cstdio>

namespace glowbox {
namespace {

// Bitmaps in hand are much memory. The threads rest while so many pixels wait to be taken, and unless a frame
// is kept waiting, only one of them works.
constexpr unsigned kMostThreads = 2;
constexpr size_t kMostWaitingPixels = 1 << 19, kMostWaitingPixelsWhenUrgent = 3 << 20;

// A drawing of this many pixels is first looked at small, in case it needs fewer.
constexpr float kManyPixels = 600 * 600;
constexpr float kProbeScale = 0.25f;
constexpr unsigned kThickestHaze = 0xF0, kFaintestEdge = 0x10;

// A veil: one colour from rim to rim.
bool isFlat(const Bitmap& probe) {
  if (probe.width < 3 || probe.height < 3) return false;
  for (int y = 1; y < probe.height - 1; ++y) {
    for (int x = 1; x < probe.width - 1; ++x) {
      if (probe.pixels[y * probe.width + x] != probe.pixels[probe.width + 1]) return false;
    }
  }
  return true;
}

// A halo or beams of light: nowhere solid, and fading out towards every side.
bool isHaze(const Bitmap& probe) {
  for (int y = 0; y < probe.height; ++y) {
    for (int x = 0; x < probe.width; ++x) {
      const bool atEdge = std::min({x, y, probe.width - 1 - x, probe.height - 1 - y}) < 2;
      if (probe.pixels[y * probe.width + x] >> 24 > (atEdge ? kFaintestEdge : kThickestHaze)) return false;
    }
  }
  return true;
}

Bitmap rasteriseThriftily(const Drawing& drawing, float scale) {
  const Rect bounds = drawing.bounds();
  if (bounds.width * bounds.height * scale * scale < kManyPixels) return drawing.rasterise(scale);
  const Bitmap probe = drawing.rasterise(kProbeScale);
  if (isHaze(probe)) return drawing.rasterise(scale / 2);
  if (!isFlat(probe) || probe.pixels[probe.width + 1] >> 24 == 0xFF) return drawing.rasterise(scale);
  return {1, 1, bounds, {probe.pixels[probe.width + 1]}};
}

RasterPool::Result fill(const RasterPool::Order& order) {
  const Drawing& drawing = *order.need.drawing;
  RasterPool::Result result{order};
  try {
    if (drawing.bounds().empty()) return result;
    result.bitmap = rasteriseThriftily(drawing, order.need.scale * order.viewScale);
    result.coverage = measureCoverage(result.bitmap);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Cannot draw %s: %s\n", drawing.name().c_str(), error.what());
  }
  return result;
}

}  // namespace

RasterPool::RasterPool() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

void RasterPool::add(const Order& order) {
  const std::lock_guard lock(mutex_);
  orders_.push_back(order);
  changed_.notify_all();
}

void RasterPool::hurry(const Need& need) {
  const std::lock_guard lock(mutex_);
  const auto order = std::ranges::find(orders_, need, &Order::need);
  if (order == orders_.end()) return;
  order->urgent = true;
  std::rotate(orders_.begin(), order, order + 1);
  changed_.notify_all();
}

void RasterPool::cancel() {
  std::unique_lock lock(mutex_);
  orders_.clear();
  changed_.wait(lock, [this] { return busy_ == 0; });
  results_.clear();
  waitingPixels_ = 0;
}

std::optional<RasterPool::Result> RasterPool::take() {
  const std::lock_guard lock(mutex_);
  if (results_.empty()) return std::nullopt;
  Result result = std::move(results_.front());
  results_.pop_front();
  waitingPixels_ -= result.bitmap.pixels.size();
  changed_.notify_all();
  return result;
}

void RasterPool::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !results_.empty() || (orders_.empty() && busy_ == 0); });
}

bool RasterPool::idle() const {
  const std::lock_guard lock(mutex_);
  return orders_.empty() && busy_ == 0 && results_.empty();
}

void RasterPool::work(const std::stop_token& stop) {
  const auto canStart = [this] {
    if (orders_.empty()) return false;
    if (orders_.front().urgent) return waitingPixels_ < kMostWaitingPixelsWhenUrgent;
    return busy_ == 0 && waitingPixels_ < kMostWaitingPixels;
  };
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, canStart) && !stop.stop_requested()) {
    const Order order = orders_.front();
    orders_.pop_front();
    ++busy_;
    lock.unlock();
    Result result = fill(order);
    lock.lock();
    --busy_;
    waitingPixels_ += result.bitmap.pixels.size();
    results_.push_back(std::move(result));
    changed_.notify_all();
  }
}

}  // namespace glowbox
