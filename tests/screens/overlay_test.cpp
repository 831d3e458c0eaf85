#include <set>

#include "visit.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Overlay = EachGame;
FOR_EACH_GAME(Overlay);

TEST_P(Overlay, ThePauseHandFollowsThePointerAndLetsThePressThrough) {
  visit.call(&Game::startLevel);
  visit.tick();
  const size_t listeners = visit.stage().listenerCount();
  for (int round = 0; round < 2; ++round) {
    visit.deactivate();
    visit.deactivate();
    visit.activate();
    const Point button = visit.get("btnPlay").box.centre() + Point{10.f * round, 0};
    visit.move(button);
    visit.tick();
    EXPECT_EQ(visit.clip(std::string("PauseScreen_") + GetParam() + ".bighand").position(), button);
    EXPECT_EQ(visit.stage().cursor() == Cursor::Hidden, is("Whisko") || is("Romparoo"));

    visit.heard();
    EXPECT_EQ(visit.press(button), "btnPlay");
    EXPECT_FALSE(visit.record().Paused);
    EXPECT_THAT(visit.heard(), ElementsAre("SOUND_CLICK"));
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
  const Clip& snores = visit.clip(std::string("PauseScreen_") + GetParam() + ".Snores");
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

TEST_P(Overlay, OnEveryScreenButtonsAreBigAndClearOfEachOther) {
  const std::set<std::string> buttons{"btn_back",       "BtnPlay",     "BtnInstruction", "BtnCredit",
                                      "BtnBack",        "next",        "btnStart",       "soundBn",
                                      "soundBnEffects", "BtnPlayAgain"};
  for (const auto show : {&Game::createWelcome, &Game::createInstruction, &Game::createCreditScreen,
                          &Game::createTutorial, &Game::createYouWin, &Game::createYouLose}) {
    visit.call(show);
    visit.tick(20);
    std::vector<Rect> taken;
    for (const auto& object : visit.tree()) {
      if (!buttons.contains(object.path.substr(object.path.rfind('.') + 1))) continue;
      SCOPED_TRACE(object.path);
      EXPECT_TRUE(object.pressable);
      EXPECT_GE(std::min(object.box.width, object.box.height), 56);
      for (const Rect& other : taken) EXPECT_FALSE(object.box.meets(other));
      taken.push_back(object.box);
    }
    EXPECT_GE(taken.size(), hasMusicToggle() ? 4u : 3u);
  }
}

}  // namespace
}  // namespace glowbox
