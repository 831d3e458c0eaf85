#include "rig.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using State = Game::State;

// Five slots for four levels: slot 2 is handed over to from slot 1, and its tune is the last one's.
void fiveSlots(Profile& profile) {
  profile.flow = Profile::Flow::Overlays;
  profile.maxLevel = 5;
  profile.levels.assign(5, levelOf<ProbeLevel>("Level"));
  profile.levelMusicOwnVolume = {{5, 60}};
  profile.handOverSilences = SoundId{2, "SOUND_CRY"};
}

struct OverlayRig : Rig {
  OverlayRig() : Rig("Furlow", fiveSlots) {}
  State state() const { return game->GameState(); }
};

TEST(OverlayFlow, SideScreensLieOverTheWelcomeWhichStays) {
  OverlayRig rig;
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);
  EXPECT_EQ(rig.volumes(), std::make_pair(60, 100));

  rig.game->createInstruction();
  EXPECT_EQ(rig.scene(), "Welcome Instruction MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Instruction);
  rig.game->removeInstructionScreen();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);

  rig.game->createSetting();
  rig.game->createCreditScreen();
  EXPECT_EQ(rig.scene(), "Welcome Settings Credits MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Credit);
  rig.game->removeCreditScreen();
  EXPECT_EQ(rig.scene(), "Welcome Settings MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Setting);
  rig.game->removeSettingScreen();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);
  EXPECT_EQ(rig.device.audio.started().size(), 1) << "the welcome's tune, once";
}

TEST(OverlayFlow, AHandOverKeepsTheSlotsStateAndNeedsNoCard) {
  OverlayRig rig;
  rig.startLevel(1);
  EXPECT_EQ(rig.state(), State::Game);
  const std::weak_ptr<ProbeLevel> first = rig.level();
  rig.cry();

  rig.record->currentLevel = 2;
  dynamic_cast<OverlayFlow&>(*rig.game).startGame1();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(rig.scene(), "container") << "every sound goes with the level left";
  EXPECT_EQ(rig.state(), State::Game);
  EXPECT_THAT(rig.host->calls, ElementsAre("popup")) << "the first card's, and nothing for the hand-over";
}

TEST(OverlayFlow, AWholeGameReportsEachCardAndTheWin) {
  OverlayRig rig;
  rig.game->createTutorial();
  rig.game->startGame();
  for (int slot : {2, 3, 4}) {
    rig.record->currentLevel = slot;
    rig.game->endLevel(1);
    EXPECT_EQ(rig.state(), State::Play);
    EXPECT_EQ(rig.game->children().front()->className(), "Card");
    rig.game->startGame();
  }
  rig.record->currentLevel = 5;
  rig.game->endLevel(1);
  EXPECT_EQ(rig.scene(), "Win MUSIC_YOUWIN");
  EXPECT_EQ(rig.state(), State::Win);
  EXPECT_THAT(rig.host->calls, ElementsAre("popup", "3", "4", "5", "GameWin"));

  rig.game->createWelcome();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.record->currentLevel, 1);
}

TEST(OverlayFlow, TheLastLevelsTuneHasItsOwnVolumeUnlessMusicIsOff) {
  for (const bool musicOff : {false, true}) {
    OverlayRig rig;
    rig.record->musicOff = musicOff;
    if (musicOff) rig.game->sound().setMusicVolume(0);
    rig.record->currentLevel = 5;
    rig.game->createTutorial();
    const double level4 = rig.device.audio.gainOf("MUSIC_INGAME5").value_or(0);
    rig.game->startLevel();
    EXPECT_EQ(rig.scene(), "container MUSIC_INGAME5") << "a replay starts it again";
    EXPECT_NEAR(*rig.device.audio.gainOf("MUSIC_INGAME5"), level4, 1e-9);
    if (musicOff)
      EXPECT_EQ(level4, 0);
    else
      EXPECT_GT(level4, 0);
  }
}

TEST(OverlayFlow, HomeFromAPausedLevelOrAPanelBringsBackSlotOneAndTheWelcomeTune) {
  OverlayRig rig;
  rig.startLevel(4);
  EXPECT_TRUE(rig.game->pauseGame());
  EXPECT_EQ(rig.state(), State::Pause);
  rig.record->pauseHome = true;
  rig.game->unpauseGame();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);
  EXPECT_EQ(rig.record->currentLevel, 1);

  rig.startLevel(3);
  rig.game->pauseGame();
  rig.game->unpauseGame();
  EXPECT_EQ(rig.state(), State::Game) << "back in the level";
  rig.record->totalScore3 = 7;
  rig.game->createWelcome();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.record->totalScore3, 0);
}

TEST(OverlayFlow, ALostLevelGivesTheLoseScreenWithThePointer) {
  OverlayRig rig;
  rig.startLevel(3);
  rig.stage.setPointerHidden(true);
  rig.cry();
  rig.game->endLevel(0);
  EXPECT_EQ(rig.scene(), "Lose MUSIC_GAMEOVER");
  EXPECT_EQ(rig.state(), State::Lose);
  EXPECT_NE(rig.stage.cursor(), Cursor::Hidden);
  EXPECT_EQ(rig.host->calls.back(), "GameLose");
}

}  // namespace
}  // namespace glowbox
