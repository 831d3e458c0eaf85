/*
 * Checks the flow in which a new screen takes the place of the one before it, along with the music
 * that runs on or changes between them. Bublin and Whisko show two ways of moving on: in Bublin
 * the number is raised without endLevel and the host hears only the popup, while in Whisko
 * endLevel raises it and reports. Where a level would raise the number itself, the tests write
 * currentLevel by hand.
 */
#include "rig.h"

namespace glowbox {
namespace {

using testing::ElementsAre;

TEST(SwapFlow, SideScreensReplaceTheWelcomeWithoutRestartingItsMusic) {
  Rig rig("Bublin");
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME");
  rig.game->createInstruction();
  EXPECT_EQ(rig.scene(), "Instruction MUSIC_WELCOME");
  EXPECT_EQ(rig.game->GameState(), Game::State::Play);
  rig.game->createWelcome();
  rig.game->createCreditScreen();
  EXPECT_EQ(rig.scene(), "Credits MUSIC_WELCOME");

  rig.cry();
  // Set to something other than 0, or the zero sum below would prove nothing.
  rig.record->totalScore3 = rig.record->starCount = 5;
  rig.game->createWelcome();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME");
  EXPECT_EQ(rig.game->GameState(), Game::State::Menu);
  EXPECT_EQ(rig.record->sumOfTotals() + rig.record->starCount, 0);
  EXPECT_EQ(rig.device.audio.started().size(), 2) << "the music once, and the cry";
}

TEST(SwapFlow, ACardsMusicRunsOnIntoItsLevelAtTheGamesOwnVolume) {
  // The module, whether its music is off, and the gain expected in the level: 0.42 for Bublin,
  // full for Whisko, and 0 for Bublin with its music off.
  const std::tuple<const char*, bool, double> cases[] = {
      {"Bublin", false, 0.7 * 0.6}, {"Whisko", false, 1}, {"Bublin", true, 0}};
  for (const auto& [module, musicOff, gain] : cases) {
    Rig rig(module);
    rig.record->musicOff = musicOff;
    rig.game->createTutorial();
    // Forgets the card's own start, so an empty list after startGame() proves that the tune ran
    // on.
    rig.device.audio.takeStarted();
    rig.game->startGame();
    EXPECT_EQ(rig.scene(), "container MUSIC_INGAME1");
    EXPECT_TRUE(rig.device.audio.started().empty());
    EXPECT_NEAR(*rig.device.audio.gainOf("MUSIC_INGAME1"), gain, 1e-9) << module;
  }
}

TEST(SwapFlow, FishBowlLevelsRaiseTheNumberThemselvesAndReportNothing) {
  Rig rig("Bublin");
  rig.record->totalScore1 = 9;
  rig.startLevel(1);
  EXPECT_EQ(rig.record->totalScore1, 0);

  // Set again now that level 1 has cleared it. It is still 9 at the win, so neither the later
  // cards nor level 4 reset the score.
  rig.record->totalScore1 = 9;
  rig.cry();
  rig.record->currentLevel = 2;
  rig.game->createTutorial();
  EXPECT_EQ(rig.scene(), "Card SOUND_CRY MUSIC_INGAME2") << "a card stops no effect";

  rig.startLevel(4);
  EXPECT_EQ(rig.scene(), "container SOUND_CRY MUSIC_INGAME4");
  // One past the fourth level, so startGame() gives the win.
  rig.record->currentLevel = 5;
  rig.game->startGame();
  EXPECT_EQ(rig.scene(), "Win MUSIC_YOUWIN");
  EXPECT_EQ(rig.record->totalScore1, 9);
  EXPECT_THAT(rig.host->calls, ElementsAre("popup"));
}

TEST(SwapFlow, KittenLevelOneRunsStraightIntoTwoAndTheRestEndThroughEndLevel) {
  Rig rig("Whisko");
  rig.startLevel(1);
  rig.cry();
  // Level 1 moves on without a card or endLevel, so the first number the host hears is "3", from
  // the end of level 2. The end of 3 gives "4", and that of 4 gives "GameWin".
  rig.record->currentLevel = 2;
  rig.game->startLevel();
  EXPECT_EQ(rig.scene(), "container MUSIC_INGAME2");

  rig.record->isLevelUp = true;
  rig.game->endLevel(1);
  EXPECT_EQ(rig.scene(), "Card MUSIC_INGAME3");
  rig.game->startGame();
  EXPECT_FALSE(rig.record->isLevelUp) << "or this level could not be paused";

  rig.game->endLevel(1);
  rig.game->startGame();
  rig.game->endLevel(1);
  EXPECT_EQ(rig.scene(), "Win MUSIC_YOUWIN");
  EXPECT_THAT(rig.host->calls, ElementsAre("popup", "3", "4", "GameWin"));
}

TEST(SwapFlow, ALostLevelLeavesOnlyTheLoseScreenAndItsMusic) {
  Rig rig("Whisko");
  rig.startLevel(3);
  rig.cry();
  rig.game->endLevel(0);
  EXPECT_EQ(rig.scene(), "Lose MUSIC_GAMEOVER");
  // The card of level 3 raises no popup, unlike that of level 1, so the loss is the only call.
  EXPECT_THAT(rig.host->calls, ElementsAre("GameLose"));
  rig.game->createWelcome();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME");
}

TEST(SwapFlow, ACardPreparesTheLevelThatHasNoCardOfItsOwn) {
  for (const std::string module : {"Bublin", "Whisko"}) {
    Rig rig(module);
    rig.profile.levels[1] = levelOf<ProbeLevel>("PaintedLevel");
    rig.game->createTutorial();
    // True when something is prepared for Whisko alone. Its first card has to ready level 2 as
    // well, which follows level 1 without a card; in Bublin level 2 waits for its own.
    EXPECT_EQ(rig.device.background.prepared.empty(), module != "Whisko") << module;
    rig.record->currentLevel = 2;
    rig.game->createTutorial();
    EXPECT_FALSE(rig.device.background.prepared.empty()) << module;
  }
}

}  // namespace
}  // namespace glowbox
