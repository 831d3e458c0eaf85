#include "art/drawing_store.h"

#include <librsvg/rsvg.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace glowbox {
namespace {

namespace fs = std::filesystem;

// Raised whenever the files' layout or the drawing of pictures changes.
constexpr char kMagic[8] = {'G', 'L', 'W', 'S', 'T', 'O', 'R', '2'};

std::mutex folderMutex;
fs::path folder;

std::uint64_t hashOf(std::string_view text, std::uint64_t seed) {
  std::uint64_t hash = 0xCBF29CE484222325 ^ seed;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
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
  std::uint64_t packedSize, size, check;
};

fs::path fileFor(const Key& key) {
  const std::lock_guard lock(folderMutex);
  return folder.empty() ? fs::path() : folder / key.fileName().substr(0, 2) / key.fileName();
}

std::optional<std::string> read(const std::string& source) {
  const Key key(source);
  const fs::path file = fileFor(key);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || !(header.key == key) ||
      header.packedSize > header.size + header.size / 100 + 1024 || header.size > (1u << 30))
    return std::nullopt;
  std::string packed(header.packedSize, '\0');
  if (!in.read(packed.data(), static_cast<std::streamsize>(packed.size())) || in.peek() != EOF)
    return std::nullopt;
  std::string bytes(header.size, '\0');
  uLongf size = bytes.size();
  if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                 packed.size()) != Z_OK ||
      size != bytes.size() || hashOf(bytes, 0) != header.check)
    return std::nullopt;
  return bytes;
}

void write(const std::string& source, std::string_view bytes) {
  const Key key(source);
  const fs::path file = fileFor(key);
  if (file.empty()) return;
  std::string packed(compressBound(bytes.size()), '\0');
  uLongf packedSize = packed.size();
  // The fastest level: pictures of flat colours shrink well at any.
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED) != Z_OK)
    return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.key = key;
  header.packedSize = packedSize;
  header.size = bytes.size();
  header.check = hashOf(bytes, 0);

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
  const std::lock_guard lock(folderMutex);
  folder = std::move(folder_);
}

std::optional<Bitmap> DrawingStore::raster(const std::string& source) {
  const auto bytes = read(source);
  Bitmap bitmap;
  constexpr size_t kHead = 2 * sizeof(int) + 4 * sizeof(float);
  if (!bytes || bytes->size() < kHead) return std::nullopt;
  const char* at = bytes->data();
  std::memcpy(&bitmap.width, at, sizeof(int));
  std::memcpy(&bitmap.height, at + sizeof(int), sizeof(int));
  std::memcpy(&bitmap.area, at + 2 * sizeof(int), 4 * sizeof(float));
  const size_t pixels = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height);
  if (bitmap.width < 0 || bitmap.height < 0 || bytes->size() != kHead + pixels * sizeof(std::uint32_t))
    return std::nullopt;
  bitmap.pixels.resize(pixels);
  std::memcpy(bitmap.pixels.data(), at + kHead, pixels * sizeof(std::uint32_t));
  return bitmap;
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
