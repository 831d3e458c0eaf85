#include "host/raster_pool.h"

#include <malloc.h>

#include <array>
#include <cstdio>
#include <utility>

namespace glowbox {
namespace {

// Bitmaps in hand are much memory. The threads rest while so many pixels wait to be taken, and unless a frame
// or a screen is kept waiting, or a new scene brings a batch of drawings at once, only one of them works.
constexpr unsigned kMostThreads = 4;
constexpr size_t kMostWaitingPixels = 1 << 19, kBatch = 8;

// A drawing of this many pixels is first looked at small, in case it needs fewer.
constexpr float kManyPixels = 600 * 600;
constexpr float kProbeScale = 0.25f;
constexpr unsigned kThickestHaze = 0xF0, kFaintestEdge = 0x10;
constexpr int kGentlestBend = 4;

Bitmap withoutRim(const Bitmap& bitmap) {
  const int width = std::max(bitmap.width - 2, 0), height = std::max(bitmap.height - 2, 0);
  Bitmap inner{width, height, grown(bitmap.area, -bitmap.area.width / bitmap.width)};
  for (int y = 1; y <= height; ++y) {
    std::copy_n(&bitmap.pixels[y * bitmap.width + 1], width, std::back_inserter(inner.pixels));
  }
  return inner;
}

// A veil: nothing but gentle gradients, so that stretching its few pixels loses nothing.
bool isSmooth(const Bitmap& probe) {
  const auto bends = [&](int middle, int step) {
    return std::ranges::any_of(std::array{0, 8, 16, 24}, [&](int shift) {
      const auto at = [&](int index) { return static_cast<int>(probe.pixels[index] >> shift & 0xFF); };
      return std::abs(at(middle - step) - 2 * at(middle) + at(middle + step)) > kGentlestBend;
    });
  };
  for (int y = 0; y < probe.height; ++y) {
    for (int x = 0; x < probe.width; ++x) {
      if (x > 0 && x < probe.width - 1 && bends(y * probe.width + x, 1)) return false;
      if (y > 0 && y < probe.height - 1 && bends(y * probe.width + x, probe.width)) return false;
    }
  }
  return probe.width > 2 && probe.height > 2;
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

using Admit = std::function<bool(size_t bytes)>;

void rasteriseThriftily(RasterPool::Result& result, const Admit& admit) {
  const Drawing& drawing = *result.order.need.drawing;
  const Rect bounds = drawing.bounds();
  float scale = result.order.need.scale * result.order.viewScale;
  const auto pixels = [&] { return bounds.width * bounds.height * scale * scale; };
  if (pixels() >= kManyPixels) {
    const Bitmap probe = drawing.rasterise(kProbeScale);
    if (Bitmap inner = withoutRim(probe); isSmooth(inner)) {
      result.bitmap = std::move(inner);
      return;
    }
    if (isHaze(probe)) scale /= 2;
  }

  const size_t bytes = pixels() * sizeof(std::uint32_t);
  if ((result.order.evenIfLarge || bytes <= RasterPool::kSmallBytes) && admit(bytes)) {
    result.bitmap = drawing.rasterise(scale);
  } else {
    result.declinedBytes = bytes;
  }
}

// The stretches of the bitmap that have ink, a strip of rows at a time. Where they cover nearly all of it, in
// whole rows as a backdrop's do or in a bitmap so large that holding it twice while it is cut would show in
// the peak, or would hold no fewer pixels than it, they stay in the bitmap, which they share.
void cutIntoBands(RasterPool::Result& result) {
  constexpr size_t kBandBytes = 1 << 19;
  constexpr int kGapPixels = 64;
  constexpr double kSharedShare = 0.75;
  constexpr size_t kLargePixels = 4 << 20;
  Bitmap& bitmap = result.bitmap;
  const Rect whole(0, 0, bitmap.width, bitmap.height);
  const int pitch = static_cast<int>(sizeof(std::uint32_t)) * bitmap.width;
  std::vector<std::pair<Rect, Rect>> cuts;  // held, shown
  double cutPixels = 0;
  for (int top = 0; top < bitmap.height;) {
    const int rows = std::min<int>(kBandBytes / pitch, bitmap.height - top);
    const auto columns = [&](int left, int right) {
      return Rect(left, top, right - left, rows).intersection(whole);
    };
    const auto inked = [&](int left) {
      return result.coverage.inkIn(columns(left, left + kGapPixels)) != Ink::None;
    };
    for (int left = 0, right = 0; left < bitmap.width; left = right + kGapPixels) {
      for (right = left; right < bitmap.width && inked(right);) right += kGapPixels;
      if (right == left) continue;
      const Rect shown = columns(left, right), held = grown(shown, 1).intersection(whole);
      cuts.emplace_back(held, shown);
      cutPixels += held.width * held.height;
    }
    top += rows;
  }

  const bool acrossAll =
      std::ranges::all_of(cuts, [&](const auto& cut) { return cut.first.width == bitmap.width; });
  const double share = acrossAll || bitmap.pixels.size() >= kLargePixels ? kSharedShare : 1;
  if (!cuts.empty() && cutPixels >= share * bitmap.pixels.size()) {
    result.bytes = sizeof(std::uint32_t) * bitmap.pixels.size();
    const auto shared = std::make_shared<std::vector<std::uint32_t>>(std::move(bitmap.pixels));
    for (const auto& [held, shown] : cuts) {
      std::uint32_t* const first =
          shared->data() + static_cast<size_t>(held.y) * bitmap.width + static_cast<size_t>(held.x);
      result.bands.push_back({Pixels(Size(held.width, held.height), first, bitmap.width), held, shown});
      result.bands.back().bitmap = shared;
    }
  } else {
    for (const auto& [held, shown] : cuts) {
      const Size size(held.width, held.height);
      Pixels texture(size);
      for (int row = 0; row < size.height; ++row) {
        const auto first = bitmap.pixels.begin() + static_cast<size_t>(held.y + row) * bitmap.width + held.x;
        std::copy(first, first + size.width, texture.row(row));
      }
      result.bytes += sizeof(std::uint32_t) * size.width * size.height;
      result.bands.push_back({std::move(texture), held, shown});
    }
  }
  bitmap.pixels = {};
}

RasterPool::Result fill(const RasterPool::Order& order, const Admit& admit) {
  const Drawing& drawing = *order.need.drawing;
  RasterPool::Result result{order};
  try {
    if (drawing.bounds().empty()) return result;
    rasteriseThriftily(result, admit);
    result.coverage = Coverage(result.bitmap);
    cutIntoBands(result);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Cannot draw %s: %s\n", drawing.name().c_str(), error.what());
  }
  return result;
}

}  // namespace

RasterPool::RasterPool() {
  // glibc's allocator sets itself up at its first call, and ties the caller to its main heap without counting
  // it. Where a sanitizer does the allocating, the threads' trim is that first call: two threads that make it
  // at once are both tied, and the second to end aborts. So it is made here, before any thread starts.
  static std::once_flag woken;
  std::call_once(woken, [] { malloc_trim(0); });
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

RasterPool::~RasterPool() {
  for (std::jthread& thread : threads_) thread.request_stop();
  for (std::jthread& thread : threads_) thread.join();
}

void RasterPool::add(const Order& order) {
  const std::lock_guard lock(mutex_);
  orders_.push_back(order);
  changed_.notify_all();
}

void RasterPool::setUnthrottled(bool unthrottled) {
  const std::lock_guard lock(mutex_);
  if (std::exchange(unthrottled_, unthrottled) == unthrottled) return;
  changed_.notify_all();
}

void RasterPool::setBudget(size_t bytes) {
  const std::lock_guard lock(mutex_);
  budget_ = bytes;
}

size_t RasterPool::bytesInUse() const {
  const std::lock_guard lock(mutex_);
  return kept();
}

void RasterPool::prioritize(const Need& need) {
  const std::lock_guard lock(mutex_);
  const auto order = std::ranges::find(orders_, need, &Order::need);
  if (order == orders_.end()) return;
  order->urgent = order->evenIfLarge = true;
  std::rotate(orders_.begin(), order, order + 1);
  changed_.notify_all();
}

std::deque<RasterPool::Order> RasterPool::drainQueue() {
  const std::lock_guard lock(mutex_);
  return std::exchange(orders_, {});
}

void RasterPool::cancel() {
  std::unique_lock lock(mutex_);
  orders_.clear();
  changed_.wait(lock, [this] { return busy_ == 0; });
  results_.clear();
  waitingPixels_ = 0;
}

void RasterPool::cancel(const std::function<bool(const Drawing*)>& ending) {
  std::unique_lock lock(mutex_);
  std::erase_if(orders_, [&](const Order& order) { return ending(order.need.drawing); });
  changed_.wait(lock, [&] { return std::ranges::none_of(drawing_, ending); });
  std::erase_if(results_, [&](const Result& result) {
    const bool ends = ending(result.order.need.drawing);
    if (ends) waitingPixels_ -= result.bytes / sizeof(std::uint32_t);
    return ends;
  });
  changed_.notify_all();
}

void RasterPool::letGo(std::vector<Band> bands, size_t bytes) {
  if (bands.empty()) return;
  const std::lock_guard lock(mutex_);
  std::ranges::move(bands, std::back_inserter(letGo_));
  outBytes_ -= bytes;
  letGoBytes_ += bytes;
  changed_.notify_all();
}

std::optional<RasterPool::Result> RasterPool::take() {
  const std::lock_guard lock(mutex_);
  if (results_.empty()) return std::nullopt;
  Result result = std::move(results_.front());
  results_.pop_front();
  waitingPixels_ -= result.bytes / sizeof(std::uint32_t);
  outBytes_ += result.bytes;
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

bool RasterPool::onlyLargeUnderWay() const {
  const std::lock_guard lock(mutex_);
  return orders_.empty() && results_.empty() && measuring_ == 0;
}

// Two large rasters that are begun together may come to more than the budget. One that room was made for
// waits only until what was let go for it has been freed, so that it never lies beside what it replaces.
bool RasterPool::admit(const Order& order, size_t bytes, std::unique_lock<std::mutex>& lock) {
  if (order.roomMade) {
    while (!letGo_.empty() || freeing_ > 0) {
      if (letGo_.empty()) {
        changed_.wait(lock);
      } else {
        freeLetGo(lock);
      }
    }
  } else if (bytes > kSmallBytes && inUse() + bytes > budget_) {
    return false;
  }
  makingBytes_ += bytes;
  return true;
}

void RasterPool::freeLetGo(std::unique_lock<std::mutex>& lock) {
  std::vector<Band> going = std::exchange(letGo_, {});
  const size_t bytes = std::exchange(letGoBytes_, 0);
  ++freeing_;
  freeingBytes_ += bytes;
  lock.unlock();
  going.clear();
  lock.lock();
  --freeing_;
  freeingBytes_ -= bytes;
  changed_.notify_all();
}

void RasterPool::work(const std::stop_token& stop) {
  const auto canStart = [this] {
    return !orders_.empty() && waitingPixels_ < kMostWaitingPixels &&
           (busy_ == 0 || unthrottled_ || orders_.front().urgent || orders_.size() >= kBatch);
  };
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [&] { return !letGo_.empty() || canStart(); }) && !stop.stop_requested()) {
    if (!letGo_.empty()) {
      freeLetGo(lock);
      continue;
    }
    const Order order = orders_.front();
    orders_.pop_front();
    ++busy_;
    measuring_ += !order.evenIfLarge;
    drawing_.push_back(order.need.drawing);
    lock.unlock();
    size_t admitted = 0;
    Result result = fill(order, [&](size_t bytes) {
      std::unique_lock admitting(mutex_);
      const bool admits = admit(order, bytes, admitting);
      if (admits) admitted = bytes;
      return admits;
    });
    lock.lock();
    makingBytes_ -= admitted;
    --busy_;
    measuring_ -= !order.evenIfLarge;
    drawing_.erase(std::ranges::find(drawing_, order.need.drawing));
    waitingPixels_ += result.bytes / sizeof(std::uint32_t);
    results_.push_back(std::move(result));
    changed_.notify_all();
    // Reading drawings leaves holes in the heap. They go back once the pool has nothing left to do, and only
    // after the result is out, since a trim takes a while and locks every arena in turn.
    if (orders_.empty() && busy_ == 0) {
      lock.unlock();
      malloc_trim(0);
      lock.lock();
    }
  }
}

}  // namespace glowbox
