/*
 * Gives the tank levels shared poses, sounds and mood resets for the two children, with calmDown
 * built on calmBoy.
 */
#include "tank_side.h"

namespace glowbox::bublin {

void TankSide::whileWon() {
  hint.hide();
  pose("cat", "normal");
  petMood.reset();
}

void TankSide::clap() {
  playEffects("clap");
  pose("boy", "clap");
  pose("baby", "clap");
}

void TankSide::cheer() {
  playEffects("laugh");
  playEffects("bhappy");
  pose("boy", "happy");
  pose("baby", "happy");
}

void TankSide::calmBoy() {
  pose("boy", "normal");
  boyMood.reset();
}

void TankSide::calmDown() {
  calmBoy();
  lumiMood.reset();
  pose("baby", "normal");
}

MoodTable TankSide::boyWatches() const {
  return MoodTable{{"normal", "tense", "btense", [this] { return posed("baby", "Expsobbing*"); }}} +
         kBoyWatches;
}

// A copy from home "soap" fits only the wish "h_soap"; hasHome comes first so that no name is
// asked of a missing home.
bool TankSide::carriesWish(const Bubble& bubble) const {
  return carry.hasHome() && bubble.wish() == "h_" + carry.home().name();
}

}  // namespace glowbox::bublin
