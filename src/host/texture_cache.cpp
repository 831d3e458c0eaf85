#include "host/texture_cache.h"

#include <SDL.h>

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

constexpr size_t kUploadBytesPerFrame = 1 << 20, kBandBytes = 1 << 19;
// Budgets, in pictures as large as the view. What has been prepared but not yet shown has the larger one, for
// a minute or two, since a level must fit beside its card.
constexpr float kBudgetInViews = 3.5f, kSparedBudgetInViews = 6.25f;
constexpr std::uint64_t kSparedFrames = 3000;
// So has a small raster: it may be a blink between two showings, and dropping it would gain little.
constexpr size_t kSmallBytes = 256 << 10;
constexpr size_t kLeastViewBytes = 6 << 20;

bool fits(float made, float shown) { return made >= shown * kLeastFit && made <= shown * kMostFit; }

size_t bytesOf(Size size) { return sizeof(std::uint32_t) * size.width * size.height; }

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
}

void TextureCache::prepare(Needs needs) {
  // Largest first, so that one raster serves all the sizes just under it.
  std::ranges::stable_sort(needs, std::greater(), &Need::scale);
  for (const Need& need : needs) {
    if (need.scale < kSmallestMagnification) continue;
    auto& entries = entries_[need.drawing];
    const auto kept =
        std::ranges::find_if(entries, [&](auto& e) { return fits(e.magnification, need.scale); });
    Entry& entry = kept != entries.end() ? *kept : add(need);
    entry.usedAt = frame_;
    entry.awaited = true;
  }
}

bool TextureCache::request(const DrawList& list, double nowMs) {
  ++frame_;
  bool ready = true;
  const size_t hidden = hiddenOps(list);
  for (size_t i = 0; i < list.ops.size(); ++i) {
    if (const auto need = needOf(list.ops[i])) ready &= request(*need, nowMs) || i < hidden;
  }
  std::erase_if(misfits_, [this](const auto& misfit) { return misfit.second.seenAt != frame_; });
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
  if (wanted.ordered) {
    wanted.usedAt = frame_;
    pool_.hurry({need.drawing, wanted.magnification});
  }

  Entry* best = bestOf(entries, need.scale);
  if (!best) return false;
  best->usedAt = frame_;
  best->awaited = false;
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
  Misfit& misfit = misfits_.try_emplace({need.drawing, size}, Misfit{nowMs}).first->second;
  misfit.seenAt = frame_;
  return nowMs - misfit.sinceMs >= kSettleMs;
}

void TextureCache::followViewScale(double nowMs) {
  if (std::exchange(rescaled_, false)) refreshAtMs_ = nowMs + kSettleMs;
  if (!refreshAtMs_ || nowMs < *refreshAtMs_) return;
  refreshAtMs_.reset();
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) {
      if (!entry.ordered && entry.viewScale != viewScale_) order(drawing, entry);
    }
  }
}

TextureCache::Entry& TextureCache::add(const Need& need) {
  Entry& entry = entries_[need.drawing].emplace_back(Entry{.magnification = need.scale, .usedAt = frame_});
  order(need.drawing, entry);
  return entry;
}

void TextureCache::order(const Drawing* drawing, Entry& entry) {
  entry.ordered = true;
  pool_.add({{drawing, entry.magnification}, viewScale_});
}

bool TextureCache::upload() {
  bool onShow = false;
  for (size_t sent = 0; sent < kUploadBytesPerFrame;) {
    if (!arrival_) {
      auto result = pool_.take();
      if (!result) break;
      bytes_ += bytesOf({result->bitmap.width, result->bitmap.height});
      arrival_ = Arrival{std::move(*result)};
    }
    if (arrival_->rowsSent < arrival_->result.bitmap.height) sent += sendBand(*arrival_);
    if (arrival_->rowsSent == arrival_->result.bitmap.height) onShow |= store(*std::exchange(arrival_, {}));
  }
  return onShow;
}

size_t TextureCache::sendBand(Arrival& arrival) {
  const Bitmap& bitmap = arrival.result.bitmap;
  const int pitch = bytesOf({bitmap.width, 1});
  const int rows = std::min<int>(kBandBytes / pitch, bitmap.height - arrival.rowsSent);
  const Rect shown(0, arrival.rowsSent, bitmap.width, rows);
  const Rect held = grown(shown, 1).intersection(Rect(0, 0, bitmap.width, bitmap.height));

  auto texture = createTexture(display_.gpu(), Size(held.width, held.height));
  SDL_UpdateTexture(texture.get(), nullptr, &bitmap.pixels[static_cast<int>(held.y) * bitmap.width], pitch);
  arrival.bands.push_back({std::move(texture), held, shown});
  arrival.rowsSent += rows;
  return rows * pitch;
}

bool TextureCache::store(Arrival arrival) {
  auto& [order, bitmap, coverage] = arrival.result;
  const auto& [need, viewScale, urgent] = order;
  Entry& entry = *std::ranges::find(entries_[need.drawing], need.scale, &Entry::magnification);

  bytes_ -= bytesOf(entry.raster.size);
  entry.raster = {std::move(arrival.bands),
                  {bitmap.width, bitmap.height},
                  mapping(Rect(0, 0, bitmap.width, bitmap.height), bitmap.area),
                  std::move(coverage)};
  entry.viewScale = viewScale;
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
    if (!arrival_) pool_.wait();
    upload();
  }
}

void TextureCache::forget() {
  pool_.cancel();
  arrival_.reset();
  entries_.clear();
  misfits_.clear();
  bytes_ = 0;
}

const Raster* TextureCache::find(const Need& need) const {
  const auto entries = entries_.find(need.drawing);
  if (entries == entries_.end() || need.scale < kSmallestMagnification) return nullptr;
  const Entry* best = bestOf(entries->second, need.scale);
  return best ? &best->raster : nullptr;
}

// Drops the rasters that have gone unused for longest, but none that is on show.
void TextureCache::evict() {
  const Size view(kStageRect.width * viewScale_, kStageRect.height * viewScale_);
  const auto within = [&](float views) { return bytes_ <= views * std::max(bytesOf(view), kLeastViewBytes); };
  if (within(kBudgetInViews)) return;

  std::vector<Entry*> idle;
  for (auto& [drawing, entries] : entries_) {
    for (Entry& entry : entries) {
      if (!entry.ordered && entry.usedAt != frame_) idle.push_back(&entry);
    }
  }
  const auto spared = [this](const Entry* e) {
    return (e->awaited || bytesOf(e->raster.size) < kSmallBytes) && frame_ - e->usedAt < kSparedFrames;
  };
  std::ranges::sort(idle, {}, [&](const Entry* e) { return std::pair(spared(e), e->usedAt); });
  for (Entry* entry : idle) {
    if (within(kSparedBudgetInViews) && spared(entry)) break;
    if (within(kBudgetInViews)) break;
    bytes_ -= bytesOf(entry->raster.size);
    entry->viewScale = 0;
  }
  for (auto& [drawing, entries] : entries_) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.ready() && !entry.ordered; });
  }
  std::erase_if(entries_, [](const auto& drawing) { return drawing.second.empty(); });
}

}  // namespace glowbox
