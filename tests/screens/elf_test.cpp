/*
 * Plays the Jinglet pack through its screens with clicks, pointer moves and ticks, and checks the
 * state, volumes, frames, sounds and pages that result. A test reaches its screen by a click or
 * straight through a Game method, and often sets the record's flags by hand to stand for play that
 * has gone before. Calls to heard(), opened() or log() whose result is dropped clear what earlier
 * steps left, so they must stay just before the step under test.
 */
#include <tuple>

#include "jinglet/record.h"
#include "visit.h"

namespace glowbox {
namespace {

using jinglet::JingletRecord;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using State = Game::State;

struct ElfVisit : Visit {
  ElfVisit() : Visit("Jinglet") {}
  JingletRecord& elf() { return game().record<JingletRecord>(); }
};

TEST(ElfTitle, TheInstructionAndSettingsLieOverTheTitleWhichAnswersOnceTheyClose) {
  ElfVisit visit;
  EXPECT_EQ(visit.game().GameState(), State::Menu);
  EXPECT_EQ(visit.game().children().front()->className(), "JGWelcome");
  EXPECT_EQ(visit.game().sound().musicVolume(), 60);
  EXPECT_EQ(visit.game().sound().soundVolume(), 100);
  visit.click("BtnInstruction");
  EXPECT_EQ(visit.game().GameState(), State::Instruction);
  visit.click("BtnBack");
  EXPECT_EQ(visit.game().GameState(), State::Menu);

  visit.click("BtnSetting");
  visit.click("BtnCredit");
  EXPECT_EQ(visit.game().GameState(), State::Credit);
  // Back closes one layer at a time: the credits give way to the settings, and only the next Back
  // reaches the menu.
  visit.click("BtnBack");
  EXPECT_EQ(visit.game().GameState(), State::Setting);
  EXPECT_TRUE(visit.shows("Setting")) << "the settings still show beneath";
  visit.click("BtnRate");
  EXPECT_EQ(visit.opened().size(), 1u) << "and still answer";
  visit.click("BtnBack");
  EXPECT_EQ(visit.game().GameState(), State::Menu);
  EXPECT_FALSE(visit.shows("Setting"));

  visit.heard();
  visit.click("BtnPlay");
  EXPECT_TRUE(visit.shows("Tutorial")) << "the title was never disarmed";
  EXPECT_THAT(visit.heard(), Contains("SOUND_SELECTION"));
}

// Switching the music on gives 40, or while the fireplace room darkens the volume it has lowered its tune to.
TEST(ElfToggles, MusicComesBackAtFortyOrAtTheFireplacesLoweredVolume) {
  struct Row {
    bool musicFlag, allBlack;
    double volume;
  };
  for (const Row& row : {Row{false, false, 40}, Row{true, false, 68.7}, Row{false, true, 68.7}}) {
    ElfVisit visit;
    visit.elf().musicFlag = row.musicFlag;
    visit.elf().allBlack = row.allBlack;
    // Set in every row, also in the one that expects 40, so a volume taken from here without
    // either flag would show.
    visit.elf().n1 = 68.7;
    visit.click("BtnSetting");
    // The first click has to mute and the second to restore, which relies on a new visit starting
    // with the music on.
    visit.click("soundBn");
    EXPECT_TRUE(visit.record().musicOff);
    EXPECT_EQ(visit.game().sound().musicVolume(), 0);
    visit.heard();
    visit.click("soundBn");
    EXPECT_FALSE(visit.record().musicOff);
    EXPECT_DOUBLE_EQ(visit.game().sound().musicVolume(), row.volume);
    EXPECT_THAT(visit.heard(), IsEmpty()) << "toggling makes no sound";
  }
}

TEST(ElfToggles, ANewSettingsScreenShowsTheFlagsAndLeavesTheVolumes) {
  ElfVisit visit;
  visit.record().musicOff = true;
  // A volume that differs from the title's 60, the toggle's 40 and silence, so the screen cannot
  // write one of those unnoticed, even with the flag saying off.
  visit.game().sound().setMusicVolume(55);
  visit.click("BtnSetting");
  EXPECT_EQ(visit.get("soundBn").frame, 2);
  EXPECT_EQ(visit.get("soundBnEffects").frame, 1);
  EXPECT_EQ(visit.game().sound().musicVolume(), 55);
}

TEST(ElfPause, ItShowsTheFlagsEachTimeAndHomeLeavesTheLevelForTheTitle) {
  ElfVisit visit;
  visit.call(&Game::startLevel);
  visit.tick();
  // The pause has to bring back a pointer that was hidden during the level.
  visit.stage().setPointerHidden(true);
  visit.deactivate();
  visit.activate();
  EXPECT_EQ(visit.game().GameState(), State::Pause);
  EXPECT_NE(visit.stage().cursor(), Cursor::Hidden);
  EXPECT_EQ(visit.get("soundBn").frame, 1);
  visit.click("soundBn");
  EXPECT_TRUE(visit.record().musicOff);
  EXPECT_EQ(visit.get("soundBn").frame, 2);

  visit.click("btnPlay");
  EXPECT_EQ(visit.game().sound().musicVolume(), 0) << "music was switched off in the pause";
  EXPECT_EQ(visit.game().sound().soundVolume(), 80);
  // Changed while no pause screen is up. The button last stood on frame 2, so a pause that kept
  // its old frame would fail below.
  visit.record().musicOff = false;
  visit.deactivate();
  visit.activate();
  EXPECT_EQ(visit.get("soundBn").frame, 1) << "the flag as it is now";
  // The music is switched on again by now, so the silence after this resume can come only from the
  // fireplace's flag.
  visit.elf().musicFlag = true;
  visit.click("btnPlay");
  EXPECT_EQ(visit.game().sound().musicVolume(), 0) << "the fireplace holds its tune down";
  visit.elf().musicFlag = false;
  // The home button is on the pause screen, so the level is paused once more before leaving it.
  visit.deactivate();
  visit.activate();

  visit.elf().totalScore3 = 500;
  visit.elf().step1_1Finished = true;
  visit.heard();
  visit.click("btnHome");
  EXPECT_TRUE(visit.shows("Welcome"));
  EXPECT_EQ(visit.game().level(), nullptr);
  EXPECT_EQ(visit.elf().totalScore3, 0);
  EXPECT_FALSE(visit.elf().step1_1Finished);
  EXPECT_THAT(visit.heard(), Contains("SOUND_SELECTION"));
}

// Each link on the pause screen opens its page itself, once it rests on its second frame.
TEST(ElfPause, ItsLinksOpenTheirPagesFromTheirSecondFrame) {
  ElfVisit visit;
  visit.call(&Game::startLevel);
  visit.deactivate();
  visit.activate();
  visit.opened();
  visit.click("playNest");
  visit.click("button_FB");
  EXPECT_THAT(visit.opened(), IsEmpty());
  // One tick takes the links from their first frame, where the clicks above did nothing, to the
  // second, where they answer.
  visit.tick();
  visit.click("playNest");
  visit.click("button_FB");
  EXPECT_THAT(visit.opened(), ElementsAre(testSettings().links.brandPortal))
      << "the main site; the pack's portal has no social page to open";
  EXPECT_TRUE(visit.record().Paused) << "the pause stays";
}

// A card's single hover button keeps its hum when the pointer leaves it; the result screens' several do not.
TEST(ElfHover, TheCardKeepsItsHumAndTheResultScreensStopIt) {
  for (const auto& [show, button, kept] : {std::tuple{&Game::createTutorial, "btnStart", true},
                                           {&Game::createYouWin, "BtnPlayAgain", false},
                                           {&Game::createYouLose, "BtnPlayAgain", false}}) {
    SCOPED_TRACE(button);
    ElfVisit visit;
    visit.call(show);
    // The pointer starts off the button, so the next move enters it. The small move after that
    // stays inside and must not start the hum again.
    const Point aside{20, 300};
    visit.move(aside);
    visit.heard();
    visit.move(button);
    EXPECT_THAT(visit.heard(), Contains("SOUND_MOUSEOVER"));
    visit.move(visit.pointOn(button) + Point{4, 4});
    EXPECT_THAT(visit.heard(), Not(Contains("SOUND_MOUSEOVER")));
    visit.move(aside);
    EXPECT_EQ(visit.sounding("SOUND_MOUSEOVER"), kept);
  }
}

TEST(ElfWin, TheStarsStopByTheRatingOneSoundEach) {
  struct Row {
    int star, stopFrame;
    std::vector<std::string> sounds;
  };
  // Each star takes six frames and adds one sound: a rating of 2 stops at 12 with two sounds. The
  // 40 ticks below outlast the longest run of 18.
  const Row rows[] = {{1, 6, {"SOUND_STAR1SOUND"}},
                      {2, 12, {"SOUND_STAR1SOUND", "SOUND_STAR2SOUND"}},
                      {3, 18, {"SOUND_STAR1SOUND", "SOUND_STAR2SOUND", "SOUND_STAR3SOUND"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.star);
    ElfVisit visit;
    visit.elf().star = row.star;
    visit.call(&Game::createYouWin);
    EXPECT_TRUE(visit.elf().starFlag) << "from the reveal's first frame";
    visit.heard();
    visit.tick(40);
    EXPECT_EQ(visit.get("starAnim").frame, row.stopFrame);
    std::vector<std::string> heard = visit.heard();
    std::erase_if(heard, [](const std::string& id) { return !id.starts_with("SOUND_STAR"); });
    EXPECT_EQ(heard, row.sounds);
  }
}

TEST(ElfWin, PlayAgainWaitsForTheStarsAndLeavesTheFlagClear) {
  ElfVisit visit;
  visit.record().musicOff = false;
  visit.call(&Game::createYouWin);
  EXPECT_EQ(visit.game().sound().musicVolume(), 40);
  EXPECT_EQ(visit.record().currentLevel, 1);
  // The flag is up from the reveal's first frame, so it is lowered by hand to try a press that
  // comes too early. Such a press neither leaves the screen nor makes a sound.
  visit.elf().starFlag = false;
  visit.heard();
  visit.click("BtnPlayAgain");
  EXPECT_TRUE(visit.shows("YouWin"));
  EXPECT_THAT(visit.heard(), IsEmpty());

  visit.elf().starFlag = true;
  visit.click("BtnPlayAgain");
  EXPECT_TRUE(visit.shows("Welcome"));
  EXPECT_FALSE(visit.elf().starFlag);
  EXPECT_THAT(visit.heard(), Contains("SOUND_SELECTION"));
}

// Lumi dances from the end of the elf's fourth short nod, before the screen hands back on its 80th tick.
TEST(ElfWin, TheElfNodsAndSetsLumiDancingAtTheEndOfTheFourthNod) {
  ElfVisit visit;
  visit.call(&Game::createYouWin);
  // The elf stands on frame 1 for 19 ticks and moves on the 20th.
  visit.tick(19);
  EXPECT_EQ(visit.get("elf").frame, 1);
  visit.tick();
  EXPECT_EQ(visit.get("elf").frame, 2);
  int danced = 0;
  // The 20 ticks already gone and at most 57 here make 77, so the search ends before the 80th. A
  // dance that never starts leaves 0, which fails the check.
  for (int tick = 1; tick < 58 && !danced; ++tick) {
    visit.tick();
    if (visit.get("lumi").label == "dance") danced = tick;
  }
  EXPECT_EQ(danced, 4 * 10) << "frames 1 to 11, the return to 1 in the tick of 11";
}

// A level adds its panel high above the view; it slides down, and at rest starts the stars, which stop after
// 4 - star of them, and the elf's dance. Each moves the score box on as it ends.
TEST(ElfPanel, SlidesIntoViewAndRevealsFourLessTheRatingInStars) {
  struct Row {
    int star, revealStops, boxAfterReveal;
  };
  // The reveal stops at 1 + 7 * (4 - star), so a rating of 2 gives 15. With a rating of 1 the box
  // is still on frame 2 after the reveal and the dance takes it to 3; with 2 or 3 it goes to 3 and
  // then 4.
  for (const Row& row : {Row{1, 22, 2}, Row{2, 15, 3}, Row{3, 8, 3}}) {
    SCOPED_TRACE(row.star);
    ElfVisit visit;
    visit.call(&Game::startLevel);
    Game& game = visit.game();
    const auto panel = screenOf<Screen>("LevelUp").construct(visit.stage(), game.art(), game);
    game.children().front()->addChild(panel);
    panel->setPosition({416.35f, -265.6f});
    visit.elf().star = row.star;
    // Lowered first, so that finding it up after the reveal shows that the reveal raised it.
    visit.elf().clickLevelup = false;
    visit.stage().setPointerHidden(true);
    visit.tick();
    EXPECT_FALSE(panel->presses().self);

    panel->gotoAndPlay(2);
    visit.tick(13);
    ASSERT_EQ(panel->currentLabel(), "end");
    EXPECT_TRUE(panel->presses().self);
    EXPECT_NE(visit.stage().cursor(), Cursor::Hidden);
    const Clip& box = panel->child("scoreBox");
    const Rect rest = box.box();
    // The far corner is tested one unit inside, since right() and bottom() are the edges where the
    // box ends.
    EXPECT_TRUE(kStageRect.contains({rest.x, rest.y}) &&
                kStageRect.contains({rest.right() - 1, rest.bottom() - 1}))
        << "at rest in view: " << rest.x << "," << rest.y << " " << rest.width << "x" << rest.height;
    EXPECT_EQ(box.currentFrame(), 2);

    visit.tick(row.revealStops);
    EXPECT_EQ(box.child("stars").currentFrame(), row.revealStops);
    EXPECT_TRUE(visit.elf().clickLevelup);
    EXPECT_EQ(box.currentFrame(), row.boxAfterReveal);
    visit.tick(77);
    EXPECT_EQ(box.child("elf").currentFrame(), 77);
    EXPECT_EQ(box.currentFrame(), row.boxAfterReveal + 1) << "the elf's dance has ended";
  }
}

TEST(ElfFlow, HomeResetsTheHandOverAndTheFireplaceFlagsButNotItsVolume) {
  ElfVisit visit;
  JingletRecord& elf = visit.elf();
  elf.currentLevel = 4;
  visit.call(&Game::startLevel);
  // Each value differs from what the reset gives, such as 100 against 240 for the time, so a field
  // left alone would show. The volume in n1 is the exception and must still be 50 afterwards.
  elf.step1Time = 100;
  elf.step1Score = 300;
  elf.step1Happiness = 40;
  elf.step1_1Finished = elf.musicFlag = elf.allBlack = elf.clickLevelup = true;
  elf.n1 = 50;
  visit.heard();
  visit.call(&Game::createWelcome);
  EXPECT_EQ(visit.game().GameState(), State::Menu);
  EXPECT_EQ(visit.game().children().front()->className(), "JGWelcome");
  EXPECT_EQ(elf.currentLevel, 1);
  EXPECT_EQ(std::tuple(elf.step1Time, elf.step1Score, elf.step1Happiness), std::tuple(240, 0, 0));
  EXPECT_FALSE(elf.step1_1Finished || elf.musicFlag || elf.allBlack || elf.clickLevelup);
  EXPECT_EQ(elf.n1, 50);
  EXPECT_THAT(visit.heard(), Contains("MUSIC_WELCOME"));
  EXPECT_EQ(visit.game().sound().musicVolume(), 60);
}

// The card after the first level is the third slot's, and a replay of a slot starts its tune again,
// unreported.
TEST(ElfFlow, TheInterludeIsSkippedByTheCardsAndAReplayReportsNothing) {
  ElfVisit visit;
  visit.call(&Game::createTutorial);
  visit.call(&Game::startGame);
  // The record stands at 2 when the level ends, yet the card is for 3. Its picture is frame 2, so
  // card frames do not match level numbers.
  visit.record().currentLevel = 2;
  visit.log();
  visit.stage().run([&] { visit.game().endLevel(1); });
  EXPECT_EQ(visit.record().currentLevel, 3);
  EXPECT_EQ(visit.get("JGTutorial").frame, 2);
  EXPECT_EQ(visit.log().views.size(), 1u);

  visit.record().currentLevel = 4;
  visit.call(&Game::startLevel);
  // Drops the sounds of the first start, so the tune heard next belongs to the replay. The log is
  // not cleared here, so the check on it covers both starts.
  visit.heard();
  visit.call(&Game::startLevel);
  EXPECT_THAT(visit.heard(), Contains("MUSIC_INGAME3")) << "from its beginning";
  EXPECT_THAT(visit.log().views, IsEmpty());
  EXPECT_EQ(visit.game().GameState(), State::Game);
}

TEST(ElfLose, TheMusicIsSoftAndPlayAgainAnswersAtOnce) {
  ElfVisit visit;
  visit.call(&Game::createYouLose);
  EXPECT_EQ(visit.game().sound().musicVolume(), 40);
  // Pressed without a tick or a flag set first, unlike on the win screen, where the press waits
  // for the stars.
  visit.click("BtnPlayAgain");
  EXPECT_TRUE(visit.shows("Welcome"));
}

}  // namespace
}  // namespace glowbox
