#pragma once

#include "screens/pause_screen.h"
#include "screens/result_screen.h"
#include "screens/tutorial.h"
#include "screens/welcome.h"

namespace glowbox::jinglet {

struct JingletRecord;

// The title stays armed under the instruction and the settings, which lie over it; the credits open from the
// settings.
class JGWelcome : public Welcome {
 public:
  JGWelcome(Game& game, const Controls& controls);

  void remove() override;
};

// Four cards for five slots: the interlude has none.
class JGTutorial : public Tutorial {
 public:
  using Tutorial::Tutorial;

  void init() override;
  static int cardOf(int slot) { return slot <= 2 ? 1 : slot - 1; }
};

// The toggles on it show the flags whenever it comes; home leaves the level for the title.
class JGPauseScreen : public PauseScreen {
 public:
  JGPauseScreen(Game& game, const Controls& controls);

  void init() override;

 private:
  void showFlags();
};

// The elf nods along and sets Lumi dancing, while the stars come one by one. Play again waits for the first.
class JGYouWin : public ResultScreen {
 public:
  JGYouWin(Game& game, const Controls& controls);

  void init() override;
  void remove() override;

  int loopCnt = 0;  // counted by the elf's nodding head

 protected:
  void script(Scripts& clips) override;

 private:
  // The reveal, not a face, shows the stars; the rating stays the last level's.
  void updateStar() override {}
  JingletRecord& elfRecord() const;

  Listener ticks_;
  int cntr_ = 0;
};

// Never hands back by itself.
class JGYouLose : public ResultScreen {
 public:
  JGYouLose(Game& game, const Controls& controls);

  void init() override;
  void remove() override;

 private:
  void updateStar() override {}
};

}  // namespace glowbox::jinglet
