#include "every_level.h"
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kMoodTicks = 40;

// The elf game's second level, which tries its game's level base: bubbles and clocks, wrong presses, the
// pause button, Santa, a clock that stands still, and the panel.
class Hall : public LevelTest {
 protected:
  Hall() : LevelTest("Jinglet", 3) {}

  // The level's own children come first, as the panel may hold an elf of its own.
  std::string pose(std::string_view path) const {
    const Clip* level = driver.runningLevel();
    const Clip* own = level ? level->find(path) : nullptr;
    return own ? std::string(own->currentLabel()) : LevelTest::pose(path);
  }
  void pressOn(std::string_view child) { driver.press(driver.runningLevel()->child(child).box().centre()); }

  // Plays on until the sight holds, pressing Santa at each visit while `santaPresses` last.
  void playUntil(const std::function<bool()>& sight, std::string_view what, int santaPresses = 0) {
    for (int turns = 0; !sight(); ++turns) {
      ASSERT_LT(turns, 200) << "never saw " << what;
      if (pose("popUp") == "end" && santaPresses > 0 && inHand().empty()) {
        driver.press("popUp");
        --santaPresses;
        continue;
      }
      if (somethingToDo()) {
        const PlayResult result = driver.play({.steps = 1});
        ASSERT_TRUE(result.end == PlayResult::End::StepsDone || result.end == PlayResult::End::Panel)
            << result.trouble;
      }
      const auto santaWaits = [&] { return santaPresses > 0 && pose("popUp") == "end"; };
      for (int waited = 0; waited < 400 && !sight() && !somethingToDo() && !santaWaits(); ++waited)
        driver.tick();
    }
  }
  bool somethingToDo() {
    return wishes("bubbleH") || wishes("bubbleE") || frame("hand1") != 1 || !inHand().empty();
  }
  bool wishes(const std::string& bubble) { return seen(bubble) && pose(bubble) == "canAct"; }
  bool wish(const std::string& bubble, std::string_view wish) {
    return wishes(bubble) && pose(bubble + ".hint") == wish;
  }
  // Lumi wants something, whatever it is.
  bool lumiWishes() { return wishes("bubbleH"); }
  bool panelRests() { return pose("levelUp") == "end"; }
  void finish(int santaPresses = 0) {
    playUntil([&] { return panelRests(); }, "the panel", santaPresses);
  }
  // Where it is drawn, whether or not it takes the press.
  void pressButton(std::string_view name) { pressOver("levelUp.scoreBox." + std::string(name)); }
};

TEST_F(Hall, SantaPaysForAPressAtEitherVisitAndTheBonusStaysBelowThePoints) {
  struct Case {
    int santaPresses, points, bonus, total;
  };
  for (const Case& c : {Case{0, 900, 800, 1700}, {1, 1000, 900, 1900}, {2, 1100, 900, 2000}}) {
    SCOPED_TRACE(c.santaPresses);
    driver.level("Jinglet", 3);
    const int stars = driver.record().starCount;
    playUntil([&] { return frame("hand1") == 3; }, "the sneeze", c.santaPresses);
    EXPECT_THAT(sounding(), Contains("SOUND_FIRESOUND"));
    finish();

    EXPECT_EQ(driver.get("levelUp.scoreBox.levelScore").text, std::to_string(c.points));
    EXPECT_EQ(driver.get("levelUp.scoreBox.bonusScore").text, std::to_string(c.bonus));
    EXPECT_EQ(driver.record().totalScore2, c.total);
    // The clock stands still, so the star is always the best.
    EXPECT_EQ(driver.get("txtTime").text, "05:00");
    EXPECT_EQ(frame("levelUp.scoreBox.mySmiley"), 1);
    EXPECT_EQ(driver.record().starCount, stars + 1);
    EXPECT_THAT(sounding(), Not(Contains("SOUND_FIRESOUND")));
  }
}

TEST_F(Hall, SantaLeavesAfterFortyTicksOrAtOnceWhenPressedAndTheSneezeCountsTwenty) {
  waitFor("popUp", "end");
  EXPECT_THAT(heard(), Contains("SOUND_SANTAHOHOSOUND"));
  driver.tick(kMoodTicks - 1);
  EXPECT_EQ(pose("popUp"), "end");
  driver.tick();
  EXPECT_EQ(pose("popUp"), "nextAni");
  EXPECT_EQ(points(), 0);

  driver.level("Jinglet", 3);
  waitFor("popUp", "end");
  const int happiness = frame("gameBar");
  driver.press("popUp");
  driver.tick();
  EXPECT_EQ(pose("popUp"), "nextAni");
  EXPECT_EQ(points(), 100);
  EXPECT_EQ(frame("gameBar"), happiness + 8);
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SANTAHOHOSOUND")));
  // Gone, he points the way to the brush.
  driver.tickUntil([&] { return frame("hand1") == 2; }, "the hand at the brush");

  // After the sneeze the same count, started by the embarrassed Lumi, runs 20 ticks and points at the cloth.
  playUntil([&] { return pose("lumi") == "embarrassing"; }, "the sneeze");
  driver.tickUntil([&] { return pose("lumi") != "embarrassing"; }, "Lumi over it");
  driver.tick(19);
  EXPECT_EQ(frame("hand1"), 1);
  driver.tick();
  EXPECT_EQ(frame("hand1"), 3);
}

TEST_F(Hall, EachBubbleOpensAfterItsDelayAndStartsOnlyItsOwnersClock) {
  struct Case {
    const char *bubble, *who, *other;
    std::vector<std::pair<const char*, const char*>> steps;
  };
  const std::vector<Case> cases{
      {"bubbleE",
       "elf",
       "lumi",
       {{"tense", "SOUND_ELFTENSESOUND"},
        {"sobbing", "SOUND_ELFSOBBINGSOUND"},
        {"tense", "SOUND_ELFTENSESOUND"}}},
      {"bubbleH",
       "lumi",
       "elf",
       {{"watch", "SOUND_WATCH"},
        {"tense", "SOUND_TENSED"},
        {"sobbing", "SOUND_SOB"},
        {"tense", "SOUND_TENSED"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bubble);
    driver.level("Jinglet", 3);
    playUntil([&] { return wishes(c.bubble) && pose(c.who) == "normal"; }, c.bubble);
    const std::string other = pose(c.other);
    heard();
    // The first step comes 41 ticks after the bubble rests, which was seen at most a tick late.
    int waited = 0;
    for (; pose(c.who) == "normal" && waited <= kMoodTicks + 1; ++waited) driver.tick();
    EXPECT_GE(waited, kMoodTicks);
    for (const auto& [mood, sound] : c.steps) {
      if (&mood != &std::get<0>(c.steps.front())) {
        driver.tick(kMoodTicks - 1);
        EXPECT_NE(pose(c.who), mood);
        driver.tick();
      }
      EXPECT_EQ(pose(c.who), mood);
      EXPECT_THAT(heard(), Contains(sound));
    }
    EXPECT_EQ(pose(c.other), other);
  }
}

TEST_F(Hall, AWrongPressCostsOnlyOnceAWishHasActed) {
  // Before any wish, the juice only glides home.
  waitFor("popUp", "end");
  heard();
  dropWrongly("juice");
  EXPECT_THAT(heard(), Contains("SOUND_DROP"));
  EXPECT_EQ(frame("gameBar"), 1);
  driver.tick(kGlideTicks);
  EXPECT_TRUE(seen("juice"));
  EXPECT_EQ(inHand(), "");

  // With Lumi's wish up, every wrong press costs two frames, down to the first, and moves her on.
  playUntil([&] { return lumiWishes() && pose("lumi") == "normal"; }, "Lumi's first wish");
  for (const char* mood : {"tense", "sobbing", "sobbing"}) {
    const int before = frame("gameBar");
    heard();
    dropWrongly("hanky");
    EXPECT_EQ(frame("gameBar"), before - 2);
    EXPECT_EQ(pose("lumi"), mood);
    driver.tick(kGlideTicks);
  }
  while (frame("gameBar") > 1) {
    dropWrongly("hanky");
    driver.tick(kGlideTicks);
  }
  dropWrongly("hanky");
  EXPECT_EQ(frame("gameBar"), 1);
  EXPECT_EQ(pose("lumi"), "sobbing");
  // Her clock began again at the last press: a sobbing Lumi turns tense a whole step later.
  driver.tick(kMoodTicks);
  EXPECT_EQ(pose("lumi"), "sobbing");
  driver.tick(1);
  EXPECT_EQ(pose("lumi"), "tense");
}

TEST_F(Hall, TheElfFretsAtAWrongPressWhileHisWishIsUp) {
  playUntil([&] { return wish("bubbleE", "fr_juice") && pose("elf") == "normal"; }, "the elf's juice");
  const std::string lumi = pose("lumi");
  const int happiness = frame("gameBar");
  heard();
  dropWrongly("coffee");
  EXPECT_EQ(pose("elf"), "tense");
  EXPECT_EQ(pose("lumi"), lumi);
  EXPECT_EQ(frame("gameBar"), happiness - 2);
  EXPECT_THAT(heard(), Contains("SOUND_ELFTENSESOUND"));

  // Met, his mood sounds stop.
  driver.tick(kGlideTicks);
  driver.press("juice");
  pressOn("elf");
  driver.tick();
  EXPECT_THAT(sounding(), Not(Contains("SOUND_ELFTENSESOUND")));
}

TEST_F(Hall, ThePauseButtonPausesOnlyWithEmptyHandsAndStopsEveryCount) {
  waitFor("popUp", "end");
  driver.press("btnPause");
  EXPECT_TRUE(driver.record().Paused);
  EXPECT_EQ(frame("btnPause"), 2);
  driver.tick(2 * kMoodTicks);
  EXPECT_EQ(pose("popUp"), "end") << "Santa's count ran on in the pause";
  EXPECT_EQ(driver.clip("bigHand").x(), -500);
  driver.click("btnPlay");
  driver.tick();
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_EQ(frame("btnPause"), 1);

  // With something in hand it is a press like any other, which sends the juice home.
  driver.press("juice");
  driver.tick();
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused);
  driver.tick(kGlideTicks);
  EXPECT_TRUE(seen("juice"));

  // From the end of the wiping it takes no presses.
  finish();
  EXPECT_FALSE(driver.clip("btnPause").presses().self);
}

TEST_F(Hall, AUsedThingComesBackAtTheNextPressAndTheEatenSandwichIsGone) {
  playUntil([&] { return frame("juice") == 2 && !wishes("bubbleE"); }, "the empty glass");
  playUntil([&] { return lumiWishes() || wishes("bubbleE"); }, "the next wish");
  driver.press("juice");
  EXPECT_EQ(inHand(), "Djuice");
  pressOn("elf");
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(seen("juice"));

  playUntil([&] { return pose("lumi") == "clap2"; }, "the sandwich eaten");
  EXPECT_FALSE(seen("sandwich"));
  EXPECT_TRUE(seen("spinach"));
}

// While the tissues are carried, the hand points at Lumi's hands, where they go, and not at the elf; it goes
// when they glide home from him, and comes back when they are taken again.
TEST_F(Hall, TheTissuesInHandPointAtLumisHandsUntilTheyLeaveIt) {
  playUntil([&] { return wish("bubbleH", "fr_hanky"); }, "the tissues' wish");
  for (const bool toLumi : {false, true}) {
    SCOPED_TRACE(toLumi ? "given to Lumi" : "taken to the elf");
    driver.press("hanky");
    EXPECT_EQ(inHand(), "Dhanky");
    EXPECT_EQ(frame("hand1"), 5);
    EXPECT_TRUE(driver.get("hand1").box.meets(driver.get("lumi").box));
    EXPECT_FALSE(driver.get("hand1").box.meets(driver.get("elf").box));
    pressOn(toLumi ? "lumi" : "elf");
    driver.tick(kGlideTicks);
    EXPECT_EQ(inHand(), "");
    EXPECT_EQ(frame("hand1"), 1);
  }
  EXPECT_EQ(pose("lumi"), "goWithHanky");
}

// Over the panel the level's own pause does nothing, but a visit to another application pauses. The interlude
// has no card, so Next shows the fireside's, the third.
TEST_F(Hall, OverThePanelOnlyAVisitElsewherePausesAndNextShowsTheThirdCard) {
  finish();
  driver.press(driver.get("btnPause").box.centre());
  EXPECT_FALSE(driver.record().Paused);
  driver.deactivate();
  driver.activate();
  ASSERT_TRUE(driver.record().Paused);
  driver.click("btnPlay");
  driver.tick();
  ASSERT_TRUE(panelRests());

  pressButton("btnNext");
  driver.tick();
  EXPECT_TRUE(showsScreen(driver, &Screens::tutorial));
  EXPECT_EQ(frame("JGTutorial"), 3);
}

TEST_F(Hall, ThePanelsButtonsWaitForItToRest) {
  playUntil([&] { return inHand() == "Dwiper"; }, "the wiping");
  const Point sneeze = driver.get("sneezePatch").box.centre();
  for (int moves = 0; inHand() == "Dwiper"; ++moves) {
    ASSERT_LT(moves, 200);
    driver.move(sneeze + Point{moves % 2 == 0 ? -8.0f : 8.0f, 0});
    driver.tick();
  }
  driver.tickUntil([&] { return frame("levelUp") > 1; }, "the panel coming");
  ASSERT_LT(frame("levelUp"), 15);
  for (const char* button : {"btnHome", "btnReplay", "btnNext"}) pressButton(button);
  driver.tick();
  EXPECT_TRUE(driver.runningLevel());
  EXPECT_EQ(driver.record().currentLevel, 3);
}

}  // namespace
}  // namespace glowbox
