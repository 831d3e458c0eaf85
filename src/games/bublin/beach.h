#pragma once

#include "step.h"

namespace glowbox::bublin {

// Level 1. Lumi and the boy build a sand castle, get into the pool and have a treat. A bird frightens them
// and drops a fish into the water, which Lumi takes home in a bowl.
class Step1_Bublin : public Step_Bublin {
 public:
  explicit Step1_Bublin(Game& game);

 private:
  void setInitState() override;
  void setMoods();
  void firstWish() override { hintH.showHint("h_bucket"); }
  bool finalPose() const override { return posed("baby2", "happy"); }

  // The story's right drops, in their order
  void giveBucket();
  void giveScoop();
  void giveFlag();
  void putBoyInPool();
  void putLumiInPool();
  void giveBiscuit();
  void giveLolly();
  void giveBowl();
  void giveFish();

  void evenWhilePaused() override { stopSound(SOUND_CAT); }
  void beforeClock() override;
  void whileWon() override { hintH.hide(); }
  void restoreWhenWon(Clip& home) override;
  void BabyReaction() override;
  void BoyReaction() override;
  void pointHands() override;
  void attachDragObject(const std::string& name) override;
  void penalise() override;
  void onMotionFinish(Clip& home) override;

  // A child that can be carried to the pool.
  struct Swimmer {
    const Bubble& bubble;
    const char *onBeach, *copy, *pointingAtChild, *pointingAtPool;
    std::map<std::string, const char*> moodSounds;
    std::string poseWhenTaken;
  };
  Swimmer* swimmerOnBeach(const std::string& name);
  void lift(Swimmer& swimmer);
  void setBack(const Swimmer& swimmer);

  // In beach_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptCharacters(LevelScripts clips);
  void scriptSandCastle(LevelScripts clips);
  void scriptPool(LevelScripts clips);
  void scriptBirdAndFish(LevelScripts clips);

  Bubble hintH{*this, "hintH"}, hintB{*this, "hintB"};
  Swimmer lumi_{hintH,      "baby1",     "Dlumi",
                "giveHand", "pool2Hand", {{"cry", "cry"}, {"sobbing", "sobbing"}, {"tense", "tense"}}};
  Swimmer boy_{hintB,         "boy1",      "Dboy",
               "giveboyHand", "pool1Hand", {{"sobbing", "bsobbing"}, {"tense", "btense"}}};
  ClipRef currentBaby, currentBoy;
  int eatCount = 0, clapCount = 0, lollyCount = 0, splashCount1 = 0;
  bool biscuitGiven = false;
};

}  // namespace glowbox::bublin
