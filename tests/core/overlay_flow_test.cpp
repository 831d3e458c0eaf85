/*
 * Checks the flow in which instruction, settings and credits lie over the welcome instead of
 * replacing it, and follows whole games from card to level to win or loss. The profile rules at
 * the top are handed to OverlayRig, which applies them before the game starts; `clinic` is built
 * from the other two. The tests then set the record's currentLevel by hand, call the game's own
 * methods, and compare the scene, the state and the calls the host received.
 */
#include "rig.h"
#include "screens/link_buttons.h"
#include "screens/setting_screen.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using State = Game::State;

// Five slots for four levels: slot 2 is handed over to from slot 1, and its tune is the last one's.
void fiveSlots(Profile& profile) {
  profile.flow = Profile::Flow::Overlays;
  profile.policies.nextLevel = Policies::NextLevel::RaisedByEndLevel;
  profile.maxLevel = 5;
  // Replaces the four levels that Rig has already assigned, as the rules run after that
  // assignment.
  profile.levels.assign(5, levelOf<ProbeLevel>("Level"));
  profile.levelMusicOwnVolume = {{5, 60}};
  profile.handOverSilences = SoundId{2, "SOUND_CRY"};
}

// The show's flow: four levels, an overlay closed arms the welcome anew, and only a replay asks for music.
void show(Profile& profile) {
  profile.flow = Profile::Flow::Overlays;
  profile.policies.nextLevel = Policies::NextLevel::RaisedByEndLevel;
  profile.maxLevel = 4;
  profile.welcomeVolumes = {.music = 80, .effects = 80};
  profile.overlays = {.welcomeStaysArmed = false,
                      .welcomeSetsMusic = false,
                      .everyStartAsksMusic = false,
                      .cardStopsEffects = true,
                      .settingsLeaveWithWelcome = false,
                      .levelTakesItsSounds = true,
                      .resultsArePlay = true};
}

// The clinic's: like the show's, but five levels that raise the number themselves, and a welcome that laughs.
void clinic(Profile& profile) {
  show(profile);
  // The order matters: this raises the maxLevel of 4 from show() to 5 and brings five levels,
  // while the volumes and overlay settings from show() stay. The lines below then change what the
  // two leave behind.
  fiveSlots(profile);
  profile.levelMusicOwnVolume.reset();
  profile.policies.nextLevel = Policies::NextLevel::RaisedByLevel;
  profile.overlays.cardStopsEffects = profile.overlays.winStopsEffects = false;
  profile.overlays.settingsLeaveWithWelcome = true;
  profile.overlays.levelTakesItsSounds = false;
  profile.overlays.welcomeLaugh = SoundId{4, "SOUND_LAUGH"};
}

// The rules go in through the constructor because Rig starts the game in its own. A plain function
// pointer is enough, as no set of rules captures anything; the lambda in the last test converts to
// one for the same reason.
struct OverlayRig : Rig {
  explicit OverlayRig(void (*rules)(Profile&) = fiveSlots) : Rig("Furlow", rules) {}
  State state() const { return game->GameState(); }
};

TEST(OverlayFlow, SideScreensLieOverTheWelcomeWhichStays) {
  OverlayRig rig;
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);
  // The volumes of the module's own welcome, which fiveSlots leaves alone; show() replaces them
  // with 80 and 80.
  EXPECT_EQ(rig.volumes(), std::make_pair(60, 100));

  rig.game->createInstruction();
  EXPECT_EQ(rig.scene(), "Welcome Instruction MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Instruction);
  rig.game->removeInstructionScreen();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);

  // The credits open as a third layer here, so closing them has to give back the state of the
  // settings and not that of the menu.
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
  // Nothing has emptied this list since the rig was built, so a single entry proves that no side
  // screen restarted the tune.
  EXPECT_EQ(rig.device.audio.started().size(), 1) << "the welcome's tune, once";
}

TEST(OverlayFlow, AHandOverKeepsTheSlotsStateAndNeedsNoCard) {
  OverlayRig rig;
  rig.startLevel(1);
  EXPECT_EQ(rig.state(), State::Game);
  // A weak pointer, so that the test does not keep the level alive itself and expired() can tell
  // that the game let it go.
  const std::weak_ptr<ProbeLevel> first = rig.level();
  rig.cry();

  rig.record->currentLevel = 2;
  // startGame1 is reached through OverlayFlow, as the rig only holds a Game. The reference cast
  // throws if the profile had led to another flow.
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
  // Slot 1 does not end through endLevel, so the loop begins at 2. endLevel raises the number
  // before it reports: ending 2, 3 and 4 gives "3", "4" and "5". Ending slot 5 goes past maxLevel,
  // and the host hears "GameWin" in place of a "6".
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
    // The gain under the card, taken before startLevel starts the tune again. The restart has to
    // come out equally loud, so slot 5's own volume must hold for both. A tune that is not
    // sounding counts as 0.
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
  // Decides where unpauseGame leads: with the flag set it goes to the welcome and puts slot 4 back
  // to 1, without it the level goes on.
  rig.record->pauseHome = true;
  rig.game->unpauseGame();
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
  EXPECT_EQ(rig.state(), State::Menu);
  EXPECT_EQ(rig.record->currentLevel, 1);

  rig.startLevel(3);
  // The flag is not touched again, so a return to the level here also shows that it did not
  // outlast the first way home.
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
  // Hidden beforehand, or the check on the cursor below would pass without the lose screen having
  // done anything.
  rig.stage.setPointerHidden(true);
  rig.cry();
  rig.game->endLevel(0);
  EXPECT_EQ(rig.scene(), "Lose MUSIC_GAMEOVER");
  EXPECT_EQ(rig.state(), State::Lose);
  EXPECT_NE(rig.stage.cursor(), Cursor::Hidden);
  EXPECT_EQ(rig.host->calls.back(), "GameLose");
}

TEST(OverlayFlow, TheShowArmsItsWelcomeAnewWhenASideScreenClosesOverIt) {
  OverlayRig rig(show);
  EXPECT_EQ(rig.volumes(), std::make_pair(80, 80));
  for (void (Game::*open)() : {&Game::createInstruction, &Game::createCreditScreen}) {
    (*rig.game.*open)();
    // The welcome and the one screen over it.
    EXPECT_EQ(rig.game->children().size(), 2);
    if (open == &Game::createInstruction)
      rig.game->removeInstructionScreen();
    else
      rig.game->removeCreditScreen();
    EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW");
    EXPECT_EQ(rig.state(), State::Menu);
  }
  // Here the credits lie over the settings and not over the welcome, so closing them must not
  // bring back the menu state.
  rig.game->createSetting();
  rig.game->createCreditScreen();
  rig.game->removeCreditScreen();
  EXPECT_EQ(rig.scene(), "Welcome Settings MUSIC_WELCOME_FURLOW") << "back to the settings beneath";
  EXPECT_EQ(rig.state(), State::Setting);
  EXPECT_EQ(rig.device.audio.started().size(), 1) << "the welcome's tune runs on";
}

TEST(OverlayFlow, TheShowsWholeGameReportsEachCardAndAReplayRestartsTheTune) {
  OverlayRig rig(show);
  rig.game->createTutorial();
  rig.cry();
  // Empties the list of started sounds. The count of 1 further down then covers only what begins
  // after the card, which is the replay's tune.
  rig.device.audio.takeStarted();
  rig.game->startGame();
  EXPECT_EQ(rig.scene(), "container MUSIC_INGAME1 SOUND_CRY") << "the card's tune runs on; effects too";

  // With everyStartAsksMusic off, it is this flag that makes startLevel begin the tune again. The
  // call also ends the cry and clears the flag, so one request gives one restart.
  rig.record->isReplayCalled = true;
  rig.game->startLevel();
  EXPECT_EQ(rig.scene(), "container MUSIC_INGAME1");
  EXPECT_EQ(rig.device.audio.started().size(), 1) << "the tune from its beginning";
  EXPECT_FALSE(rig.record->isReplayCalled);

  // The ends of levels 1, 2 and 3 report "2", "3" and "4" and each bring a card to start from. The
  // end of level 4 passes maxLevel and brings the win, so nothing is started after it.
  for (int level = 1; level <= 4; ++level) {
    rig.game->endLevel(1);
    if (level < 4) rig.game->startGame();
  }
  EXPECT_EQ(rig.scene(), "Win MUSIC_YOUWIN");
  // resultsArePlay makes the win count as Play; under fiveSlots the same screen gives State::Win.
  EXPECT_EQ(rig.state(), State::Play);
  EXPECT_THAT(rig.host->calls, ElementsAre("popup", "2", "3", "4", "GameWin"));
}

TEST(OverlayFlow, TheClinicsLevelsMoveOnByThemselvesToTheWin) {
  OverlayRig rig(clinic);
  // Started by the test under the number that clinic() names as the welcome's laugh. The card has
  // to stop it although cardStopsEffects is off.
  rig.game->sound().playSound({4, "SOUND_LAUGH"});
  rig.game->createTutorial();
  EXPECT_EQ(rig.scene(), "Card MUSIC_INGAME1") << "the welcome's laugh goes with it";
  rig.game->startGame();
  // Raises the number in the level's place, as NextLevel::RaisedByLevel asks. endLevel is not
  // called, which is why the host hears of no level.
  for (int level = 2; level <= 5; ++level) {
    rig.record->currentLevel = level;
    rig.game->createTutorial();
    rig.game->startGame();
  }
  // One past the maxLevel of 5, so startGame gives the win instead of a level.
  rig.record->currentLevel = 6;
  rig.game->startGame();
  EXPECT_EQ(rig.scene(), "Win MUSIC_YOUWIN");
  EXPECT_THAT(rig.host->calls, ElementsAre("popup")) << "no level reports its end";
}

TEST(OverlayFlow, TheSettingsStayArmedUnderTheCreditsAndLeaveByTheirBackButton) {
  OverlayRig rig([](Profile& profile) {
    fiveSlots(profile);
    const Controls controls{
        On::Press, SoundId{8, "SOUND_CLICK"}, {{"BtnRate", opens::moreGames, ExtraButton::Sound::Press}}};
    // A working settings screen in place of the rig's blank one, as this test presses its buttons.
    profile.screens.setting = screenOf<SettingScreen>("Settings", controls);
  });
  rig.game->createSetting();
  rig.device.audio.takeStarted();
  // In the test art the button at x 130 opens the credits, the one at x 230 is BtnRate, and the
  // one at x 30 goes back.
  rig.stage.press({130, 30});
  EXPECT_EQ(rig.state(), State::Credit);
  rig.game->removeCreditScreen();
  rig.stage.press({230, 30});
  EXPECT_EQ(rig.scene(), "Welcome Settings MUSIC_WELCOME_FURLOW SOUND_CLICK")
      << "the store page, and a click";
  rig.stage.press({30, 30});
  EXPECT_EQ(rig.scene(), "Welcome MUSIC_WELCOME_FURLOW SOUND_CLICK");
  EXPECT_EQ(rig.state(), State::Menu);
  // One click for each of the three presses since takeStarted(), which leaves no room for a
  // restart of the welcome's tune.
  EXPECT_EQ(rig.device.audio.started().size(), 3);
}

}  // namespace
}  // namespace glowbox
