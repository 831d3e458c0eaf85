/*
 * Supplies gtest parameters, one pointer per walkthrough with a module and level name, and a check
 * for a visible screen.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/game.h"
#include "driver/driver.h"
#include "driver/walkthrough.h"

// For tests that run once for each level that has a walkthrough.
namespace glowbox {

inline std::vector<const Walkthrough*> allLevels() {
  std::vector<const Walkthrough*> levels;
  for (const Walkthrough& walkthrough : walkthroughs()) levels.push_back(&walkthrough);
  return levels;
}

inline std::string nameOfLevel(const ::testing::TestParamInfo<const Walkthrough*>& test) {
  return test.param->module + "_" + std::to_string(test.param->level);
}

// The null test must come first: with no game running the answer is false and nothing is
// dereferenced.
inline bool showsScreen(const Driver& driver, ScreenFactory Screens::*role) {
  return driver.runningGame() &&
         driver.get((driver.runningGame()->profile().screens.*role).className).visible;
}

}  // namespace glowbox
