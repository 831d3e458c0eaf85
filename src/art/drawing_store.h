#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "stage/drawing.h"

namespace glowbox {

// A long text that the sources of many drawings share, such as a style sheet. It is hashed once, and only if
// something is kept.
class SharedText {
 public:
  explicit SharedText(std::string text = {}) : text_(std::move(text)) {}
  SharedText(const SharedText&) = delete;

  const std::string& text() const { return text_; }
  // Worked out on the first call.
  std::pair<std::uint64_t, std::uint64_t> hashes() const;

 private:
  std::string text_;
  mutable std::once_flag hashed_;
  mutable std::pair<std::uint64_t, std::uint64_t> hashes_;
};

// All that decides a result: a shared part, if any, then its own, such as the rest of a drawing's document
// and a scale.
struct Source {
  const SharedText* shared = nullptr;
  std::string own;

  Source(std::string own_) : own(std::move(own_)) {}  // NOLINT: a plain text is a source
  Source(const SharedText* shared_, std::string own_) : shared(shared_), own(std::move(own_)) {}
};

// Keeps what is slow to work out about a drawing, its shape and its rasters, in files between runs. A file is
// named by all that went into it, and is checked whole before it is believed; a damaged one is made anew, and
// said so. The least recently used go once the files grow too many. Any thread may use it.
class DrawingStore {
 public:
  // The user's cache folder for the game, or nothing if there is no home.
  static std::filesystem::path userFolder();
  // For the rest of the run. Without a folder, or with one that cannot be written, nothing is kept.
  static void use(std::filesystem::path folder);
  // All the files together, in bytes, are let to grow this large before the oldest go.
  static void bound(std::uintmax_t bytes);

  // Only one of exactly that size. What it shows is for the caller to check.
  static std::optional<Bitmap> raster(const Source& source, int width, int height);
  static void keepRaster(const Source& source, const Bitmap& bitmap);
  // Any bytes, such as a measured shape, up to `most` of them.
  static std::optional<std::string> bytes(const Source& source, size_t most);
  static void keepBytes(const Source& source, const std::string& bytes);
};

}  // namespace glowbox
