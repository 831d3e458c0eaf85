#pragma once

#include "screens/credit_screen.h"
#include "screens/pause_screen.h"
#include "screens/result_screen.h"
#include "screens/setting_screen.h"
#include "screens/welcome.h"

namespace glowbox::vetmend {

struct VetmendRecord;

// The park's hum plays under the title; the instruction, settings and credits lie over it. Inside the pack
// its more-games clip is hidden.
class Welcome_Vetmend : public Welcome {
 public:
  Welcome_Vetmend(Game& game, const Controls& controls);

  void init() override;
};

// Its back button goes to the credits' caller: the settings when they show, else the title.
class CreditScreen_Vetmend : public CreditScreen {
 public:
  CreditScreen_Vetmend(Game& game, const Controls& controls);

  void init() override;
};

// Its social button is hidden while the game's links are off, and neither of its pages opens then.
class SettingScreen_Vetmend : public SettingScreen {
 public:
  SettingScreen_Vetmend(Game& game, const Controls& controls);

  void init() override;
};

// Its toggles show the flags whenever it comes, and a switch pressed during the pause keeps it silent.
class PauseScreen_Vetmend : public PauseScreen {
 public:
  PauseScreen_Vetmend(Game& game, const Controls& controls);

  void init() override;

 private:
  void showFlags();
};

// The end of the game, won or lost: inside the pack its links are hidden.
class ClinicResult : public ResultScreen {
 public:
  ClinicResult(Game& game, const Controls& controls);

  void init() override;
};

// The stars of the whole game, rounded up from the sum of the levels' ratings, come one by one.
class YouWin_Vetmend : public ClinicResult {
 public:
  using ClinicResult::ClinicResult;

 protected:
  void script(Scripts& clips) override;

 private:
  void updateStar() override;
};

class YouLose_Vetmend : public ClinicResult {
 public:
  using ClinicResult::ClinicResult;

 private:
  void updateStar() override {}
};

}  // namespace glowbox::vetmend
