#pragma once

#include <memory>

#include "sound/sound_controller.h"

namespace glowbox {

// What a game's screens and levels share. It belongs to the loaded module, so it outlives each visit.
// A game with fields of its own derives from it and names that type in its profile.
struct Record {
  virtual ~Record() = default;

  // Clears the scores and stars of a playthrough.
  virtual void resetScore();

  // Number 1 to 5.
  double& totalScore(int number);
  double sumOfTotals() const { return totalScore1 + totalScore2 + totalScore3 + totalScore4 + totalScore5; }

  // The flags below keep the names that the games' code knows them by; these say what they mean.
  bool hidesLogos() const { return showLogo; }
  void hideLogos() { showLogo = true; }
  bool panelShows() const { return isLevelUp; }
  bool holdsMusicDown() const { return musicFlag; }

  std::unique_ptr<SoundController> soundController;  // a new one at every visit
  int currentLevel = 1;

  bool gameIsActive = false;  // the application is in the foreground
  bool Paused = false;        // set by Game::pauseGame alone
  bool isLevelUp = false;     // a level-up panel shows, so the game cannot be paused
  bool startPause = true;
  bool pauseFlag = false;
  bool pauseHome = false;  // the pause screen is being left for the welcome screen

  bool musicOff = false, soundOff = false;
  bool isReplayCalled = false;  // the next level start is a replay, and asks for the level's music again
  bool musicFlag = false;       // a level holds its music down, and a resume keeps it there
  bool showLogo = false;        // logos made while it is set are hidden
  bool isOutGoingLinks = true;

  bool babyHappy = false;  // the happiness bar is filling
  bool levelup = false;    // the level has ended

  double totalScore1 = 0, totalScore2 = 0, totalScore3 = 0, totalScore4 = 0, totalScore5 = 0;
  int finalScore = 0;
  double star = 0;  // the last rating, 1 to 3; which end is the best differs between games
  int starCount = 0;
};

}  // namespace glowbox
