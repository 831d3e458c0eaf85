/*
 * Tests the drawing store on real files: what is kept must come back the same, and what is
 * damaged, false or too large must be refused and made again. The fixture points the process-wide
 * store at a folder of its own and removes it afterwards. Most tests keep something, alter the
 * files or limits behind the store's back, then ask again and look at the result, the number of
 * files and what was said on stderr. rewrite() and LyingEntryTest go further and build entries
 * that are well formed but untrue.
 */
#include "art/drawing_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zstd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>

#include "art/raster.h"
#include "art/sheets.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

class DrawingStoreTest : public testing::Test {
 protected:
  // The store is static, so it has to be pointed here before the test body asks any drawing for
  // its shape.
  DrawingStoreTest() { DrawingStore::use(folder); }
  ~DrawingStoreTest() override {
    // The store is turned away from the folder first, so nothing is written there while it is
    // being removed.
    DrawingStore::use({});
    fs::remove_all(folder);
  }

  // Gives no files if the folder is not there yet. The order is whatever the directory walk
  // yields, so callers use front() or back() just where a single file exists.
  std::vector<fs::path> files() const {
    std::vector<fs::path> found;
    if (fs::exists(folder)) {
      for (const auto& file : fs::recursive_directory_iterator(folder))
        if (file.is_regular_file()) found.push_back(file.path());
    }
    return found;
  }

  // The store's own folder within the one it is given.
  fs::path store() const { return folder / "drawings.GLWSTOR7"; }

  // The process number and a random one keep test processes that run side by side out of each
  // other's files.
  const fs::path folder = fs::temp_directory_path() / ("store-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(std::random_device()()));
  const std::unique_ptr<Drawing> drawing = drawingFromSvg("dot", std::nullopt, Ink::Optional, [] {
    return std::string(
        R"(<circle r="20" fill="#f80"/><rect x="-5" y="10" width="30" height="8" fill="#08f"/>)");
  });
};

TEST_F(DrawingStoreTest, KeptShapeAndRasterAreUsedAgainAndMatchWhatIsDrawnAnew) {
  // Taken from a store that is still empty, so this is the freshly drawn result that the kept one
  // is compared with.
  const Bitmap drawn = drawing->rasterise(1.5f);
  const Rect bounds = drawing->bounds();
  ASSERT_EQ(files().size(), 2u) << "its shape and its raster";

  // A new object with the same source has nothing in memory from the first, so it has to turn to
  // the store.
  const auto again = drawingFromSvg("dot", std::nullopt, Ink::Optional, [] {
    return std::string(
        R"(<circle r="20" fill="#f80"/><rect x="-5" y="10" width="30" height="8" fill="#08f"/>)");
  });
  const Bitmap kept = again->rasterise(1.5f);
  EXPECT_EQ(again->bounds(), bounds);
  EXPECT_EQ(again->covers({0, 0}), drawing->covers({0, 0}));
  EXPECT_EQ(kept.pixels, drawn.pixels);
  EXPECT_EQ(kept.area, drawn.area);
  // Still two: the second drawing found both entries under the same keys and added none.
  EXPECT_EQ(files().size(), 2u);

  again->rasterise(2);
  EXPECT_EQ(files().size(), 3u) << "another scale is another raster";
}

// Resident megabytes: now, and the most since the count was last set back to now.
std::pair<double, double> residentMb() {
  // The kernel gives both values in kilobytes, hence the division by 1024. A value that is missing
  // stays 0.
  std::ifstream status("/proc/self/status");
  double now = 0, most = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) most = std::stod(line.substr(6)) / 1024;
  }
  return {now, most};
}

// A backdrop at a large window's scale, kept on a drawing thread beside the cache's budget.
TEST_F(DrawingStoreTest, AKeptLargeRasterTakesNoCopyOfItsSizeAndReadsBackWhole) {
  // 4096 x 2048 pixels of 4 bytes each are 32 MB.
  Bitmap large{.width = 4096, .height = 2048, .area = {-10, -5, 20, 10}};
  large.pixels.resize(size_t(large.width) * large.height);
  std::mt19937 noise(7);
  // Runs of 64 pixels take turns: 0 to 63 are noise, 64 to 127 one flat colour. The noise half,
  // about 16 MB, cannot be packed, so holding even the packed result in memory would break the
  // limit of 8 below.
  for (size_t i = 0; i < large.pixels.size(); ++i) large.pixels[i] = (i / 64) % 2 ? 0xFF3366AA : noise();
  const Source source("a large backdrop");

  std::ofstream("/proc/self/clear_refs") << "5";  // sets the peak back to what is resident now
  const double before = residentMb().first;
  // If the peak still stands more than 1 MB above the present use, the reset did not work, and an
  // old peak could hide or fake a copy.
  if (residentMb().second > before + 1) GTEST_SKIP() << "the peak cannot be set back here";
  DrawingStore::keepRaster(source, large);
  // The peak is measured rather than the present use, as a copy made and freed within the call
  // would not show in the latter.
  EXPECT_LT(residentMb().second - before, 8) << "a 32 MB raster";

  const auto kept = DrawingStore::raster(source, large.width, large.height);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->area, large.area);
  EXPECT_TRUE(kept->pixels == large.pixels);
}

TEST_F(DrawingStoreTest, DamagedEntriesAreNeverBelievedAndAreMadeAnew) {
  const Bitmap bitmap{2, 1, {0, 0, 2, 1}, {0xFF102030, 0x80402010}};
  // In turn: cut short, one byte too long, one byte changed at the same length, and replaced by
  // plain text.
  const std::vector<std::function<void(const fs::path&)>> damages{
      [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); },
      [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) + 1); },
      [](const fs::path& file) {
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        // The second byte from the end, so the file's size gives nothing away.
        stream.seekp(static_cast<std::streamoff>(fs::file_size(file)) - 2);
        stream.put('\x5A');
      },
      [](const fs::path& file) { std::ofstream(file) << "nothing of the kind"; },
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    const std::string source = "raster " + std::to_string(i);
    DrawingStore::keepRaster(source, bitmap);
    // Shows that the entry was good before the damage, or the refusal below would prove nothing.
    ASSERT_TRUE(DrawingStore::raster(source, 2, 1));
    // There is just one file, as each round ends by removing the folder.
    damages[i](files().back());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DrawingStore::raster(source, 2, 1)) << "damage " << i;
    // A refusal is reported as well as made, unlike a plain miss.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("drawn again")) << "damage " << i;
    DrawingStore::keepRaster(source, bitmap);
    ASSERT_TRUE(DrawingStore::raster(source, 2, 1)) << "damage " << i;
    EXPECT_EQ(DrawingStore::raster(source, 2, 1)->pixels, bitmap.pixels);
    // The store is not told of this, so the next round also shows that it makes its folders again
    // when it writes.
    fs::remove_all(folder);
  }
  DrawingStore::keepBytes(std::string("a"), "shape");
  EXPECT_FALSE(DrawingStore::raster(std::string("b"), 2, 1)) << "another source";
  EXPECT_EQ(DrawingStore::bytes(std::string("a"), 10), "shape");
  // The second argument is the most that the caller will take: "shape" has 5 bytes, so 10 lets it
  // through and 4 does not.
  EXPECT_FALSE(DrawingStore::bytes(std::string("a"), 4)) << "more than asked for";
  DrawingStore::keepRaster(std::string("c"), bitmap);
  // 1 x 2 has as many pixels as the 2 x 1 that was kept, so a check of the byte count alone would
  // pass it.
  EXPECT_FALSE(DrawingStore::raster(std::string("c"), 1, 2)) << "another size";
}

TEST_F(DrawingStoreTest, OnlyItsOwnOlderStoresAreLetGo) {
  DrawingStore::keepBytes(std::string("kept"), "bytes");
  // Each name with whether it should go. The present store ends in 7: lower digits go, while a
  // higher one, a letter in the digit's place and other names stay.
  const std::vector<std::pair<std::string, bool>> others{{"drawings.GLWSTOR6", true},
                                                         {"drawings.GLWSTOR1", true},
                                                         {"drawings.GLWSTOR8", false},
                                                         {"drawings.GLWSTORx", false},
                                                         {"drawings.txt", false},
                                                         {"drawings.0ld", false},
                                                         {"sounds", false}};
  for (const auto& [name, _] : others) {
    // Each gets a file one folder down, so that letting go of a store means removing a tree that
    // is not empty.
    fs::create_directories(folder / name / "ab");
    std::ofstream(folder / name / "ab" / "cd") << "old";
  }
  // The loop made this one a folder too; here it becomes a plain file.
  fs::remove_all(folder / "drawings.txt");
  std::ofstream(folder / "drawings.txt") << "the user's own";
  // Pointing the store at the folder again is what sets off the clearing.
  DrawingStore::use(folder);
  // Not equal is the wish here: a name must exist exactly when it is not meant to go.
  for (const auto& [name, goes] : others) EXPECT_NE(fs::exists(folder / name), goes) << name;
  // The present store has to come through the clearing with its entries.
  EXPECT_EQ(DrawingStore::bytes(std::string("kept"), 5), "bytes");
}

TEST_F(DrawingStoreTest, TheLeastRecentlyUsedGoOnceTheStoreIsFull) {
  // Random bytes do not shrink when packed, so each entry takes a little over 1000 bytes on disk
  // and the bounds can be reckoned in entries. The fixed seed makes each run the same.
  std::independent_bits_engine<std::mt19937, 8, unsigned> noise(7);
  std::string unpackable(1000, '\0');
  std::ranges::generate(unpackable, [&] { return char(noise()); });
  // Room for three entries but not for four.
  DrawingStore::bound(3500);
  for (const std::string name : {"first", "second", "third"}) DrawingStore::keepBytes(name, unpackable);
  ASSERT_EQ(files().size(), 3u);
  // The read makes "first" the most recently used, which leaves "second" and "third" as the
  // oldest.
  ASSERT_TRUE(DrawingStore::bytes(std::string("first"), 1000));
  DrawingStore::keepBytes(std::string("fourth"), unpackable);
  // The bound belongs to the whole process, so the small one must not reach the tests that follow.
  DrawingStore::bound(std::uintmax_t{512} << 20);
  EXPECT_TRUE(DrawingStore::bytes(std::string("first"), 1000)) << "used again lately";
  EXPECT_FALSE(DrawingStore::bytes(std::string("second"), 1000));
  // Dropping "second" alone would already bring the store under 3500, so this shows that trimming
  // goes on to some way below the bound.
  EXPECT_FALSE(DrawingStore::bytes(std::string("third"), 1000));
  EXPECT_TRUE(DrawingStore::bytes(std::string("fourth"), 1000));
}

// A game starts with its store: walking thousands of files then would hold up the first picture.
TEST_F(DrawingStoreTest, AStoreOverItsBoundIsTrimmedAtTheFirstWriteNotAtTheStart) {
  std::independent_bits_engine<std::mt19937, 8, unsigned> noise(3);
  std::string unpackable(1000, '\0');
  std::ranges::generate(unpackable, [&] { return char(noise()); });
  for (const std::string name : {"first", "second", "third", "fourth"})
    DrawingStore::keepBytes(name, unpackable);
  // Set after the four were written, so the store is now over its bound without a write having
  // noticed.
  DrawingStore::bound(2500);
  // Stands in for a new start of the game. All four files must still be there after it.
  DrawingStore::use(folder);
  EXPECT_EQ(files().size(), 4u);
  // As if kept while the clock ran an hour ahead: what is written now must not be the first to go.
  for (const fs::path& file : files())
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(1));
  EXPECT_TRUE(DrawingStore::bytes(std::string("first"), 1000));
  // The first write since the start, and so the one that trims.
  DrawingStore::keepBytes(std::string("fifth"), unpackable);
  DrawingStore::bound(std::uintmax_t{512} << 20);
  // Of entries a little over 1000 bytes, no more than two fit into 2500.
  EXPECT_LE(files().size(), 2u);
  // All the others bear a later time, so going by file times alone would throw out the newest
  // entry first.
  EXPECT_TRUE(DrawingStore::bytes(std::string("fifth"), 1000));
}

TEST_F(DrawingStoreTest, AFileCutShortByAFullDiskIsNeverRenamedIntoPlace) {
  // The bytes wait in the stream's buffer, so only its closing meets the limit.
  const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Just the soft limit drops to 20 bytes. The hard one stays, since an ordinary process could not
  // raise it again. An entry's header alone is longer than 20 bytes.
  const rlimit full{20, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  DrawingStore::keepBytes(std::string("kept"), std::string(500, 'x'));
  // The limit goes back before the signal does, so no write can meet the small limit with the
  // deadly default in force.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, ignored);
  // No file at all may remain, not even a temporary one under another name.
  EXPECT_THAT(files(), testing::IsEmpty());
}

TEST_F(DrawingStoreTest, AHeaderThatClaimsAGibibyteIsNotBelievedBeforeAnythingIsRead) {
  DrawingStore::keepBytes(std::string("kept"), "bytes");
  {
    // The inner block closes the stream, so the changed header is on disk before the store reads
    // it.
    std::fstream file(files().front(), std::ios::in | std::ios::out | std::ios::binary);
    const std::uint64_t claimed = std::uint64_t{1} << 30;
    // Byte 32, where the header holds the packed size and then the unpacked one. Both now claim 1
    // GiB for an entry of a few bytes.
    file.seekp(8 + 3 * 8);
    file.write(reinterpret_cast<const char*>(&claimed), sizeof claimed);
    file.write(reinterpret_cast<const char*>(&claimed), sizeof claimed);
  }
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  testing::internal::CaptureStderr();
  // The caller allows 2 GiB, so its own limit is not what refuses the entry.
  EXPECT_FALSE(DrawingStore::bytes(std::string("kept"), std::size_t{2} << 30));
  testing::internal::GetCapturedStderr();
  getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is in kilobytes on Linux, so the bound is 100 MB, about a tenth of what the header
  // claims.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 << 10) << "kilobytes";
}

// Unpacks a kept file, changes what it holds, and packs it again with its checksum and sizes made good: an
// entry that is wrong without being damaged.
void rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
  // A kept file is a header of 48 bytes followed by one zstd frame. The last 16 bytes of the
  // header are the two sizes.
  constexpr size_t kHeader = 48, kSizes = 32;
  std::ifstream in(file, std::ios::binary);
  std::string whole(std::istreambuf_iterator<char>(in), {});
  std::string bytes(ZSTD_getFrameContentSize(whole.data() + kHeader, whole.size() - kHeader), '\0');
  ZSTD_decompress(bytes.data(), bytes.size(), whole.data() + kHeader, whole.size() - kHeader);
  // The change may alter the length too, as all sizes are taken afresh afterwards.
  change(bytes);
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  // The buffer had room for the worst case; this cuts it to what was really written.
  packed.resize(ZSTD_compress2(packer.get(), packed.data(), packed.size(), bytes.data(), bytes.size()));
  // Packed size first, then unpacked, the order in which the header has them.
  const std::uint64_t sizes[]{packed.size(), bytes.size()};
  std::string header = whole.substr(0, kHeader);
  std::memcpy(header.data() + kSizes, sizes, sizeof sizes);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << header << packed;
}

// Measuring looks beyond a drawing's extent, so the largest shapes hold more cells than their extent's grid.
TEST_F(DrawingStoreTest, AKeptShapeOfEverySizeIsBelieved) {
  for (const int side : {30, 400, 401, 1000, 5000}) {
    // Builds a new object at each call, so the second one below has to read what the first one
    // kept.
    const auto square = [side] {
      return drawingFromSvg("square", std::nullopt, Ink::Required, [side] {
        return "<rect width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
               "\" fill=\"#3a6\"/>";
      });
    };
    const Rect bounds = square()->bounds();
    testing::internal::CaptureStderr();
    const auto again = square();
    EXPECT_EQ(again->bounds(), bounds) << side;
    // Measuring again would give the same bounds, so it is the silence that shows the kept shape
    // was accepted.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << side;
  }
}

// Writes as many bytes as T has, so the argument's type matters: 1e9f fills a 4-byte field, 1e9
// would run over into the next. The string must already reach that far.
template <class T>
void put(std::string& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// A shape is kept as its bounds, origin, scale and columns, then a byte a cell.
constexpr size_t kBounds = 0, kScale = 24, kColumns = 28, kCells = 32;

// Fixture for entries that unpack without error but say something untrue. lid() gives a new object
// each time, so nothing is remembered from before, and again() pairs what such an object makes of
// the entry with what it prints meanwhile.
class LyingEntryTest : public DrawingStoreTest {
 protected:
  std::unique_ptr<Drawing> lid() const {
    return drawingFromSvg("box-lid", Where{"menu.svg", 48}, Ink::Required, [] {
      return std::string(
          R"(<rect x="-30" y="-10" width="60" height="20" fill="#c62"/><circle r="4" fill="#fff"/>)");
    });
  }

  // What a fresh drawing makes of the entry, and what it says of it.
  std::pair<std::unique_ptr<Drawing>, std::string> again(
      const std::function<void(const Drawing&)>& use) const {
    testing::internal::CaptureStderr();
    auto drawing = lid();
    use(*drawing);
    return {std::move(drawing), testing::internal::GetCapturedStderr()};
  }
};

TEST_F(LyingEntryTest, AShapeThatMeasuringCouldNotHaveMadeIsMeasuredAgain) {
  const auto made = lid();
  const Rect bounds = made->bounds();
  // Asking for the bounds keeps the shape alone, so the single file is the one to falsify.
  ASSERT_EQ(files().size(), 1u);
  const fs::path shape = files().front();
  const float huge = 1e30f, nan = std::numeric_limits<float>::quiet_NaN();
  // Each lie changes one thing in an entry that is otherwise right. "columns beyond the cells"
  // claims 1048576 columns, far more than there are cells.
  const std::vector<std::pair<std::string, std::function<void(std::string&)>>> lies{
      {"huge bounds",
       [&](std::string& bytes) {
         put(bytes, kBounds, Rect{-huge, -huge, 2 * huge, 2 * huge});
       }},
      {"huge scale", [](std::string& bytes) { put(bytes, kScale, 1e9f); }},
      {"not a number",
       [&](std::string& bytes) {
         put(bytes, kBounds, Rect{nan, 0, 10, 10});
       }},
      {"columns beyond the cells", [](std::string& bytes) { put(bytes, kColumns, 1 << 20); }},
      {"draws nothing",
       [](std::string& bytes) {
         // Bounds and cells agree that nothing is drawn, so the entry fits together but is false
         // for a lid made with Ink::Required.
         put(bytes, kBounds, Rect{});
         std::fill(bytes.begin() + kCells, bytes.end(), '\0');
       }},
  };
  for (const auto& [lie, tell] : lies) {
    // Every round starts from a true entry, because the round before ended with the shape measured
    // and kept again.
    rewrite(shape, tell);
    const auto [drawing, said] = again([](const Drawing& drawing) { drawing.bounds(); });
    EXPECT_EQ(drawing->bounds(), bounds) << lie;
    EXPECT_TRUE(drawing->covers({0, 0})) << lie;
    // The lid reaches from y = -10 to 10, so a point at 15 lies outside. Together with the point
    // above, this rules out a shape that covers everything or nothing.
    EXPECT_FALSE(drawing->covers({0, 15})) << lie;
    // One line: the lie is reported once, not at each question put to the drawing.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << lie << ": " << said;
    EXPECT_THAT(said, testing::HasSubstr("\"box-lid\"")) << lie;
    // Another fresh drawing has nothing to complain of, so the file itself was put right and not
    // just the object in memory.
    EXPECT_EQ(again([](const Drawing& drawing) { drawing.bounds(); }).second, "") << lie << ": made good";
  }
}

TEST_F(LyingEntryTest, ARasterOfAnotherSizeOrWithImpossibleColoursIsDrawnAgain) {
  const auto made = lid();
  // Keeps the shape first, so that the two files below are the shape and one raster.
  made->bounds();
  const Bitmap drawn = made->rasterise(2);
  ASSERT_EQ(files().size(), 2u);
  const std::vector<fs::path> both = files();
  // The two are told apart by size, the raster's file being the larger.
  const fs::path raster =
      *std::ranges::max_element(both, {}, [](const fs::path& file) { return fs::file_size(file); });
  // Width and height take 4 bytes each and the area 16, so the pixels begin at byte 24.
  constexpr size_t kPixels = 24;
  // Makes a lie out of a change to a single pixel, applied to all of them.
  const auto eachPixel = [](std::uint32_t (*change)(std::uint32_t)) {
    return [=](std::string& bytes) {
      for (size_t at = kPixels; at + 4 <= bytes.size(); at += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, bytes.data() + at, 4);
        put(bytes, at, change(pixel));
      }
    };
  };
  // Swapping the sides leaves the number of pixels right, so a check of the length cannot notice.
  // Inverting every bit turns an opaque 0xFFCC6622 into 0x003399DD, which has colour but no
  // opacity.
  const std::vector<std::pair<std::string, std::function<void(std::string&)>>> lies{
      {"width and height swapped",
       [&](std::string& bytes) {
         put(bytes, 0, drawn.height);
         put(bytes, 4, drawn.width);
       }},
      {"colours inverted", eachPixel([](std::uint32_t pixel) { return pixel ^ 0x00FFFFFFu; })},
      {"every bit inverted", eachPixel([](std::uint32_t pixel) { return ~pixel; })},
      {"a huge area",
       [](std::string& bytes) {
         put(bytes, 8, Rect{-1e30f, -1e30f, 2e30f, 2e30f});
       }},
  };
  // With equal sides the swap would change nothing and so would not be a lie.
  ASSERT_NE(drawn.width, drawn.height);
  for (const auto& [lie, tell] : lies) {
    rewrite(raster, tell);
    Bitmap kept;
    const auto [drawing, said] = again([&](const Drawing& drawing) { kept = drawing.rasterise(2); });
    EXPECT_EQ(kept.width, drawn.width) << lie;
    EXPECT_EQ(kept.area, drawn.area) << lie;
    EXPECT_EQ(kept.pixels, drawn.pixels) << lie;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << lie << ": " << said;
    EXPECT_EQ(again([](const Drawing& drawing) { drawing.rasterise(2); }).second, "") << lie << ": made good";
  }
}

TEST_F(DrawingStoreTest, CopiesOfASheetInOtherFoldersShareTheirEntries) {
  // The same text in two folders. If the path were part of the key, there would be two entries.
  for (const std::string copy : {"a", "b"}) {
    fs::create_directories(folder / copy);
    std::ofstream(folder / copy / "toys.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><defs><circle id="dot" r="5"/></defs>)"
           R"(<g id="ball"><use href="#dot"/></g></svg>)";
    Sheets({folder / copy / "toys.svg"}, {}, nullptr).drawing("ball")->bounds();
  }
  // Entries lie two levels below the store's folder. The sheets themselves are under the test
  // folder as well and must not be counted.
  EXPECT_EQ(std::ranges::count_if(
                files(), [&](const fs::path& file) { return file.parent_path().parent_path() == store(); }),
            1);
}

// Many drawings of a sheet share its long style, which is hashed once for them all. Each is still kept
// apart from the others, and from a plain source that reads as the same text run together.
TEST_F(DrawingStoreTest, DrawingsThatShareALongPartAreKeptApart) {
  const SharedText style(std::string(1 << 20, 'x'));
  for (int drawing = 0; drawing < 100; ++drawing) {
    const Source source(&style, "drawing " + std::to_string(drawing));
    DrawingStore::keepBytes(source, "shape " + std::to_string(drawing));
  }
  // Read back after all hundred were written, so two drawings with the same key would show up as
  // one holding the other's text.
  for (int drawing = 0; drawing < 100; ++drawing) {
    EXPECT_EQ(DrawingStore::bytes(Source(&style, "drawing " + std::to_string(drawing)), 16),
              "shape " + std::to_string(drawing));
  }
  // The same characters as the first drawing's style and text, but given as one piece, must not
  // find that entry.
  EXPECT_FALSE(DrawingStore::bytes(Source(std::string(1 << 20, 'x') + "drawing 0"), 16)) << "shared or not";
}

TEST(DrawingStoreFolder, IsOnlyEverUnderAnAbsoluteHome) {
  // A null value removes the variable, which is not the same as setting it to nothing.
  const auto set = [](const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
  };
  // Copied into strings, as the pointer from getenv may no longer hold once the variable is set
  // anew.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::string cache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  // The cache variable wins if it is absolute. A relative one, "c", is passed over for .cache
  // under the home, and a home that is relative or empty gives no folder at all.
  const struct {
    const char *home, *cache;
    fs::path folder;
  } cases[]{
      {"/home/a", nullptr, "/home/a/.cache/glowbox"},
      {"/home/a", "/c", "/c/glowbox"},
      {"/home/a", "c", "/home/a/.cache/glowbox"},
      {"home", nullptr, ""},
      {"", "", ""},
  };
  for (const auto& given : cases) {
    set("HOME", given.home);
    set("XDG_CACHE_HOME", given.cache);
    EXPECT_EQ(DrawingStore::userFolder(), given.folder)
        << given.home << " " << (given.cache ? given.cache : "");
  }
  set("HOME", home.c_str());
  // The variable must be unset again if it was not there before, or later code would find it
  // present but empty.
  cache.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", cache.c_str(), 1);
}

TEST_F(DrawingStoreTest, AFolderThatCannotBeMadeOnlyCostsTime) {
  // A plain file stands where the folder should be, so the store can neither make its folders nor
  // write.
  std::ofstream(folder) << "a file in the way";
  const Bitmap drawn = drawing->rasterise(1);
  // Drawing still works and gives the same pixels each time, though nothing can be kept between
  // the two.
  EXPECT_EQ(
      drawn.pixels,
      drawingFromSvg(
          "dot", std::nullopt, Ink::Optional,
          [] {
            return std::string(
                R"(<circle r="20" fill="#f80"/><rect x="-5" y="10" width="30" height="8" fill="#08f"/>)");
          })
          ->rasterise(1)
          .pixels);
  // Asking for an entry in such a place is an ordinary miss, not an error.
  EXPECT_FALSE(DrawingStore::bytes(std::string("anything"), 10));
  fs::remove(folder);
}

}  // namespace
}  // namespace glowbox
