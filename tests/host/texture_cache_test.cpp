/*
 * Exercises a TextureCache with blocks that count how often they are rasterised. A test asks for a
 * frame with request or announces drawings with prepare, the cache's threads rasterise them, and
 * upload, called on the test's own thread, brings the results in. The fixture's show and finish
 * repeat that until the cache is idle, so what one frame asks for is there for the next. Two
 * further kinds of block, one held in its rasterising and one that looks around as it begins, make
 * the order of events testable.
 */
#include "host/texture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>

#include "block.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

class TextureCacheTest : public testing::Test {
 protected:
  // One frame, after which the threads get all the time they need.
  bool show(const Drawing& drawing, float scale = 1) {
    DrawList list;
    list.sprite(drawing, Matrix{}.scaled(scale));
    // The answer is taken before finish, so it tells whether the frame could do with what was
    // there already; a block neither prepared nor shown before answers false here and true the
    // next time.
    const bool ready = cache.request(list, now += kTickMs);
    finish();
    return ready;
  }
  void finish() {
    do cache.upload(), std::this_thread::yield();
    while (!cache.idle());
  }
  // The hole keeps it from passing for a veil, which takes no room.
  const Block& newBackdrop() { return backdrops.emplace_back(kStageRect, 0xFF0000FF, Rect{8, 8, 16, 16}); }
  void showForASecond(float scale) {
    for (int tick = 0; tick < kTicksPerSecond; ++tick) EXPECT_TRUE(show(block, scale));
  }

  const Block block{{0, 0, 50, 50}, 0xFFFF0000};
  // A deque, since emplace_back leaves references to earlier elements valid and needs point at
  // them. Declared before the cache, the blocks are destroyed after it.
  std::deque<Block> backdrops;
  TextureCache cache;
  double now = 0;
};

TEST_F(TextureCacheTest, PreparedDrawingShowsAtOnceAndPopsAndPulsesFromOneRaster) {
  cache.prepare({{&block, 1}, {&block, 1.15f}});
  finish();
  for (const float scale : {0.05f, 0.3f, 0.6f, 0.9f, 1.3f, 1.1f}) EXPECT_TRUE(show(block, scale));
  // The pulse runs between 0.85 and 1.15, within the sizes prepared, so it must not add a raster.
  for (int tick = 0; tick < 100; ++tick) show(block, 1 + 0.15f * std::sin(tick / 5.f));
  EXPECT_EQ(block.rasters, 1);
  EXPECT_EQ(block.rastersOnMainThread, 0);
}

TEST_F(TextureCacheTest, LastingSizeAndResizedViewGetSharpRastersWhileTheOldOneServes) {
  EXPECT_FALSE(show(block));
  showForASecond(2);
  EXPECT_EQ(block.rasters, 2);
  // 50 units at scale 2 make 100 pixels, and the raster is 2 wider. With the view scale at 2 as
  // well, the same sum below gives 202.
  EXPECT_EQ(cache.find({&block, 2})->size.width, 102);

  // Each view scale lasts a single frame, so the raster at hand serves and the count stays at 2;
  // only the lasting size after the loop brings new ones.
  for (const float scale : {1.2f, 1.5f, 1.8f, 2.f}) {
    cache.setViewScale(scale);
    EXPECT_TRUE(show(block, 2));
  }
  EXPECT_EQ(block.rasters, 2);
  showForASecond(2);
  EXPECT_EQ(block.rasters, 4);
  EXPECT_EQ(cache.find({&block, 2})->size.width, 202);
}

TEST_F(TextureCacheTest, FrameDoesNotWaitForWhatABackdropHides) {
  const Block& backdrop = backdrops.emplace_back(kStageRect, 0xFF0000FF);
  show(backdrop);
  DrawList list;
  list.sprite(block, {});
  list.beginCrop(kStageRect);
  list.sprite(backdrop, {});
  list.endCrop();
  EXPECT_TRUE(cache.request(list, now));
  // Op 0 is the block and op 1 the start of the crop. Narrowed to 700, the crop no longer lets the
  // backdrop hide what is beneath, and the block, which has not been uploaded, is waited for.
  list.ops[1].rect.width = 700;
  EXPECT_FALSE(cache.request(list, now));
}

TEST_F(TextureCacheTest, MemoryStaysFlatAndWhatIsInUseOrAwaitedIsKept) {
  cache.setViewScale(2.4f);
  const Block& awaited = newBackdrop();
  cache.prepare({{&awaited, 1}});
  for (int visit = 0; visit < 15; ++visit) {
    show(newBackdrop());
    show(block);
    EXPECT_LT(cache.bytes(), 60u << 20);
  }
  EXPECT_EQ(block.rasters, 1);
  EXPECT_TRUE(show(backdrops.back()));
  EXPECT_TRUE(show(awaited));
  // The first backdrop is the awaited one, so index 1 is that of the first visit. It has made way,
  // answers false once, and is made anew for the next frame.
  EXPECT_FALSE(show(backdrops[1]));
  EXPECT_TRUE(show(backdrops[1]));
}

// A backdrop is held once, its bands lying in its bitmap, and that is given back once it has made way.
TEST_F(TextureCacheTest, ABackdropsBandsShareItsBitmapWhichIsGivenBackOnceItMakesWay) {
  cache.setViewScale(2.4f);
  const Block& first = newBackdrop();
  show(first);
  const Raster* raster = cache.find({&first, 1});
  ASSERT_TRUE(raster);
  ASSERT_GT(raster->bands.size(), 1u);
  // A weak pointer, so that the test does not itself keep alive the bitmap whose release it looks
  // for.
  const std::weak_ptr<const std::vector<std::uint32_t>> bitmap = raster->bands.front().bitmap;
  ASSERT_FALSE(bitmap.expired());
  for (const Band& band : raster->bands) EXPECT_EQ(band.bitmap, raster->bands.front().bitmap);
  EXPECT_EQ(raster->bytes, bitmap.lock()->size() * sizeof(std::uint32_t));

  for (int visit = 0; visit < 15 && cache.find({&first, 1}); ++visit) show(newBackdrop());
  ASSERT_FALSE(cache.find({&first, 1})) << "never made way";
  // The raster may leave the cache before its bitmap is freed, so the test polls for at least two
  // seconds before it gives up.
  for (int wait = 0; wait < 2000 && !bitmap.expired(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(bitmap.expired());
}

TEST_F(TextureCacheTest, StoryLargerThanTheBudgetIsPreparedAsItGoesAndNothingTwice) {
  cache.setViewScale(2.4f);
  cache.prepare({{&newBackdrop(), 1}});
  finish();
  cache.changeScene();
  Needs story;
  while (story.size() < 9) story.push_back({&newBackdrop(), 1});
  cache.prepare(story);
  finish();
  EXPECT_EQ(backdrops.back().fullRasters, 0) << "there is no room yet";

  for (const Need& scene : story) {
    EXPECT_TRUE(show(*scene.drawing));
    EXPECT_TRUE(show(*scene.drawing));
  }
  // Ten backdrops, the earlier scene's and the story's nine: none was made twice, though the story
  // did not fit at once.
  for (const Block& backdrop : backdrops) EXPECT_EQ(backdrop.fullRasters, 1);
}

TEST_F(TextureCacheTest, ALargePictureComesInWholeInOneFrame) {
  cache.setViewScale(2.4f);
  cache.prepare({{&newBackdrop(), 1}});
  int frames = 0;
  // Counts the uploads that change the cache's size. A picture brought in piece by piece would
  // change it several times, and this one, of more than 4 MB, does so once.
  for (size_t before = cache.bytes(); !cache.idle(); std::this_thread::yield()) {
    cache.upload();
    if (cache.bytes() != before) ++frames, before = cache.bytes();
  }
  EXPECT_EQ(frames, 1);
  EXPECT_GT(cache.bytes(), size_t{4} << 20);
}

// Stays in its rasterising until it is let go.
class Held : public Block {
 public:
  using Block::Block;
  Bitmap rasterise(float scale) const override {
    // Tells the test that a thread has arrived here. The thread then spins, so a test has to set
    // released before it calls finish.
    inside = true;
    while (!released) std::this_thread::yield();
    Bitmap bitmap = Block::rasterise(scale);
    inside = false;
    return bitmap;
  }
  // Mutable because rasterise is const and the drawings are too; atomic because the test's thread
  // and the rasterising one both use them.
  mutable std::atomic<bool> inside = false, released = false;
};

TEST_F(TextureCacheTest, ForgettingSomeDrawingsWaitsForTheirThreadAndKeepsTheRest) {
  const Held held({0, 0, 40, 40}, 0xFF00FF00), waiting({0, 0, 30, 30}, 0xFF0000FF);
  show(block);
  cache.prepare({{&held, 1}, {&waiting, 1}, {&block, 1}});
  while (!held.inside) std::this_thread::yield();

  // Another thread has to let go, as this one is inside forget until the held drawing's
  // rasterising has ended.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    held.released = true;
  });
  cache.forget([&](const Drawing* drawing) { return drawing == &held || drawing == &waiting; });
  EXPECT_FALSE(held.inside);
  release.join();
  finish();
  EXPECT_EQ(cache.find({&held, 1}), nullptr);
  EXPECT_EQ(cache.find({&waiting, 1}), nullptr);
  // It was still queued when it was forgotten, so it is dropped without being rasterised.
  EXPECT_EQ(waiting.rasters, 0);
  EXPECT_NE(cache.find({&block, 1}), nullptr);
  EXPECT_EQ(block.rasters, 1);
}

// Counts the backdrops still held when its raster is begun.
class Watching : public Block {
 public:
  using Block::Block;
  Bitmap rasterise(float scale) const override {
    // Smaller rasters are passed over, so that held keeps the count seen by the large one; -1
    // means that none was begun.
    if (scale > 0.5f) {
      held = static_cast<int>(
          std::ranges::count_if(watched, [](const auto& bitmap) { return !bitmap.expired(); }));
    }
    return Block::rasterise(scale);
  }
  std::vector<std::weak_ptr<const std::vector<std::uint32_t>>> watched;
  mutable std::atomic<int> held = -1;
};

TEST_F(TextureCacheTest, ALargeRasterIsBegunOnlyOnceWhatMakesRoomForItHasBeenFreed) {
  cache.setViewScale(2.4f);
  show(block);
  Needs story;
  while (story.size() < 4) story.push_back({&newBackdrop(), 1});
  cache.prepare(story);
  finish();
  // A little larger than a view, which does not fit beside the four.
  Watching large({0, 0, 880, 528}, 0xFF00FF00, {8, 8, 16, 16});
  for (const Need& need : story) {
    const Raster* raster = cache.find(need);
    ASSERT_TRUE(raster && !raster->bands.empty());
    large.watched.push_back(raster->bands.front().bitmap);
  }
  EXPECT_FALSE(show(large));
  EXPECT_TRUE(show(large));
  // Four would mean that the raster was begun before room was made, and fewer than three that more
  // was given up than needed.
  EXPECT_EQ(large.held, 3);
  EXPECT_FALSE(cache.find(story.back())) << "the latest goes first";
}

TEST_F(TextureCacheTest, AWaitingScreensLargePicturesAreMadeTogetherWhileItsBackdropIsStillBeingMade) {
  if (std::thread::hardware_concurrency() < 6) GTEST_SKIP() << "needs three threads to rasterise";
  cache.setViewScale(2.4f);
  cache.setAwaited(true);
  const Held backdrop(kStageRect, 0xFF0000FF, {8, 8, 16, 16});
  const Block &first = newBackdrop(), &second = newBackdrop();
  show(block);
  // A batch, as a new screen brings, which all threads take on.
  Needs screen{{&backdrop, 1}, {&first, 0.5f}, {&second, 0.5f}};
  std::deque<Block> small;
  while (screen.size() < 10) screen.push_back({&small.emplace_back(Rect{0, 0, 20, 20}, 0xFF00FF00), 1});
  cache.prepare(screen);
  const auto start = std::chrono::steady_clock::now();
  // The backdrop's thread may be slow to reach it, but holds it until it is released.
  while ((first.fullRasters == 0 || second.fullRasters == 0 || !backdrop.inside) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    // The loop keeps uploading while the backdrop is held, and its limit of five seconds turns a
    // stall into a failed expectation instead of a hang.
    cache.upload();
    std::this_thread::yield();
  }
  EXPECT_TRUE(backdrop.inside);
  EXPECT_EQ(first.fullRasters + second.fullRasters, 2);
  backdrop.released = true;
  finish();
  EXPECT_EQ(first.fullRasters + second.fullRasters, 2) << "each made once";
  EXPECT_NE(cache.find({&first, 0.5f}), nullptr);
  EXPECT_NE(cache.find({&second, 0.5f}), nullptr);
}

}  // namespace
}  // namespace glowbox
