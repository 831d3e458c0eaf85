#include "art/drawing_store.h"

#include <librsvg/rsvg.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include "stage/hash.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

// Raised whenever the files' layout, the keys or the drawing of pictures changes. Stores of older layouts are
// let go of; those of newer ones are another build's.
constexpr char kMagic[8] = {'G', 'L', 'W', 'S', 'T', 'O', 'R', '7'};
constexpr std::string_view kFolderPrefix = "drawings.GLWSTOR";
constexpr int kLayout = 7;
// Every raster of every level at a large window's scale, several times over.
constexpr std::uintmax_t kBound = std::uintmax_t{512} << 20;
// A writer trims the store after this share of the bound has been written.
constexpr std::uintmax_t kTrimEvery = 8;

std::mutex folderMutex;
fs::path folder;
std::atomic<std::uintmax_t> boundBytes{kBound}, writtenSinceTrim{0};
std::mutex trimming;

// Eight bytes at a time: a document can be long.
std::uint64_t hashOf(std::string_view text, std::uint64_t seed) {
  std::uint64_t hash = hashCombine(0xCBF29CE484222325, seed);
  size_t at = 0;
  for (; at + sizeof hash <= text.size(); at += sizeof hash) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    hash = hashCombine(hash, word);
  }
  for (; at < text.size(); ++at) hash = hashCombine(hash, static_cast<unsigned char>(text[at]));
  return hash;
}

constexpr std::uint64_t kFirstSeed =
    LIBRSVG_MAJOR_VERSION * 10000 + LIBRSVG_MINOR_VERSION * 100 + LIBRSVG_MICRO_VERSION;
constexpr std::uint64_t kSecondSeed = 0x5EED;

// Two hashes with different seeds, and the length, stand for the source. A shared part's hashes seed those of
// the rest.
struct Key {
  std::uint64_t first = 0, second = 0, length = 0;

  Key() = default;
  explicit Key(const Source& source) : length(source.own.size()) {
    auto [firstSeed, secondSeed] = std::pair{kFirstSeed, kSecondSeed};
    if (source.shared) {
      std::tie(firstSeed, secondSeed) = source.shared->hashes();
      length += source.shared->text().size();
    }
    first = hashOf(source.own, firstSeed);
    second = hashOf(source.own, secondSeed);
  }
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

// Nothing is hashed where nothing is kept.
fs::path fileFor(const Source& source) {
  fs::path own;
  {
    const std::lock_guard lock(folderMutex);
    own = folder;
  }
  if (own.empty()) return {};
  const std::string name = Key(source).fileName();
  return own / name.substr(0, 2) / name;
}

void complain(const fs::path& file, const char* fault) {
  std::fprintf(stderr, "The kept drawing %s %s: it is drawn again\n", file.c_str(), fault);
}

// The least recently used files go until those left take up three quarters of the bound; the one just
// written stays whatever its time says.
void trim(const fs::path& store, const fs::path& written) {
  const std::unique_lock lock(trimming, std::try_to_lock);
  if (!lock || store.empty()) return;
  writtenSinceTrim = 0;
  struct Kept {
    fs::file_time_type used;
    std::uintmax_t size;
    fs::path file;
  };
  std::vector<Kept> kept;
  std::uintmax_t total = 0;
  std::error_code error;
  for (auto at = fs::recursive_directory_iterator(store, error); !error && at != fs::end(at);
       at.increment(error)) {
    std::error_code gone;  // another run may be trimming too
    if (!at->is_regular_file(gone)) continue;
    Kept file{at->last_write_time(gone), at->file_size(gone), at->path()};
    if (gone) continue;
    total += file.size;
    kept.push_back(std::move(file));
  }
  if (total <= boundBytes) return;
  std::ranges::sort(kept, {}, &Kept::used);
  for (const Kept& file : kept) {
    if (total <= boundBytes / 4 * 3) break;
    if (file.file != written && fs::remove(file.file, error)) total -= file.size;
  }
}

// Unpacks the file of that source, which must hold from `least` to `most` bytes, into the places that `into`
// gives, in turn, for the first `head` bytes and then for the rest: `into(head, 0)`, then
// `into(size - head, size)`. False if anything is amiss, which may then have been written in part.
bool readInto(const Source& source, std::uint64_t least, std::uint64_t most, size_t head,
              const std::function<char*(size_t, size_t)>& into) {
  const fs::path file = fileFor(source);
  if (file.empty()) return false;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto fileSize = static_cast<std::uint64_t>(std::streamoff(in.tellg()));
  in.seekg(0);
  const auto damaged = [&](const char* fault) {
    complain(file, fault);
    return false;
  };
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return damaged("is cut short");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || !(header.key == Key(source)))
    return damaged("is of something else");
  if (header.packedSize != fileSize - sizeof header) return damaged("is not of the size it claims");
  if (header.size < least || header.size > most || header.size < head ||
      header.packedSize > header.size + header.size / 100 + 1024)
    return damaged("claims a size that it cannot have");
  std::string packed(header.packedSize, '\0');
  if (!in.read(packed.data(), static_cast<std::streamsize>(packed.size())) || in.peek() != EOF)
    return damaged("is cut short");
  // The frame carries a checksum of what it holds, which is checked as it is unpacked. Straight into place,
  // since large pixels are slow to copy.
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
  ZSTD_inBuffer input{packed.data(), packed.size(), 0};
  size_t result = 1;  // 0 once the frame has ended
  for (const auto& [part, total] : {std::pair{head, size_t{0}}, {header.size - head, size_t(header.size)}}) {
    char* const place = into(part, total);
    if (!place) return damaged("holds what it cannot");
    ZSTD_outBuffer output{place, part, 0};
    while (output.pos < output.size) {
      if (result == 0 || input.pos == input.size) return damaged("is damaged");
      result = ZSTD_decompressStream(unpacker.get(), &output, &input);
      if (ZSTD_isError(result)) return damaged("is damaged");
    }
  }
  // All of it, checksum included, and nothing more.
  char beyond;
  ZSTD_outBuffer end{&beyond, sizeof beyond, 0};
  while (result != 0 && input.pos < input.size && end.pos == 0) {
    result = ZSTD_decompressStream(unpacker.get(), &end, &input);
    if (ZSTD_isError(result)) return damaged("is damaged");
  }
  if (result != 0 || end.pos != 0 || input.pos != input.size) return damaged("is damaged");
  // Its time is when it was last used.
  std::error_code error;
  fs::last_write_time(file, fs::file_time_type::clock::now(), error);
  return true;
}

// Packs the parts, in turn, straight into the file through a small buffer: a large raster is kept without a
// copy of its pixels or a packed buffer of their size beside it, which would add twice its size to the heap.
void write(const Source& source, std::initializer_list<std::string_view> parts) {
  const fs::path file = fileFor(source);
  if (file.empty()) return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.key = Key(source);
  for (const std::string_view part : parts) header.size += part.size();

  // Written aside and then renamed, so that no reader meets half a file. A full disk may fail only the close.
  static std::atomic<unsigned> writings;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path aside = file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(writings++);
  std::ofstream out(aside, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);  // its packed size comes last

  // The fastest level: pictures of flat colours shrink well at any, and unpack several times faster than
  // with zlib.
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, 1);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setPledgedSrcSize(packer.get(), header.size);
  std::vector<char> buffer(ZSTD_CStreamOutSize());
  bool packed = true;
  const auto pack = [&](std::string_view part, ZSTD_EndDirective mode) {
    ZSTD_inBuffer input{part.data(), part.size(), 0};
    for (size_t left = 1; packed && (input.pos < input.size || (mode == ZSTD_e_end && left > 0));) {
      ZSTD_outBuffer output{buffer.data(), buffer.size(), 0};
      left = ZSTD_compressStream2(packer.get(), &output, &input, mode);
      packed = !ZSTD_isError(left);
      if (packed) out.write(buffer.data(), static_cast<std::streamsize>(output.pos));
      header.packedSize += output.pos;
    }
  };
  for (const std::string_view part : parts) pack(part, ZSTD_e_continue);
  pack({}, ZSTD_e_end);
  out.seekp(0);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.close();
  if (packed && out) fs::rename(aside, file, error);
  if (!packed || !out || error) {
    fs::remove(aside, error);
    return;
  }
  // The same clock as a use's: the file system's own lags it by up to a tick, which would make a file
  // written after a use look older than it.
  fs::last_write_time(file, fs::file_time_type::clock::now(), error);
  const fs::path store = file.parent_path().parent_path();
  if ((writtenSinceTrim += sizeof header + header.packedSize) > boundBytes / kTrimEvery) trim(store, file);
}

template <class T>
void append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Only a store of this game's own older layout is known to be of no more use.
bool isOldStore(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename();
  if (!name.starts_with(kFolderPrefix) || name.size() == kFolderPrefix.size()) return false;
  const std::string_view number = std::string_view(name).substr(kFolderPrefix.size());
  if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }) || number.size() > 6)
    return false;
  std::error_code error;
  return std::stoi(std::string(number)) < kLayout && entry.is_directory(error) && !entry.is_symlink(error);
}

}  // namespace

std::pair<std::uint64_t, std::uint64_t> SharedText::hashes() const {
  std::call_once(hashed_, [this] { hashes_ = {hashOf(text_, kFirstSeed), hashOf(text_, kSecondSeed)}; });
  return hashes_;
}

fs::path DrawingStore::userFolder() {
  // Relative homes are not to be trusted: they would put the files wherever the game was started.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
    return fs::path(cache) / "glowbox";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return fs::path(home) / ".cache" / "glowbox";
  return {};
}

void DrawingStore::use(fs::path folder_) {
  fs::path own;
  if (!folder_.empty()) {
    own = folder_ / (std::string(kFolderPrefix) + std::to_string(kLayout));
    std::error_code error;
    for (const auto& other : fs::directory_iterator(folder_, error))
      if (isOldStore(other)) fs::remove_all(other.path(), error);
    // Trimmed at the first file written, on the thread that draws it, and not before the first picture: a
    // run that only reads adds nothing.
    writtenSinceTrim = boundBytes.load();
  }
  const std::lock_guard lock(folderMutex);
  folder = std::move(own);
}

void DrawingStore::bound(std::uintmax_t bytes) { boundBytes = bytes; }

std::optional<Bitmap> DrawingStore::raster(const Source& source, int width, int height) {
  constexpr size_t kHead = 2 * sizeof(int) + 4 * sizeof(float);
  if (width < 0 || height < 0) return std::nullopt;
  const std::uint64_t size = kHead + std::uint64_t(width) * std::uint64_t(height) * sizeof(std::uint32_t);
  Bitmap bitmap;
  std::array<char, kHead> head;
  const bool read = readInto(source, size, size, kHead, [&](size_t /*part*/, size_t total) -> char* {
    if (total == 0) return head.data();
    std::memcpy(&bitmap.width, head.data(), sizeof(int));
    std::memcpy(&bitmap.height, head.data() + sizeof(int), sizeof(int));
    std::memcpy(&bitmap.area, head.data() + 2 * sizeof(int), 4 * sizeof(float));
    if (bitmap.width != width || bitmap.height != height) return nullptr;
    bitmap.pixels.resize(size_t(width) * size_t(height));
    return reinterpret_cast<char*>(bitmap.pixels.data());
  });
  return read ? std::optional(std::move(bitmap)) : std::nullopt;
}

void DrawingStore::keepRaster(const Source& source, const Bitmap& bitmap) {
  std::string head;
  append(head, bitmap.width);
  append(head, bitmap.height);
  append(head, bitmap.area);
  write(source, {head,
                 {reinterpret_cast<const char*>(bitmap.pixels.data()),
                  bitmap.pixels.size() * sizeof(std::uint32_t)}});
}

std::optional<std::string> DrawingStore::bytes(const Source& source, size_t most) {
  std::string bytes;
  const bool read = readInto(source, 0, most, 0, [&](size_t /*part*/, size_t total) {
    bytes.resize(total);
    return bytes.data();
  });
  return read ? std::optional(std::move(bytes)) : std::nullopt;
}

void DrawingStore::keepBytes(const Source& source, const std::string& bytes) { write(source, {bytes}); }

}  // namespace glowbox
