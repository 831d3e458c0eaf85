#pragma once

#include <string>

#include "step.h"

namespace glowbox::jinglet {

// The last level: an evening in the TV room that ends with the elf asleep in the crib. The elf dances at the
// TV and Santa looks in; Lumi has it lifted down, wrapped in a towel, the TV switched off, its crying rubbed
// away and a story read to it. Then the book is put away, the light goes off and she goes out; the dog barks
// the elf awake, and it is calmed, tucked in, kissed good night and left in the dark.
class JGStep4 : public Step_Jinglet {
 public:
  explicit JGStep4(Game& game);

  // The clips call these.
  void lumiCame();
  void lumiAskForElf();
  void lumiAskForRemote();
  void tvDone();
  void lumiAskToStopCry();
  void lumiAskForBook();
  void bothTogether();
  void sleepingDone();
  void lumiAskToKeepBook();
  void lumiAskForSwitch();
  void lumiAskToStopCry2();
  void againSleepDone();
  void lumiKiss();
  void lumiAskForSwitch2();

  // Written and read by the clips.
  int loopCnt2 = 0, loopCntD2 = 0, cribCntr = 0;
  bool _zoomOut2 = false, _zoomOut4 = false, canGo = false, secondFrame = false;

 private:
  void setScreen() override;
  void placeLevel() override;
  void decideFirstAction() override;
  void counters() override;
  void hintH() override;
  void actProp(const std::string& name) override;
  void withdrawHint() override;
  bool staysInHand() const override;
  std::vector<std::pair<SoundId, std::vector<std::string>>> lumiLoops() const override;
  void pressed(const std::string& name) override;
  void moved(Event& move) override { rub(move); }

  // The story
  void musicAt(double volume) const;
  void propsPressable(bool pressable) const;
  void askAfresh(std::string wish);
  void firstLaughEnd();
  void liftElf();
  void setElfDown();
  void wrapElf();
  void giveRemote();
  void giveBook();
  void takeBook();
  void putBookAway();
  void pressLumi();
  void pressSwitch();
  void lightOff();
  void lightOn();
  void calmElf(bool first);
  void stopLaughing();

  // In tvroom_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptTV(LevelScripts clips);
  void scriptElf(LevelScripts clips);
  void scriptLumi(LevelScripts clips);
  void scriptDog(LevelScripts clips);
  void scriptSanta(LevelScripts clips);

  bool _zoomOut = false, _zoomOut3 = false;
  int _zoomCntr = 0, popupCntr = 0;
};

}  // namespace glowbox::jinglet
