#pragma once

#include "core/game.h"

namespace glowbox {

// The screen flow in which the instruction, settings and credits lie over the welcome screen, which answers
// again once they close. Every screen has a state of its own, and a level-up panel can replay its level or go
// home as well as on. A level may also hand over to another one without a card, and take back from it
// (startGame1). Profile::overlays says where the games of this flow differ.
class OverlayFlow : public Game {
 public:
  using Game::Game;

  void clearGraphics() override;
  void createWelcome() override;
  void createInstruction() override;
  void removeInstructionScreen() override;
  void createSetting() override;
  void removeSettingScreen() override;
  void createCreditScreen() override;
  void removeCreditScreen() override;
  void createTutorial() override;
  void startGame() override;
  void startLevel() override;
  // The hand-over: the level of currentLevel replaces the running one, with no card, music or analytics.
  void startGame1();
  void endLevel(int n) override;
  void createYouWin() override;
  void createYouLose() override;

 private:
  const Screens& screens() const { return profile().screens; }
  const OverlayRules& rules() const { return profile().overlays; }
  void clearGraphics1();
  void overlay(Held& screen, const ScreenFactory& factory, State state);
  // The swaps: each takes off what the incoming screen replaces, and puts that at the bottom.
  void toWelcome();
  void toCard();
  void toLevel();
  void toResult(Held& result);
  void dropWelcome();
};

}  // namespace glowbox
