#pragma once

#include <array>

#include "levels/orders.h"
#include "step.h"

namespace glowbox::jinglet {

// Level 2. The elf has come in out of the snow. Santa looks in; Lumi brushes the snow off the elf's face;
// the elf wants juice, water, food and music, and Lumi coffee, in a random order; Santa looks in again;
// Lumi cleans the elf's nose, the elf sneezes, and the sneeze is wiped off.
class JGStep2 : public Step_Jinglet {
 public:
  explicit JGStep2(Game& game);

  // What the clips call, in the story's order
  void startBrushActivity();
  void lumiLaugh();
  void lumiLaugh2();
  void elfAskForJuice();
  void juiceDrinkingDone();
  void lumiAskForWater();
  void drinkWaterDone();
  void lumiAskForFood2();
  void lumiAskForFood();
  void eatingSandwichDone();
  void eatingSpinachDone() { eatingSandwichDone(); }
  void lumiAskForHeadPhone();
  void musicDone();
  void coffeeDone();
  void lumiAskForHanky();
  void noseCleaningDone();

  int loopCntD2 = 0;

 private:
  void placeLevel() override;
  void decideFirstAction() override;
  void counters() override;
  int closingCount() const override;
  void countRunOut() override;
  const MoodTable& elfFrets() const override;
  const MoodTable& elfUpset() const override;
  std::vector<std::pair<SoundId, std::vector<std::string>>> elfLoops() const override;
  bool staysInHand() const override;
  void pressed(const std::string& name) override;
  void actProp(const std::string& name) override;
  void hintH() override;
  void withdrawHint() override;
  void moved(Event& move) override;

  // The player's part
  void takeBrush();
  void brushSnow();
  void takeWiper();
  void wipeSneeze();

  // After a happy hold: the next need, or Santa once all five have come.
  void nextNeed();
  void startNeed(const std::string& need);
  void levelDone();
  void swapDepths(std::string_view one, std::string_view other);
  bool headphonesWanted() const;
  int& rubsOf(int patch);

  // In hall_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptElf(LevelScripts clips);

  Orders needs_;
  bool canBrush = false, canWipe = false, thirsty_ = false;
  int thirstyCntr = 0;
  std::array<int, 9> snowRubs_{};  // patches 2 to 10; the first counts in loopCnt1, with the wiper
};

}  // namespace glowbox::jinglet
