#include <set>

#include "visit.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Overlay = EachGame;
FOR_EACH_GAME(Overlay);

// The elf's pause screen shows the system pointer instead, and its hand stays where it is drawn.
TEST_P(Overlay, ThePauseHandFollowsThePointerAndLetsThePressThrough) {
  visit.call(&Game::startLevel);
  visit.tick();
  const size_t listeners = visit.stage().listenerCount();
  for (int round = 0; round < 2; ++round) {
    visit.deactivate();
    visit.deactivate();
    visit.activate();
    const Clip& hand = visit.clip(visit.screen("PauseScreen") + ".bighand");
    const Point drawn = hand.position();
    const Point button = visit.get("btnPlay").box.centre() + Point{10.f * round, 0};
    visit.move(button);
    visit.tick();
    EXPECT_EQ(hand.position(), is("Jinglet") ? drawn : button);
    EXPECT_EQ(visit.stage().cursor() == Cursor::Hidden, is("Whisko") || is("Romparoo"));

    visit.heard();
    EXPECT_EQ(clicks() ? visit.click(button) : visit.press(button), "btnPlay");
    EXPECT_FALSE(visit.record().Paused);
    EXPECT_THAT(visit.heard(),
                ElementsAre(is("Jinglet") || is("MainClass_Splasha") ? "SOUND_SELECTION" : "SOUND_CLICK"));
    EXPECT_EQ(visit.stage().listenerCount(), listeners);
  }
}

// The level's HUD shows through the pause screen, and a Z over the clock would hide the time left.
TEST_P(Overlay, TheSleepersSnoresStayBelowTheLevelsHud) {
  constexpr float kHudBottom = 64;
  visit.call(&Game::startLevel);
  visit.tick();
  visit.deactivate();
  visit.activate();
  const Clip& snores = visit.clip(visit.screen("PauseScreen") + ".Snores");
  for (int tick = 0; tick < 72; ++tick) {
    for (const auto& z : snores.children()) ASSERT_GE(z->box().y, kHudBottom) << tick;
    visit.tick();
  }
}

// Inside the pack the shell takes the back key first, so the test opens the popup itself.
void openExitPopup(Visit& visit) {
  Game& game = visit.game();
  const auto popup = game.profile().screens.exitScreen.construct(visit.stage(), game.art(), game);
  game.addChild(popup);
  popup->init();
}

TEST_P(Overlay, TheExitPopupTakesNoAnswerUntilItHasArrived) {
  openExitPopup(visit);
  visit.tick(14);
  visit.click("btnYes");
  visit.click("btnNo");
  EXPECT_THAT(heardOverTheTitle(), IsEmpty());
  EXPECT_FALSE(visit.recordings().application.hasQuit);

  visit.tick(2);
  EXPECT_EQ(visit.clip("exitpopup").position(), (Point{400, 265}));
  EXPECT_FALSE(visit.findPoint("BtnPlay"));
  visit.click("btnNo");
  EXPECT_EQ(visit.log().views.size(), 1u);
  EXPECT_FALSE(visit.recordings().application.hasQuit);
  visit.click("btnYes");
  EXPECT_THAT(heardOverTheTitle(), ElementsAre("SOUND_CLICK"));
  EXPECT_TRUE(visit.recordings().application.hasQuit);
}

// Of the screen on top, and the shell's back button over it. The elf and the show keep their toggles on the
// settings alone.
TEST_P(Overlay, OnEveryScreenButtonsAreBigAndClearOfEachOther) {
  const std::set<std::string> buttons{
      "btn_back", "BtnPlay", "BtnInstruction", "BtnCredit", "btnStar",        "BtnSetting",  "BtnBack",
      "BtnRate",  "next",    "btnStart",       "soundBn",   "soundBnEffects", "BtnPlayAgain"};
  for (const auto show :
       {&Game::createWelcome, &Game::createInstruction, &Game::createSetting, &Game::createCreditScreen,
        &Game::createTutorial, &Game::createYouWin, &Game::createYouLose}) {
    visit.call(&Game::createWelcome);
    visit.call(show);
    visit.tick(20);
    if (visit.game().children().empty()) continue;  // a game without settings
    const std::string top = "." + visit.game().children().back()->className() + ".";
    std::vector<Rect> taken;
    for (const auto& object : visit.tree()) {
      const std::string name = object.path.substr(object.path.rfind('.') + 1);
      if (!buttons.contains(name) || (name != "btn_back" && object.path.find(top) == std::string::npos))
        continue;
      SCOPED_TRACE(object.path);
      EXPECT_TRUE(object.pressable);
      EXPECT_GE(std::min(object.box.width, object.box.height), 56);
      for (const Rect& other : taken) EXPECT_FALSE(object.box.meets(other));
      taken.push_back(object.box);
    }
    EXPECT_GE(taken.size(), !togglesOnTitle() ? 2u : hasMusicToggle() ? 4u : 3u);
  }
}

}  // namespace
}  // namespace glowbox
