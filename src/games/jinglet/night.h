#pragma once

#include <string>

#include "step.h"

namespace glowbox::jinglet {

// Level 1: Christmas Eve in Lumi's bedroom, in two runs of this class. At night Santa looks in, Lumi dreams,
// and a tap on her dream hands over to the doorway. In the morning a new object takes back the clock, points
// and bar: the elf's bell wakes her, and she asks to be carried to the elf for a hug.
class JGStep1 : public Step_Jinglet {
 public:
  explicit JGStep1(Game& game);

  // The clips call these.
  void clickOnDreamBubble();
  void barkActivity();
  void addStep1_1();

 private:
  void setScreen() override;
  void placeLevel() override;
  void playStartEffects() override;
  void decideFirstAction() override;
  void hintH() override;
  void pressed(const std::string& name) override;

  void tapDream();
  void tapElf();
  void pickLumi();
  void deliverLumi();
  void wakeUpEnd();
  void hugEnd();

  // In night_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptScene(LevelScripts clips);
  void scriptCast(LevelScripts clips);

  const bool morning_;
};

}  // namespace glowbox::jinglet
