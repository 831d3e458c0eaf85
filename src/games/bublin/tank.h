#pragma once

#include "levels/orders.h"
#include "tank_side.h"

namespace glowbox::bublin {

// Level 3. Lumi furnishes the new tank piece by piece, and twice stops to watch the fish in its pot. Then she
// fills the tank, lets the fish in and feeds it.
class Step3_Bublin : public TankSide {
 public:
  explicit Step3_Bublin(Game& game);

 private:
  void setInitState() override;
  void setMoods();
  void firstWish() override { hint.showHint("h_tree"); }

  // The story, in its order
  void givePiece(const std::string& piece);
  void putPieceInTank();
  void watchFish();
  void endWatching();
  void awaitOrder();
  void getOrder();
  void checkComplete();
  void giveForTank(const std::string& thing);
  void giveWater();

  void beforeClock() override;
  void restoreWhenWon(Clip& home) override;
  void BoyReaction() override;
  void pointHands() override;
  void penalise() override;
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;
  void onMotionFinish(Clip& home) override;

  // The frames of the jug and the pot, and of their copies.
  enum Vessel { kFull = 1, kTaken, kEmpty, kFishJumping };
  enum VesselCopy { kFullCopy = 1, kEmptyCopy };

  // In tank_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptCharacters(LevelScripts clips);
  void scriptFurnishing(LevelScripts clips);
  void scriptWaterAndFish(LevelScripts clips);

  Orders orders_;
  std::string heldPiece_;  // what the next press on the tank puts into it
  int totalToyCount = 0, laughCount = 0;
  bool fishWatch = false;
};

}  // namespace glowbox::bublin
