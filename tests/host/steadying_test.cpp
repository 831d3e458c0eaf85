#include "host/steadying.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "block.h"

namespace glowbox {
namespace {

// Two pixels of the window to a unit of the stage.
constexpr float kPixels = 2;
constexpr Rect kView{0, 0, 400, 200};

std::optional<Rect> boundsOf(const DrawOp& op) { return op.drawing->bounds(); }

DrawList listOf(std::initializer_list<DrawOp> ops) { return DrawList{ops}; }

TEST(Steadying, WhatHasBarelyMovedOrFadedKeepsWhatTheWindowShows) {
  const Block block({0, 0, 100, 50}, 0xFFFF0000);
  const Matrix shown = Matrix{}.translated({10, 20});
  struct Case {
    const char* name;
    Matrix matrix;
    float alpha;
    bool stays;
  };
  // The block's far corner is 112 units from its pivot: a tenth of a degree carries it 0.4 pixels.
  const Case cases[] = {
      {"slid under a pixel", shown.translated({0.4f, 0.2f}), 1, true},
      {"slid a pixel", shown.translated({0.5f, 0}), 1, false},
      {"turned a little", shown.rotated(0.2f), 1, true},
      {"turned further", shown.rotated(0.6f), 1, false},
      {"grown a little", shown.scaled(1.004f), 1, true},
      {"faded a little", shown.translated({0.1f, 0}), 1 - 1 / 255.f, true},
      {"faded further", shown, 1 - 3 / 255.f, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    DrawList list = listOf({{.drawing = &block, .matrix = each.matrix, .alpha = each.alpha}});
    const DrawList before = list;
    steady(list, listOf({{.drawing = &block, .matrix = shown}}), kView, kPixels, boundsOf);
    if (each.stays) {
      EXPECT_EQ(list, listOf({{.drawing = &block, .matrix = shown}}));
    } else {
      EXPECT_EQ(list, before);
    }
  }
}

TEST(Steadying, ASpriteIsPairedWithTheSameDrawingsTurnAndOneOfUnknownSizeMoves) {
  const Block a({0, 0, 10, 10}, 0xFFFF0000), b({0, 0, 10, 10}, 0xFF00FF00), gone({0, 0, 10, 10}, 0xFF0000FF),
      come({0, 0, 10, 10}, 0xFF00FFFF);
  const Matrix place = Matrix{}.translated({5, 5}), nudged = place.translated({0.1f, 0});
  const Matrix there = Matrix{}.translated({50, 5}), nudgedThere = there.translated({0.1f, 0});
  // A blink: two parts give way to one, and the rest of the list is as it was.
  const DrawList shown = listOf({{.drawing = &a, .matrix = place},
                                 {.drawing = &gone, .matrix = place},
                                 {.drawing = &gone, .matrix = place},
                                 {.drawing = &b, .matrix = place},
                                 {.drawing = &a, .matrix = there}});

  DrawList list = listOf({{.drawing = &a, .matrix = nudged},
                          {.drawing = &come, .matrix = place},
                          {.drawing = &b, .matrix = nudged},
                          {.drawing = &a, .matrix = nudgedThere}});
  EXPECT_FALSE(steady(list, shown, kView, kPixels, boundsOf));
  EXPECT_EQ(list, listOf({{.drawing = &a, .matrix = place},
                          {.drawing = &come, .matrix = place},
                          {.drawing = &b, .matrix = place},
                          {.drawing = &a, .matrix = there}}));

  // Two parts that change places keep theirs.
  list = listOf({{.drawing = &b, .matrix = nudged}, {.drawing = &a, .matrix = nudged}});
  steady(list, shown, kView, kPixels, boundsOf);
  EXPECT_EQ(list, listOf({{.drawing = &b, .matrix = place}, {.drawing = &a, .matrix = place}}));

  list = listOf({{.drawing = &a, .matrix = nudged}});
  steady(list, shown, kView, kPixels, [](const DrawOp&) { return std::optional<Rect>(); });
  EXPECT_EQ(list, listOf({{.drawing = &a, .matrix = nudged}}));
}

TEST(Steadying, WhatIsOutOfSightBeforeAndAfterKeepsItsPlaceAndASpriteComingIntoSightMoves) {
  const Block block({0, 0, 10, 10}, 0xFFFF0000);
  const Matrix parked = Matrix{}.translated({-100, 50});
  struct Case {
    const char* name;
    Matrix to;
    float alpha;
    bool stays;
  };
  const Case cases[] = {
      {"walks off stage", parked.translated({-30, 0}), 1, true},
      {"fades off stage", parked, 0.5f, true},
      {"comes into sight", Matrix{}.translated({-5, 50}), 1, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    DrawList list = listOf({{.drawing = &block, .matrix = each.to, .alpha = each.alpha}});
    const DrawList before = list;
    EXPECT_EQ(steady(list, listOf({{.drawing = &block, .matrix = parked}}), kView, kPixels, boundsOf),
              !each.stays);
    EXPECT_EQ(list, each.stays ? listOf({{.drawing = &block, .matrix = parked}}) : before);
  }
}

// Slides of three speeds, tick by tick, each list steadied against the last one shown, and shown unless the
// tick waits for a quick move that did not come. Once settled, the quick one steps on even ticks too.
TEST(Steadying, AtRestSlowAndMiddlingSlidesStepOnEvenTicksAndAQuickOneOnEachUntilSettled) {
  struct Slide {
    float unitsPerTick;  // two pixels to a unit
    bool onEvenTicksAtRest;
  };
  const Block block({0, 0, 40, 20}, 0xFFFF0000);
  const std::pair<Stillness, const char*> stillnesses[] = {
      {Stillness::Answering, "touched"}, {Stillness::AtRest, "at rest"}, {Stillness::Settled, "settled"}};
  for (const auto& [stillness, name] : stillnesses) {
    const bool atRest = stillness != Stillness::Answering, settled = stillness == Stillness::Settled;
    for (const bool withQuick : {true, false}) {
      SCOPED_TRACE(std::string(name) + (withQuick ? ", with a quick one" : ""));
      std::vector<Slide> slides{{0.2f, true}, {2.5f, true}};
      if (withQuick) slides.push_back({3.2f, false});
      DrawList shown;
      std::vector<std::vector<int>> steps(slides.size());
      float farthestLag = 0, shortestStep = 1e9f;
      for (int tick = 1; tick <= 24; ++tick) {
        DrawList list;
        for (const Slide& slide : slides)
          list.sprite(block, Matrix{}.translated({slide.unitsPerTick * tick, 0}));
        if (steadyForTick(list, shown, kView, kPixels, boundsOf, tick, stillness) && !shown.ops.empty())
          continue;
        for (size_t i = 0; i < slides.size(); ++i) {
          if (!shown.ops.empty() && list.ops[i].matrix != shown.ops[i].matrix) {
            steps[i].push_back(tick);
            shortestStep = std::min(shortestStep, (list.ops[i].matrix.tx - shown.ops[i].matrix.tx) * kPixels);
          }
          farthestLag =
              std::max(farthestLag, (slides[i].unitsPerTick * tick - list.ops[i].matrix.tx) * kPixels);
        }
        shown = list;
      }
      for (size_t i = 0; i < slides.size(); ++i) {
        SCOPED_TRACE(slides[i].unitsPerTick);
        const bool evenOnly = settled || slides[i].onEvenTicksAtRest;
        const bool allEven = std::ranges::all_of(steps[i], [](int tick) { return tick % 2 == 0; });
        EXPECT_EQ(allEven, atRest && evenOnly);
        EXPECT_GE(steps[i].size(), 3u);
        if ((atRest && !evenOnly) || (!atRest && slides[i].unitsPerTick > 1)) {
          EXPECT_EQ(steps[i].size(), 23u);
        }
        if (settled && slides[i].unitsPerTick > 1) {
          EXPECT_EQ(steps[i].size(), 12u);  // each even tick
        }
      }
      // Settled, a quick one lags by up to a tick's move, which may be more than a quick move.
      if (!settled) {
        EXPECT_LT(farthestLag, atRest ? kQuickPixels : kSteadyPixels);
      }
      EXPECT_GE(shortestStep, atRest ? kSteadyPixelsAtRest : kSteadyPixels);
    }
  }
}

// A slow sway, tick by tick, on a full HD screen and on denser ones: it steps as seldom on each, and as far
// across the glass, so a 4K screen draws no more of a still scene's frames than full HD does.
TEST(Steadying, ASwayStepsAsSeldomOnADenserScreenAsOnFullHd) {
  const Block block({0, 0, 40, 20}, 0xFFFF0000);
  for (const Stillness stillness : {Stillness::Answering, Stillness::AtRest, Stillness::Settled}) {
    std::vector<int> stepsOnFullHd;
    for (const float denser : {1.f, 2.f, 1.5f}) {
      SCOPED_TRACE(testing::Message() << "stillness " << int(stillness) << ", " << denser << " x full HD");
      const float pixels = kFullHdPixels * denser;
      DrawList shown;
      std::vector<int> steps;
      for (int tick = 1; tick <= 40; ++tick) {
        DrawList list;
        list.sprite(block, Matrix{}.translated({0.3f * tick, 0}));
        if (steadyForTick(list, shown, kView, pixels, boundsOf, tick, stillness) && !shown.ops.empty())
          continue;
        if (!shown.ops.empty() && list.ops[0].matrix != shown.ops[0].matrix) steps.push_back(tick);
        shown = list;
      }
      if (denser == 1) stepsOnFullHd = steps;
      EXPECT_EQ(steps, stepsOnFullHd);
      EXPECT_GE(steps.size(), 5u);
    }
  }
}

}  // namespace
}  // namespace glowbox
