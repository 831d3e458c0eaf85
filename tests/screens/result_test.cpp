/*
 * Drives the win and lose screens: the rating and its face, the final sum, the hand-back to the
 * menu after a count of ticks, and the button that plays again. The `TEST_P` cases run once for
 * each module in `FOR_EACH_GAME`, with a new `visit` each time, while the `TEST` cases open the
 * games they name. Where a screen depends on the score, the record is filled before `visit.call`
 * runs the ending inside a stage event.
 */
#include "visit.h"
#include "whisko/record.h"

namespace glowbox {
namespace {

using testing::ElementsAre;

using Result = EachGame;
FOR_EACH_GAME(Result);

TEST(Win, TheFaceFollowsEachGamesSenseOfTheStars) {
  struct Row {
    int starCount;
    double star;
    int face;
  };
  // Bublin's ratings are a quarter of the count but at least 1: 5 gives 1.25, fraction kept, and a
  // better rating never has a higher face frame. Whisko's are a third rounded up, so 4 gives 2 and
  // 7 gives 3, and the frame equals the rating.
  const std::pair<const char*, std::vector<Row>> games[] = {
      {"Bublin", {{0, 1, 3}, {4, 1, 3}, {5, 1.25, 2}, {7, 1.75, 2}, {8, 2, 1}, {12, 3, 1}}},
      {"Whisko", {{3, 1, 1}, {4, 2, 2}, {6, 2, 2}, {7, 3, 3}, {9, 3, 3}}},
  };
  for (const auto& [module, rows] : games) {
    Visit visit(module);
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << module << " with " << row.starCount);
      visit.record().starCount = row.starCount;
      visit.call(&Game::createYouWin);
      EXPECT_EQ(visit.record().star, row.star);
      EXPECT_EQ(visit.get("mySmiley").frame, row.face);
    }
  }
}

TEST_P(Result, BothEndingsShowTheSumAndGoBackToLevelOne) {
  for (const auto ending : {&Game::createYouWin, &Game::createYouLose}) {
    Record& record = visit.record();
    record.totalScore1 = 1000;
    record.totalScore2 = 200;
    record.totalScore3 = 30;
    // The fraction shows that the sum is cut, not rounded: 1000 + 200 + 30 + 4.9 is 1234.9 and
    // reads 1234.
    record.totalScore4 = 4.9;
    record.currentLevel = 4;
    visit.stage().setPointerHidden(true);
    visit.call(ending);
    // The kitten's second total already holds its first.
    EXPECT_EQ(visit.get("finalScore").text, GetParam() == std::string("Whisko") ? "234" : "1234");
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_NE(visit.stage().cursor(), Cursor::Hidden);
  }
  // The elf's, the show's and the clinic's stars come one by one instead.
  if (!is("Jinglet") && !is("MainClass_Splasha") && !is("Vetmend")) {
    EXPECT_EQ(visit.get("mySmiley").frame, 4);
  }
}

// But for the elf's lose screen, which waits for its button. The show's hands back on its sixtieth.
TEST_P(Result, HandsBackToTheMenuOnTheEightiethTickHoweverOftenItIsArmed) {
  for (const auto& [ending, role] :
       {std::pair{&Game::createYouWin, "YouWin"}, {&Game::createYouLose, "YouLose"}}) {
    // The win pass ends on the menu, so the lose pass needs the game started again. The name is
    // qualified because `Visit::game()` hides the driver's.
    visit.Driver::game(GetParam());
    visit.call(ending);
    visit.tick(10);
    // Arming the screen again after 10 ticks must not restart its count: 10 + 69 makes 79 of 80,
    // or 10 + 49 makes 59 of 60, and the next tick hands back.
    dynamic_cast<Screen&>(visit.clip(visit.screen(role))).init();
    visit.tick(handBackTicks() - 11);
    EXPECT_NE(visit.runningGame(), nullptr);
    visit.tick();
    if (is("Jinglet") && ending == &Game::createYouLose) {
      visit.tick(1000);
      EXPECT_TRUE(visit.shows(role));
      continue;
    }
    EXPECT_EQ(visit.runningGame(), nullptr);
    EXPECT_THAT(visit.log().sounding, testing::IsEmpty());
  }
}

TEST_P(Result, PlayAgainAtTheLastMomentCancelsTheHandBack) {
  visit.call(&Game::createYouWin);
  visit.tick(handBackTicks() - 1);
  pressButton("BtnPlayAgain");
  // The show's win screen clicks where its others select.
  EXPECT_TRUE(visit.sounding(is("MainClass_Splasha") ? "SOUND_CLICK" : pressSound()));
  // Far more than the one tick that was left, so a count still running would have taken the title
  // away.
  visit.tick(100);
  EXPECT_TRUE(visit.shows("Welcome"));
}

TEST_P(Result, OnlyTheFishBowlBunnyElfAndShowLoseScreensWaitForTheRelease) {
  visit.call(&Game::createYouLose);
  // Taken before the press, because a game that answers the press has already replaced the lose
  // screen when the release comes.
  const Point button = visit.pointOn("BtnPlayAgain");
  visit.press(button);
  EXPECT_EQ(visit.shows("YouLose"), is("Bublin") || is("Furlow") || clicks());
  visit.release(button);
  EXPECT_TRUE(visit.shows("Welcome"));
}

// For the grown-ups: in the corner, clear of the button that plays again, and each opens its
// own page once, with the screen left as it was.
TEST(ParrotResults, TheLinksStandInTheCornerAndEachOpensItsPage) {
  Visit visit("Lorikin");
  visit.game().setPortal("LML");
  const LinkSettings& links = testSettings().links;
  const std::string social = links.socialNetwork + "/" + links.brandSocialPage;
  const struct {
    void (Game::*ending)();
    const char* role;
    std::vector<std::pair<const char*, std::string>> links;
  } rows[]{{&Game::createYouWin, "YouWin", {{"button_FB", social}}},
           {&Game::createYouLose, "YouLose", {{"BtnMoreGame", links.brandPortal}, {"button_FB", social}}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.role);
    visit.call(row.ending);
    visit.opened();
    const Rect again = visit.get("BtnPlayAgain").box;
    for (const auto& [link, page] : row.links) {
      SCOPED_TRACE(link);
      const Rect box = visit.get(link).box;
      EXPECT_TRUE(visit.get(link).visible);
      EXPECT_GT(box.x, 700);
      EXPECT_GT(box.y, 420);
      EXPECT_FALSE(box.meets(again));
      visit.click(link);
      EXPECT_THAT(visit.opened(), ElementsAre(page));
      EXPECT_TRUE(visit.shows(row.role));
    }
  }
}

TEST(Win, TheKittenWearsWhatWasChosen) {
  Visit visit("Whisko");
  auto& record = visit.game().record<whisko::WhiskoRecord>();
  // Neck and pin differ in two of the rows, so a mix-up of the two would show; 0 still expects
  // frame 1.
  for (const auto& [neck, pin] : {std::pair{0, 0}, {3, 4}, {2, 3}}) {
    record.neckFrame = neck;
    record.pinFrame = pin;
    visit.call(&Game::createYouWin);
    visit.tick(40);
    EXPECT_EQ(visit.get("cat.innerNeck").frame, std::max(neck, 1));
    EXPECT_EQ(visit.get("cat.innerPin").frame, std::max(pin, 1));
  }
}

}  // namespace
}  // namespace glowbox
