#pragma once

#include "core/game.h"

namespace glowbox {

// The screen flow in which exactly one screen shows at a time: each replaces the one before. Each also
// prepares those that can follow it, every time, since a renderer forgets what it has not shown for long.
class SwapFlow : public Game {
 public:
  using Game::Game;

  void clearGraphics() override;
  void createWelcome() override;
  void createInstruction() override;
  void createCreditScreen() override;
  void createTutorial() override;
  void startGame() override;
  void startLevel() override;
  void endLevel(int n) override;
  void createYouWin() override;
  void createYouLose() override;

 private:
  const Screens& screens() const { return profile().screens; }
  void nextLevel();
  void present(Held& screen, const ScreenFactory& factory, std::optional<int> frame = {});
  void playTransition(const std::shared_ptr<Clip>& incoming);
  void leave(Held& screen, MusicId music);
};

}  // namespace glowbox
