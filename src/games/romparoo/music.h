#pragma once

#include <string>
#include <vector>

#include "step.h"

namespace glowbox::romparoo {

// Level 4: the music party. Lumi drums; the cat, the bird and the bunny take the flute, the microphone and
// the piano in any order; Jake wants Roxy by him, Liam the hoop and Tommy jumping through it; then Lumi
// moves, wants her cat beside her and her own hoop, and everyone dances, talks and laughs.
class Step4_Romparoo : public Step_Romparoo {
 public:
  explicit Step4_Romparoo(Game& game);

  // Story callbacks, called by the clips when their poses end.
  void hoopLDoneLast();
  void hoopH8Done();
  void bestParty();
  void thanxFrnd();

 private:
  void setScreen() override;
  void firstOrder() override { ask(hintH, lumi_, "h_stick"); }
  void pressed(const std::string& name) override;
  void actProp(const std::string& copy) override;
  void counters() override;

  void showRandomHint();
  void birdAtMike();
  void bunnyAtPiano();
  void catPlaysFlute();
  void roxyBrought();
  void hoopToLiam();
  void catBesideLumi();
  void lumiMoved();
  void lumiDrums();
  void lumiHoops();
  void waitersAndTables();
  void pressesOf();
  void tommyJumpsThrough();

  void scriptClips(LevelScripts clips) override;

  Waiter lumi_, cat_, bunny_, bird_, jake_, liam_;
  bool posH7 = true, posH8 = false, posC4 = true, posR4 = true, posB2 = true, posB3 = false, posRX3 = true;
  std::vector<std::string> randomArray;
  size_t r1 = 0;
  bool isCan10 = false, isCan11 = false;
  int waitTicks = 0;
};

}  // namespace glowbox::romparoo
