#pragma once

#include <optional>

#include "screens/button_screen.h"

namespace glowbox {

struct ResultRules {
  int firstTotal = 1;  // the totals of earlier levels are carried inside this one
  bool stopsEffects = false;
  std::optional<int> handBackTicks = 80;  // none: it waits for its button
  // It goes on counting, and calls again each time, until it is removed.
  bool handsBackAgain = false;
};

// The end of a game, won or lost: it shows the score and a face, and soon hands back to the menu by itself.
class ResultScreen : public ButtonScreen {
 public:
  ResultScreen(Game& game, const Controls& controls, const ResultRules& rules);

  void init() override;
  void remove() override;

 protected:
  void script(Scripts& clips) override;
  virtual void updateStar() = 0;
  const ResultRules& rules() const { return rules_; }

 private:
  void updateScore();
  void onCallPack();
  void callMainScreen();

  ResultRules rules_;
  Listener counting_;
  int winCounter_ = 0;
};

}  // namespace glowbox
