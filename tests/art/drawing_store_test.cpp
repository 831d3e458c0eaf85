#include "art/drawing_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "art/raster.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

class DrawingStoreTest : public testing::Test {
 protected:
  DrawingStoreTest() { DrawingStore::use(folder); }
  ~DrawingStoreTest() override {
    DrawingStore::use({});
    fs::remove_all(folder);
  }

  std::vector<fs::path> files() const {
    std::vector<fs::path> found;
    if (fs::exists(folder)) {
      for (const auto& file : fs::recursive_directory_iterator(folder))
        if (file.is_regular_file()) found.push_back(file.path());
    }
    return found;
  }

  const fs::path folder = fs::temp_directory_path() / ("store-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(std::random_device()()));
  const std::unique_ptr<Drawing> drawing = drawingFromSvg("dot", std::nullopt, Ink::Optional, [] {
    return std::string(
        R"(<circle r="20" fill="#f80"/><rect x="-5" y="10" width="30" height="8" fill="#08f"/>)");
  });
};

TEST_F(DrawingStoreTest, KeptShapeAndRasterAreUsedAgainAndMatchWhatIsDrawnAnew) {
  const Bitmap drawn = drawing->rasterise(1.5f);
  const Rect bounds = drawing->bounds();
  ASSERT_EQ(files().size(), 2u) << "its shape and its raster";

  const auto again = drawingFromSvg("dot", std::nullopt, Ink::Optional, [] {
    return std::string(
        R"(<circle r="20" fill="#f80"/><rect x="-5" y="10" width="30" height="8" fill="#08f"/>)");
  });
  const Bitmap kept = again->rasterise(1.5f);
  EXPECT_EQ(again->bounds(), bounds);
  EXPECT_EQ(again->covers({0, 0}), drawing->covers({0, 0}));
  EXPECT_EQ(kept.pixels, drawn.pixels);
  EXPECT_EQ(kept.area, drawn.area);
  EXPECT_EQ(files().size(), 2u);

  again->rasterise(2);
  EXPECT_EQ(files().size(), 3u) << "another scale is another raster";
}

TEST_F(DrawingStoreTest, DamagedEntriesAreNeverBelievedAndAreMadeAnew) {
  const Bitmap bitmap{2, 1, {0, 0, 2, 1}, {0xFF102030, 0x80402010}};
  const std::vector<std::function<void(const fs::path&)>> damages{
      [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); },
      [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) + 1); },
      [](const fs::path& file) {
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(static_cast<std::streamoff>(fs::file_size(file)) - 2);
        stream.put('\x5A');
      },
      [](const fs::path& file) { std::ofstream(file) << "nothing of the kind"; },
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    const std::string source = "raster " + std::to_string(i);
    DrawingStore::keepRaster(source, bitmap);
    ASSERT_TRUE(DrawingStore::raster(source));
    damages[i](files().back());
    EXPECT_FALSE(DrawingStore::raster(source)) << "damage " << i;
    DrawingStore::keepRaster(source, bitmap);
    ASSERT_TRUE(DrawingStore::raster(source)) << "damage " << i;
    EXPECT_EQ(DrawingStore::raster(source)->pixels, bitmap.pixels);
    fs::remove_all(folder);
  }
  DrawingStore::keepBytes("a", "shape");
  EXPECT_FALSE(DrawingStore::raster("b")) << "another source";
  EXPECT_EQ(DrawingStore::bytes("a"), "shape");
}

TEST_F(DrawingStoreTest, FilesOfAnotherLayoutAreLetGoAndNothingElse) {
  DrawingStore::keepBytes("kept", "bytes");
  fs::create_directories(folder / "drawings.0ld" / "ab");
  std::ofstream(folder / "drawings.0ld" / "ab" / "cd") << "old";
  fs::create_directories(folder / "sounds");
  DrawingStore::use(folder);
  EXPECT_FALSE(fs::exists(folder / "drawings.0ld"));
  EXPECT_TRUE(fs::exists(folder / "sounds"));
  EXPECT_EQ(DrawingStore::bytes("kept"), "bytes");
}

TEST_F(DrawingStoreTest, AFolderThatCannotBeMadeOnlyCostsTime) {
  std::ofstream(folder) << "a file in the way";
  const Bitmap drawn = drawing->rasterise(1);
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
  EXPECT_FALSE(DrawingStore::bytes("anything"));
  fs::remove(folder);
}

}  // namespace
}  // namespace glowbox
