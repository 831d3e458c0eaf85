/*
 * Follows complete visits from the menu into a game and back, and checks what is left behind:
 * sounds, views, listeners, the pointer and the game object itself. The Driver acts as the player,
 * while stage().run() lets a test call a game's own methods to reach a screen directly. The helper
 * sounding() reduces the recorded audio to the music and the click, so that the expected gains
 * stay short.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "driver/driver.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The music and the click, each with its gain in hundredths.
std::map<std::string, long> sounding(Driver& driver) {
  // A map makes the comparison independent of the order in which sounds started, and rounding
  // turns a gain of 0.48 into 48, free of floating-point error.
  std::map<std::string, long> gains;
  for (const Playback& playback : driver.recordings().audio.sounding()) {
    if (!playback.id.starts_with("MUSIC") && playback.id != "SOUND_CLICK") continue;
    gains[playback.id] = std::lround(playback.gain * 100);
  }
  return gains;
}

TEST(Visit, FromTheMenuIntoALevelThroughAPauseAndBack) {
  using Gains = std::map<std::string, long>;
  Driver driver;
  driver.game("Bublin");
  EXPECT_EQ(sounding(driver), (Gains{{"MUSIC_WELCOME", 80}}));

  driver.click("BtnPlay");
  EXPECT_EQ(sounding(driver), (Gains{{"MUSIC_INGAME1", 48}, {"SOUND_CLICK", 140}}));
  driver.click("btnStart");
  EXPECT_EQ(sounding(driver), (Gains{{"MUSIC_INGAME1", 42}, {"SOUND_CLICK", 140}}));

  driver.tick();
  driver.click("btnPause");
  EXPECT_TRUE(driver.record().Paused);
  // Leaving and returning to the program during a pause must not resume the game.
  driver.deactivate();
  driver.activate();
  EXPECT_TRUE(driver.recordings().application.keptAwake);
  // Both are still listed, at gain 0: the pause mutes them and does not stop them.
  EXPECT_EQ(sounding(driver), (Gains{{"MUSIC_INGAME1", 0}, {"SOUND_CLICK", 0}}));
  driver.click("btnPlay");
  // The music returns at 48, not at the 42 it had before the pause.
  EXPECT_EQ(sounding(driver), (Gains{{"MUSIC_INGAME1", 48}, {"SOUND_CLICK", 160}}));

  driver.click("btn_back");
  EXPECT_TRUE(driver.findPoint("Bublin"));
  EXPECT_TRUE(driver.findPoint("btn_back"));
  const Driver::Log log = driver.log();
  // The log covers the whole visit, so neither the pause nor the way back counted a view of its
  // own.
  EXPECT_THAT(log.views, ElementsAre("Glowbox", "Glowbox1"));
  EXPECT_THAT(log.questions, IsEmpty());
  EXPECT_THAT(log.complaints, IsEmpty());
}

TEST(Visit, AResultScreenHandsBackToAMenuThatShowsAgainEvenIfTheGameHidIt) {
  Driver driver;
  driver.menu();
  // The reference is used again while the game runs, so the menu's clip has to survive the opening
  // of a game.
  Clip& menu = driver.clip("btn_Games");
  driver.game("Whisko");
  menu.hide();
  driver.clip("btn_back").hide();
  // An outcome of 0 is a loss, as the ZooboxGameLose view below shows; the 80 ticks then carry the
  // result screen to its end.
  driver.stage().run([&] { driver.runningGame()->endLevel(0); });
  driver.tick(80);
  EXPECT_FALSE(driver.runningGame());
  EXPECT_TRUE(driver.findPoint("Whisko"));
  EXPECT_TRUE(driver.findPoint("btn_back"));
  const Driver::Log log = driver.log();
  EXPECT_THAT(log.views, ElementsAre("Glowbox", "ZooboxGameLose"));
  EXPECT_THAT(log.sounding, IsEmpty());
}

TEST(Visit, LeavingFromAnyScreenLeavesSilenceAPointerAndNoListener) {
  // Each step takes a freshly opened game to one screen. The welcome screen needs none, since a
  // game opens there, and a pause needs a started level first.
  const std::pair<const char*, std::function<void(Game&)>> screens[] = {
      {"welcome", [](Game&) {}},
      {"instruction", &Game::createInstruction},
      {"credits", &Game::createCreditScreen},
      {"card", &Game::createTutorial},
      {"level", &Game::startGame},
      {"pause", [](Game& game) { game.startGame(), game.pauseGame(); }},
      {"win", &Game::createYouWin},
      {"lose", &Game::createYouLose},
  };
  Driver driver({.setUpDevice = [](Recordings& device) { device.application.reported.processor = "ARM"; }});
  driver.menu();
  // Counted at the menu before any game opens. All sixteen visits share this driver, so a listener
  // left behind fails the visit that left it.
  const size_t listeners = driver.stage().listenerCount();
  for (const std::string module : {"Bublin", "Whisko"}) {
    for (const auto& screen : screens) {
      SCOPED_TRACE(module + " " + screen.first);
      driver.game(module);
      driver.activate();
      Game& game = *driver.runningGame();
      driver.stage().run([&] { screen.second(game); });
      driver.tick(30);
      EXPECT_TRUE(driver.findPoint("btn_back"));
      game.sound().playSound({2, "SOUND_CRY"});
      // Makes sure the sound is really on, or the silence checked after leaving would prove
      // nothing.
      ASSERT_TRUE(driver.recordings().audio.gainOf("SOUND_CRY"));
      // Turns false once the game's clip is destroyed. The plain reference game dangles by then
      // and must not be used after the back key.
      const ClipRef document = game;

      driver.back();
      EXPECT_EQ(driver.shell().GameState(), SWCClass::State::Menu);
      EXPECT_FALSE(driver.get("exitpopup").found);
      EXPECT_NE(driver.stage().cursor(), Cursor::Hidden);
      EXPECT_EQ(driver.stage().listenerCount(), listeners);
      EXPECT_FALSE(document);
      const Driver::Log log = driver.log();
      EXPECT_THAT(log.sounding, IsEmpty());
      EXPECT_THAT(log.complaints, IsEmpty());
    }
  }
  EXPECT_FALSE(driver.recordings().application.hasQuit);
}

}  // namespace
}  // namespace glowbox
