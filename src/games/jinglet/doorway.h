#pragma once

#include <string>

#include "step.h"

namespace glowbox::jinglet {

// The first level's interlude: on Christmas Eve Santa stands at the door with a shy elf. Lumi greets them,
// the child taps the elf out from behind Santa and then into Lumi's arms, and a button takes them back to the
// bedroom, with the clock, points and bar that the night left.
class JGStep1_1 : public Step_Jinglet {
 public:
  explicit JGStep1_1(Game& game);

  // The clips call these.
  void doThis();
  void doThis2();
  void clickOnElf();
  void clickOnElf2();
  void bothHug();
  void huggingDone();

 private:
  void setScreen() override;
  void placeLevel() override;
  void decideFirstAction() override;
  void pressed(const std::string& name) override;

  void tapShyElf();
  void tapHug();
  void backToBedroom();
  void buttonRises();

  // In doorway_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptElfAndSanta(LevelScripts clips);
};

}  // namespace glowbox::jinglet
