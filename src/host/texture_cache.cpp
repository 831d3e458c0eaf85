#include "host/texture_cache.h"

#include <utility>

#include "stage/stage.h"

namespace glowbox {
namespace {

// A raster looks sharp from a little under to well over the size it is shown at.
constexpr float kLeastFit = 0.94f, kMostFit = 1.5f;
constexpr float kExactFit = 0.005f;
// A size must last this long to earn a raster, so pops, pulses and a window being dragged larger earn none.
constexpr double kSettleMs = 250;
constexpr float kSizesPerOctave = 8;
constexpr float kSmallestMagnification = 0.01f;

// The budget, in pictures as large as the view: a level must fit beside its card.
constexpr float kBudgetInViews = 5.125f;
// Bitmaps in the making need room too, so what is merely left over is then kept within this share of it.
constexpr float kBusyShare = 0.5f;
constexpr size_t kSceneryBytes = 2 << 20;
constexpr size_t kLeastViewBytes = 6 << 20;
// Left free, so that the next small raster does not push out what has just been made.
constexpr size_t kMarginBytes = 1 << 20;

bool fits(float made, float shown) { return made >= shown * kLeastFit && made <= shown * kMostFit; }

size_t bytesOf(Size size) { return sizeof(std::uint32_t) * size.width * size.height; }

bool isSmall(size_t bytes) { return bytes <= RasterPool::kSmallBytes; }

std::optional<Need> needOf(const DrawOp& op) {
  const float magnification = op.matrix.magnification();
  if (!op.drawing || magnification < kSmallestMagnification) return std::nullopt;
  return Need{op.drawing, magnification};
}

// The nearest ready entry in size. Stretching shows sooner than shrinking does.
template <class Entries>
auto* bestOf(Entries& entries, float shown) {
  const auto flaw = [shown](const auto& entry) {
    const float ratio = entry.magnification / shown;
    return ratio < 1 ? 8 * (1 / ratio - 1) : ratio - 1;
  };
  decltype(entries.data()) best = nullptr;
  for (auto& entry : entries) {
    if (entry.ready() && (!best || flaw(entry) < flaw(*best))) best = &entry;
  }
  return best;
}

}  // namespace

void TextureCache::setViewScale(float pixelsToUnit) {
  if (pixelsToUnit == viewScale_) return;
  viewScale_ = pixelsToUnit;
  rescaled_ = true;
  pool_.setBudget(budget());
}

void TextureCache::prepare(const Needs& needs) {
  const auto serving = [this](const Need& need) {
    auto& entries = entries_[need.drawing];
    const auto found =
        std::ranges::find_if(entries, [&](auto& e) { return fits(e.magnification, need.scale); });
    return found != entries.end() ? &*found : nullptr;
  };
  // Largest first, so that one raster serves all the sizes just under it.
  Needs bySize = needs;
  std::ranges::sort(bySize, std::greater(), &Need::scale);
  for (const Need& need : bySize) {
    if (need.scale >= kSmallestMagnification && !serving(need))
      entries_[need.drawing].push_back({need.scale});
  }

  for (const Need& need : needs) {
    Entry* entry = serving(need);
    if (!entry || entry->rank > 0) continue;
    entry->rank = ++ranks_;
    // The first is the backdrop, which must not wait for all the small ones.
    if (!entry->ready() && !entry->ordered) order(need.drawing, *entry, entry->rank == 1);
  }
}

void TextureCache::changeScene() {
  for (const RasterPool::Order& order : pool_.drainQueue()) {
    Entry* entry = entryOf(order.need);
    if (!entry) continue;
    entry->ordered = false;
    rescaled_ |= entry->ready();
  }
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) entry.rank = 0;
  }
  ranks_ = 0;
  sweep();
}

bool TextureCache::request(const DrawList& list, double nowMs) {
  ++frame_;
  bool ready = true;
  const size_t hidden = hiddenOps(list);
  for (size_t i = 0; i < list.ops.size(); ++i) {
    if (const auto need = needOf(list.ops[i])) ready &= request(*need, nowMs) || i < hidden;
  }
  std::erase_if(sizeMisses_, [this](const auto& miss) { return miss.second.seenAt != frame_; });
  followViewScale(nowMs);
  evict();
  return ready;
}

bool TextureCache::request(const Need& need, double nowMs) {
  auto& entries = entries_[need.drawing];
  // What comes unannounced and tiny is most likely popping up to its natural size.
  if (entries.empty()) add({need.drawing, std::max(need.scale, 1.f)});

  auto fitting = std::ranges::find_if(entries, [&](auto& e) { return fits(e.magnification, need.scale); });
  if (fitting == entries.end() && hasSettled(need, nowMs)) {
    add(need);
    fitting = entries.end() - 1;
  }
  Entry& wanted = fitting != entries.end() ? *fitting : entries.front();
  if (!wanted.ready() && !wanted.ordered) order(need.drawing, wanted, true);
  if (wanted.ordered) {
    wanted.usedAt = frame_;
    pool_.prioritize({need.drawing, wanted.magnification});
  }

  Entry* best = bestOf(entries, need.scale);
  if (!best) return false;
  best->usedAt = frame_;
  // Scenery has now had its turn. Once the story moves on, it makes way for what is to come.
  if (best->raster.bytes > kSceneryBytes) best->rank = 0;
  return true;
}

// How many ops lie under the topmost backdrop.
size_t TextureCache::hiddenOps(const DrawList& list) const {
  size_t hidden = 0;
  int weakening = 0;  // open brackets, from the first that may let something under them show
  for (size_t i = 0; i < list.ops.size(); ++i) {
    const DrawOp& op = list.ops[i];
    switch (op.kind) {
      case DrawOp::Kind::BeginCrop: weakening += weakening > 0 || !holds(op.rect, kStageRect); break;
      case DrawOp::Kind::BeginLayer: ++weakening; break;
      case DrawOp::Kind::EndCrop:
      case DrawOp::Kind::EndLayer: weakening -= weakening > 0; break;
      case DrawOp::Kind::BeginMask: break;
      case DrawOp::Kind::Sprite:
        if (weakening > 0 || op.alpha < 1) break;
        const Raster* raster = find({op.drawing, op.matrix.magnification()});
        if (raster && raster->coverage.hides(op.matrix * raster->fromTexels, kStageRect)) hidden = i;
    }
  }
  return hidden;
}

bool TextureCache::hasSettled(const Need& need, double nowMs) {
  const long size = std::lround(std::log2(need.scale) * kSizesPerOctave);
  SizeMiss& miss = sizeMisses_.try_emplace({need.drawing, size}, SizeMiss{nowMs}).first->second;
  miss.seenAt = frame_;
  return nowMs - miss.sinceMs >= kSettleMs;
}

void TextureCache::followViewScale(double nowMs) {
  if (std::exchange(rescaled_, false)) refreshAtMs_ = nowMs + kSettleMs;
  if (!refreshAtMs_ || nowMs < *refreshAtMs_) return;
  refreshAtMs_.reset();
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) {
      if (entry.ready() && !entry.ordered && entry.viewScale != viewScale_)
        order(drawing, entry, entry.usedAt == frame_);
    }
  }
}

TextureCache::Entry& TextureCache::add(const Need& need) {
  Entry& entry = entries_[need.drawing].emplace_back(Entry{.magnification = need.scale, .usedAt = frame_});
  order(need.drawing, entry, true);
  return entry;
}

TextureCache::Entry* TextureCache::entryOf(const Need& need) {
  const auto entries = entries_.find(need.drawing);
  if (entries == entries_.end()) return nullptr;
  const auto entry = std::ranges::find(entries->second, need.scale, &Entry::magnification);
  return entry != entries->second.end() ? &*entry : nullptr;
}

// A large raster whose size is known is made room for before it is begun. One whose size is not, the pool
// declines where it finds no room, and then it is known.
void TextureCache::order(const Drawing* drawing, Entry& entry, bool evenIfLarge) {
  const size_t bytes = std::exchange(entry.deferredBytes, 0);
  const bool roomMade = evenIfLarge && !isSmall(bytes);
  entry.ordered = true;
  if (roomMade) makeRoom(bytes);
  pool_.add({{drawing, entry.magnification}, viewScale_, evenIfLarge, false, roomMade});
}

bool TextureCache::upload() {
  // What is ready comes in whole, since the background has cut it into bands already.
  bool onShow = false;
  while (auto result = pool_.take()) onShow |= store(std::move(*result));
  useRoom();
  return onShow;
}

bool TextureCache::store(RasterPool::Result result) {
  auto& [order, bitmap, coverage, bands, bytes, declinedBytes] = result;
  const auto& [need, viewScale, evenIfLarge, urgent, roomMade] = order;
  Entry* found = entryOf(need);
  // An entry waits for its order, but a raster without one would only take room.
  if (!found) {
    pool_.letGo(std::move(bands), bytes);
    return false;
  }
  Entry& entry = *found;
  if (declinedBytes > 0 && evenIfLarge) {
    // It found no room: the raster that it is to replace serves on, if there is one.
    entry.ordered = false;
    entry.deferredBytes = declinedBytes;
    if (entry.rank > 0 || entry.usedAt + 1 >= frame_) this->order(need.drawing, entry, true);
    return false;
  }

  bytes_ += bytes;
  bytes_ -= entry.raster.bytes;
  pool_.letGo(std::move(entry.raster.bands), entry.raster.bytes);
  entry.raster = {std::move(bands),
                  {bitmap.width, bitmap.height},
                  bytes,
                  mapping(Rect(0, 0, bitmap.width, bitmap.height), bitmap.area),
                  std::move(coverage)};
  entry.viewScale = declinedBytes > 0 ? 0 : viewScale;
  entry.deferredBytes = declinedBytes;
  entry.comingBytes = 0;
  entry.ordered = false;
  if (viewScale != viewScale_ && !refreshAtMs_) rescaled_ = true;
  return entry.usedAt == frame_;
}

void TextureCache::complete(const DrawList& list) {
  for (const DrawOp& op : list.ops) {
    const auto need = needOf(op);
    if (!need) continue;
    const auto exact = [&](const Entry& e) {
      return std::abs(e.magnification / need->scale - 1) < kExactFit;
    };
    if (std::ranges::none_of(entries_[need->drawing], exact)) add(*need);
  }
  while (!idle()) {
    pool_.wait();
    upload();
  }
}

void TextureCache::forget() {
  pool_.cancel();
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) pool_.letGo(std::move(entry.raster.bands), entry.raster.bytes);
  }
  entries_.clear();
  sizeMisses_.clear();
  bytes_ = ranks_ = 0;
}

void TextureCache::forget(const std::function<bool(const Drawing*)>& ending) {
  pool_.cancel(ending);
  for (auto drawing = entries_.begin(); drawing != entries_.end();) {
    if (!ending(drawing->first)) {
      ++drawing;
      continue;
    }
    for (Entry& entry : drawing->second) {
      bytes_ -= entry.raster.bytes;
      pool_.letGo(std::move(entry.raster.bands), entry.raster.bytes);
    }
    drawing = entries_.erase(drawing);
  }
  std::erase_if(sizeMisses_, [&](const auto& miss) { return ending(miss.first.first); });
}

std::optional<Rect> TextureCache::areaOf(const DrawOp& sprite) const {
  const Raster* raster = find({sprite.drawing, sprite.matrix.magnification()});
  if (!raster) return std::nullopt;
  return raster->fromTexels(Rect(0, 0, raster->size.width, raster->size.height));
}

const Raster* TextureCache::find(const Need& need) const {
  const auto entries = entries_.find(need.drawing);
  if (entries == entries_.end() || need.scale < kSmallestMagnification) return nullptr;
  const Entry* best = bestOf(entries->second, need.scale);
  return best ? &best->raster : nullptr;
}

size_t TextureCache::budget() const { return budgetAt(viewScale_); }

size_t TextureCache::budgetAt(float viewScale) {
  const Size view(kStageRect.width * viewScale, kStageRect.height * viewScale);
  return kBudgetInViews * std::max(bytesOf(view), kLeastViewBytes);
}

// First goes what the scene has not asked for, then what it has: large before small, late before early, stale
// before fresh, and its backdrop last.
std::vector<TextureCache::Entry*> TextureCache::evictable(std::uint64_t shownSince) {
  std::vector<Entry*> unused;
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) {
      if (entry.ready() && !entry.ordered && entry.usedAt < shownSince) unused.push_back(&entry);
    }
  }
  std::ranges::sort(unused, {}, [](const Entry* e) {
    return std::tuple(e->rank > 0, isSmall(e->raster.bytes) || e->rank == 1, -e->rank, e->usedAt);
  });
  return unused;
}

// Made again, it takes its whole bitmap for a while, even where its bands hold less.
void TextureCache::drop(Entry& entry) {
  bytes_ -= entry.raster.bytes;
  entry.deferredBytes = bytesOf(entry.raster.size);
  pool_.letGo(std::move(entry.raster.bands), entry.raster.bytes);
  entry.raster = {};
  entry.viewScale = 0;
}

// What is on show stays.
void TextureCache::evict() {
  const size_t staleLimit = budget() * (idle() ? 1 : kBusyShare);
  if (bytes_ <= staleLimit) return;
  for (Entry* entry : evictable(frame_)) {
    if (bytes_ <= (entry->rank > 0 ? budget() : staleLimit)) break;
    drop(*entry);
  }
  sweep();
}

// Before a large raster is begun, so that all in use stays within the budget. What was on show in the last
// two lists stays, since this may come in the middle of a request.
void TextureCache::makeRoom(size_t bytes) {
  const size_t inUse = pool_.bytesInUse();
  if (inUse + bytes <= budget()) return;
  size_t over = inUse + bytes - budget();
  for (Entry* entry : evictable(frame_ > 0 ? frame_ - 1 : 0)) {
    if (over == 0) break;
    over -= std::min(over, entry->raster.bytes);
    drop(*entry);
  }
}

// Large rasters are prepared last, once all else is done but other large ones, so that a backdrop need not be
// waited for: the earliest first, each that fits, if need be in the place of later ones. One that was never
// measured counts as the pool has measured it while it is being made. All at once, since each would otherwise
// wait for the one before to have been taken in.
void TextureCache::useRoom() {
  if (!pool_.onlyLargeUnderWay()) return;
  size_t kept = 0, measured = 0;
  std::vector<std::pair<const Drawing*, Entry*>> large;
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) {
      const size_t bytes = entry.raster.bytes;
      if (entry.ordered) measured += entry.comingBytes;
      if (entry.usedAt == frame_ || (entry.rank > 0 && entry.ready() && isSmall(bytes))) {
        kept += bytes;
      } else if (entry.rank > 0) {
        large.emplace_back(drawing, &entry);
      }
    }
  }
  const size_t inUse = pool_.bytesInUse(), making = inUse - std::min(inUse, bytes_);
  kept += making - std::min(making, measured);

  std::ranges::sort(large, {}, [](const auto& each) { return each.second->rank; });
  for (const auto& [drawing, entry] : large) {
    if (entry->ordered) {
      kept += std::max(entry->comingBytes, entry->raster.bytes);
    } else if (entry->deferredBytes > 0 && kept + entry->deferredBytes + kMarginBytes <= budget()) {
      kept += entry->comingBytes = entry->deferredBytes;
      order(drawing, *entry, true);
    } else {
      kept += entry->raster.bytes;
    }
  }
}

void TextureCache::sweep() {
  for (auto& [drawing, entries] : entries_) {
    std::erase_if(entries, [](const Entry& e) { return !e.ready() && !e.ordered && e.rank == 0; });
  }
  std::erase_if(entries_, [](const auto& drawing) { return drawing.second.empty(); });
}

}  // namespace glowbox
