#include "art/drawing_store.h"

#include <librsvg/rsvg.h>
#include <unistd.h>
#include <zstd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>

namespace glowbox {
namespace {

namespace fs = std::filesystem;

// Raised whenever the files' layout or the drawing of pictures changes. Files of other layouts are let go of.
constexpr char kMagic[8] = {'G', 'L', 'W', 'S', 'T', 'O', 'R', '4'};
constexpr std::string_view kFolderPrefix = "drawings.";

std::mutex folderMutex;
fs::path folder;

// Eight bytes at a time: a document can be long.
std::uint64_t hashOf(std::string_view text, std::uint64_t seed) {
  const auto stir = [](std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 29;
  };
  std::uint64_t hash = stir(0xCBF29CE484222325, seed);
  size_t at = 0;
  for (; at + sizeof hash <= text.size(); at += sizeof hash) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    hash = stir(hash, word);
  }
  for (; at < text.size(); ++at) hash = stir(hash, static_cast<unsigned char>(text[at]));
  return hash;
}

// Two hashes with different seeds, and the length, stand for the source.
struct Key {
  std::uint64_t first = 0, second = 0, length = 0;

  Key() = default;
  explicit Key(const std::string& source)
      : first(hashOf(source,
                     LIBRSVG_MAJOR_VERSION * 10000 + LIBRSVG_MINOR_VERSION * 100 + LIBRSVG_MICRO_VERSION)),
        second(hashOf(source, 0x5EED)),
        length(source.size()) {}
  bool operator==(const Key&) const = default;

  std::string fileName() const {
    char name[40];
    std::snprintf(name, sizeof name, "%016llx%016llx", static_cast<unsigned long long>(first),
                  static_cast<unsigned long long>(second));
    return name;
  }
};

struct Header {
  char magic[8];
  Key key;
  std::uint64_t packedSize, size;
};

fs::path fileFor(const Key& key) {
  const std::lock_guard lock(folderMutex);
  return folder.empty() ? fs::path() : folder / key.fileName().substr(0, 2) / key.fileName();
}

// Unpacks the file of that source into the places that `into` gives, in turn, for the first `head` bytes and
// then for the rest: `into(head, 0)`, then `into(size - head, size)`. False if anything is amiss, which may
// then have been written in part.
bool readInto(const std::string& source, size_t head, const std::function<char*(size_t, size_t)>& into) {
  const Key key(source);
  const fs::path file = fileFor(key);
  if (file.empty()) return false;
  std::ifstream in(file, std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || !(header.key == key) ||
      header.packedSize > header.size + header.size / 100 + 1024 || header.size > (1u << 30) ||
      header.size < head)
    return false;
  std::string packed(header.packedSize, '\0');
  if (!in.read(packed.data(), static_cast<std::streamsize>(packed.size())) || in.peek() != EOF) return false;
  // The frame carries a checksum of what it holds, which is checked as it is unpacked. Straight into place,
  // since large pixels are slow to copy.
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
  ZSTD_inBuffer input{packed.data(), packed.size(), 0};
  size_t result = 1;  // 0 once the frame has ended
  for (const auto& [part, total] : {std::pair{head, size_t{0}}, {header.size - head, size_t(header.size)}}) {
    char* const place = into(part, total);
    if (!place) return false;
    ZSTD_outBuffer output{place, part, 0};
    while (output.pos < output.size) {
      if (result == 0 || input.pos == input.size) return false;
      result = ZSTD_decompressStream(unpacker.get(), &output, &input);
      if (ZSTD_isError(result)) return false;
    }
  }
  // All of it, checksum included, and nothing more.
  char beyond;
  ZSTD_outBuffer end{&beyond, sizeof beyond, 0};
  while (result != 0 && input.pos < input.size && end.pos == 0) {
    result = ZSTD_decompressStream(unpacker.get(), &end, &input);
    if (ZSTD_isError(result)) return false;
  }
  return result == 0 && end.pos == 0 && input.pos == input.size;
}

std::optional<std::string> read(const std::string& source) {
  std::string bytes;
  const bool read = readInto(source, 0, [&](size_t /*part*/, size_t total) {
    bytes.resize(total);
    return bytes.data();
  });
  return read ? std::optional(std::move(bytes)) : std::nullopt;
}

void write(const std::string& source, std::string_view bytes) {
  const Key key(source);
  const fs::path file = fileFor(key);
  if (file.empty()) return;
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  // The fastest level: pictures of flat colours shrink well at any, and unpack several times faster than
  // with zlib.
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, 1);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  const size_t packedSize =
      ZSTD_compress2(packer.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(packedSize)) return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.key = key;
  header.packedSize = packedSize;
  header.size = bytes.size();

  // Written aside and then renamed, so that no reader meets half a file.
  static std::atomic<unsigned> writings;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path aside = file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(writings++);
  {
    std::ofstream out(aside, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(packed.data(), static_cast<std::streamsize>(packedSize));
    if (!out) {
      fs::remove(aside, error);
      return;
    }
  }
  fs::rename(aside, file, error);
  if (error) fs::remove(aside, error);
}

template <class T>
void append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

fs::path DrawingStore::userFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
    return fs::path(cache) / "glowbox";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "glowbox";
  return {};
}

void DrawingStore::use(fs::path folder_) {
  fs::path own;
  if (!folder_.empty()) {
    own = folder_ / (std::string(kFolderPrefix) + std::string(kMagic, sizeof kMagic));
    std::error_code error;
    for (const auto& other : fs::directory_iterator(folder_, error)) {
      const std::string name = other.path().filename();
      if (name.starts_with(kFolderPrefix) && other.path() != own) fs::remove_all(other.path(), error);
    }
  }
  const std::lock_guard lock(folderMutex);
  folder = std::move(own);
}

std::optional<Bitmap> DrawingStore::raster(const std::string& source) {
  Bitmap bitmap;
  constexpr size_t kHead = 2 * sizeof(int) + 4 * sizeof(float);
  std::array<char, kHead> head;
  const bool read = readInto(source, kHead, [&](size_t part, size_t total) -> char* {
    if (total == 0) return head.data();
    std::memcpy(&bitmap.width, head.data(), sizeof(int));
    std::memcpy(&bitmap.height, head.data() + sizeof(int), sizeof(int));
    std::memcpy(&bitmap.area, head.data() + 2 * sizeof(int), 4 * sizeof(float));
    const size_t pixels = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height);
    if (bitmap.width < 0 || bitmap.height < 0 || part != pixels * sizeof(std::uint32_t)) return nullptr;
    bitmap.pixels.resize(pixels);
    return reinterpret_cast<char*>(bitmap.pixels.data());
  });
  return read ? std::optional(std::move(bitmap)) : std::nullopt;
}

void DrawingStore::keepRaster(const std::string& source, const Bitmap& bitmap) {
  std::string bytes;
  bytes.reserve(2 * sizeof(int) + 4 * sizeof(float) + bitmap.pixels.size() * sizeof(std::uint32_t));
  append(bytes, bitmap.width);
  append(bytes, bitmap.height);
  append(bytes, bitmap.area);
  bytes.append(reinterpret_cast<const char*>(bitmap.pixels.data()),
               bitmap.pixels.size() * sizeof(std::uint32_t));
  write(source, bytes);
}

std::optional<std::string> DrawingStore::bytes(const std::string& source) { return read(source); }

void DrawingStore::keepBytes(const std::string& source, const std::string& bytes) { write(source, bytes); }

}  // namespace glowbox
