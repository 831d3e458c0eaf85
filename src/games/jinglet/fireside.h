#pragma once

#include <set>
#include <string>

#include "step.h"

namespace glowbox::jinglet {

// The fireplace room: hide and seek with the elf. Santa greets Lumi, she counts while the elf hides, two
// pop-ups send the child to the cup and the socks, and then the room is free to explore while the fire dies
// in six layers of dark. Wood twice, two black-outs lit by a torch and two candles, and at last the elf is
// caught behind the curtain and hugs her.
class JGStep3 : public Step_Jinglet {
 public:
  explicit JGStep3(Game& game);

  // Called by the clips.
  void hidingDone();
  void handRemovingDone();
  void startSearch();
  void againTutorial();
  void goRabbit();
  void nowDarkStart();
  void pickTurtle();
  void turtleDone();
  void elfFound();
  void elfCame();
  void lastLaugh();
  void endTheLevel();
  void lumiAskToAddWood();
  void lumiAskToAddWood2();
  // The darkness timer has reached its last frame: wood is wished for, or the room goes black.
  void darknessCame();
  void pureDark();
  void againPureDark();

  // Written by the clips.
  bool darkStart = false, goPopup = false, handRemove = false;
  bool curtainMove = false, curtainMove2 = false;
  int curtainCntr = 0, lookCntr = 0;
  int darkComeCntr = 1;

 private:
  void setScreen() override;
  void placeLevel() override;
  void decideFirstAction() override { callSanta(1); }
  void leave() override;

  void beforeSounds() override;
  void counters() override;
  void darkenStep();
  void stepLayers();
  void placeReminder();
  // Each whole number from min to max alike.
  int randomRange(int min, int max) const;
  void swapChildren(Clip& one, Clip& other);

  void beforeButtons(const std::string& name) override;
  void placeDrops(const std::string& name) override;
  bool staysInHand() const override { return carry.carrying("Dlumi") || carry.carrying("Dturtle2"); }
  bool barPays() const override;
  bool lumiMinds() const override { return allExp; }
  void afterDrops(const std::string& name) override;
  void pressed(const std::string& name) override;
  void restore(Clip& source) const override;
  void withdrawHint() override;
  void actProp(const std::string& name) override;
  void hintH() override;

  void pressProp(const std::string& name);
  bool idle(const std::string& prop) const { return posed(prop, 1); }
  void firstTimePays(const std::string& prop);
  void lookAt(const char* label);
  bool episodesMayStart() const;
  void pressTutorial(const std::string& name);
  void catchElf();
  void feedFire();
  void feedFireAgain();
  void lightCandle();
  void lightSecondCandle();
  void blackOut();
  void cueTorchAt(const char* candlePlace);
  void torchOn();
  void torchOff();
  void attachTorch();
  void setShellLit(bool lit);
  void setPropsPressable(bool pressable);
  void allMoods();
  void lumiWaits() { lumiMood.start(); }
  void lumiRests() { lumiMood.stop(); }

  // In fireside_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptRoom(LevelScripts clips);
  void scriptProps(LevelScripts clips);
  void scriptElf(LevelScripts clips);
  void scriptLumi(LevelScripts clips);
  void scriptPopups(LevelScripts clips);

  bool dark1 = false, nowTorch = false, allExp = false;
  int darkCntr = 0, popupCntr = 0;
  bool stepping_ = false, darknessDue_ = false;
  bool cupPressed_ = false;
  std::set<std::string> paid_;
};

}  // namespace glowbox::jinglet
