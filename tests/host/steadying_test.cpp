#include "host/steadying.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "block.h"

namespace glowbox {
namespace {

// Two pixels of the window to a unit of the stage.
constexpr float kPixels = 2;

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
    steady(list, listOf({{.drawing = &block, .matrix = shown}}), kPixels, boundsOf);
    if (each.stays) {
      EXPECT_EQ(list, listOf({{.drawing = &block, .matrix = shown}}));
    } else {
      EXPECT_EQ(list, before);
    }
  }
}

TEST(Steadying, ASpriteThatOnlyOneListHasIsSteppedOverAndOneOfUnknownSizeMoves) {
  const Block a({0, 0, 10, 10}, 0xFFFF0000), b({0, 0, 10, 10}, 0xFF00FF00), gone({0, 0, 10, 10}, 0xFF0000FF);
  const Matrix place = Matrix{}.translated({5, 5}), nudged = place.translated({0.1f, 0});
  const DrawList shown = listOf({{.drawing = &a, .matrix = place},
                                 {.drawing = &gone, .matrix = place},
                                 {.drawing = &b, .matrix = place}});

  DrawList list = listOf({{.drawing = &a, .matrix = nudged}, {.drawing = &b, .matrix = nudged}});
  steady(list, shown, kPixels, boundsOf);
  EXPECT_EQ(list, listOf({{.drawing = &a, .matrix = place}, {.drawing = &b, .matrix = place}}));

  list = listOf({{.drawing = &a, .matrix = nudged}});
  steady(list, shown, kPixels, [](const DrawOp&) { return std::optional<Rect>(); });
  EXPECT_EQ(list, listOf({{.drawing = &a, .matrix = nudged}}));
}

// Slides of three speeds, tick by tick, each list steadied against the last one shown.
TEST(Steadying, AtRestSlowAndMiddlingSlidesStepOnEvenTicksAndAQuickOneOnEach) {
  struct Slide {
    float unitsPerTick;  // two pixels to a unit
    bool onEvenTicksAtRest;
  };
  constexpr std::array<Slide, 3> kSlides{{{0.2f, true}, {1.25f, true}, {1.6f, false}}};
  const Block block({0, 0, 40, 20}, 0xFFFF0000);
  for (const bool atRest : {true, false}) {
    SCOPED_TRACE(atRest ? "at rest" : "touched");
    DrawList shown;
    std::array<std::vector<int>, kSlides.size()> steps;
    float farthestLag = 0, shortestStep = 1e9f;
    for (int tick = 1; tick <= 24; ++tick) {
      DrawList list;
      for (const Slide& slide : kSlides)
        list.sprite(block, Matrix{}.translated({slide.unitsPerTick * tick, 0}));
      steady(list, shown, kPixels, boundsOf, steadyPixels(tick, atRest));
      for (size_t i = 0; i < kSlides.size(); ++i) {
        if (!shown.ops.empty() && list.ops[i].matrix != shown.ops[i].matrix) {
          steps[i].push_back(tick);
          shortestStep = std::min(shortestStep, (list.ops[i].matrix.tx - shown.ops[i].matrix.tx) * kPixels);
        }
        farthestLag =
            std::max(farthestLag, (kSlides[i].unitsPerTick * tick - list.ops[i].matrix.tx) * kPixels);
      }
      shown = list;
    }
    for (size_t i = 0; i < kSlides.size(); ++i) {
      SCOPED_TRACE(kSlides[i].unitsPerTick);
      const bool allEven = std::ranges::all_of(steps[i], [](int tick) { return tick % 2 == 0; });
      EXPECT_EQ(allEven, atRest && kSlides[i].onEvenTicksAtRest);
      EXPECT_GE(steps[i].size(), 3u);
      if (!kSlides[i].onEvenTicksAtRest || (!atRest && kSlides[i].unitsPerTick > 1)) {
        EXPECT_EQ(steps[i].size(), 23u);
      }
    }
    EXPECT_LT(farthestLag, atRest ? kSteadyPixelsAtRestOnOddTicks : kSteadyPixels);
    EXPECT_GE(shortestStep, atRest ? kSteadyPixelsAtRest : kSteadyPixels);
  }
}

}  // namespace
}  // namespace glowbox
