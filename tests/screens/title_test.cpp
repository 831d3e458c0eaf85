/*
 * Walks the screens around each game's title, from the instruction, credits and settings to the
 * level card, and checks where each button leads, what it sounds like, which pages the links open
 * and how the animations keep to their ticks. The `TEST_P` cases use the fixture's `visit` for
 * each game in turn, and the `TEST` cases open the one game whose behaviour they describe. Sounds
 * and pages come from one log that starts afresh at each reading, so some calls of `visit.heard()`
 * are there only to clear it, and reading one kind also discards the other.
 */
#include <fstream>
#include <regex>

#include "visit.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Title = EachGame;
// Only `TEST_P(Title, ...)` gets the fixture and its `visit`. A plain `TEST(Title, ...)` shares
// the name alone and has to open its own `Visit`.
FOR_EACH_GAME(Title);

// The credits of the elf, the show and the clinic open from their settings, which lie over the title as the
// instruction does; the clinic's open from the title too. The show's settings click, going and coming, where
// its other buttons select. The parrot's title waits for the release, its other screens do not.
TEST_P(Title, EachPressLeadsOneScreenOnAndItsClickOutlastsTheChange) {
  // One step of a tour: the button, the screen it must lead to, and whether it plays SOUND_CLICK
  // whatever the game's usual press sound is. A step written with two values keeps the usual
  // sound.
  struct Stop {
    const char *button, *screen;
    bool clicks = false;
  };
  using Tour = std::vector<Stop>;
  const bool show = is("MainClass_Splasha");
  Tour tour =
      clicks()
          ? Tour{{"BtnInstruction", "Instruction"},   {"BtnBack", "Welcome"}, {"BtnSetting", "Setting", show},
                 {"BtnCredit", "CreditScreen", show}, {"BtnBack", "Setting"}, {"BtnBack", "Welcome", show}}
          : Tour{{"BtnInstruction", "Instruction"},
                 {"BtnBack", "Welcome"},
                 {"BtnCredit", "CreditScreen"},
                 {"BtnBack", "Welcome"}};
  if (is("Vetmend")) tour.insert(tour.end(), {{"BtnCredit", "CreditScreen"}, {"BtnBack", "Welcome"}});
  // Play comes last because it leaves the title for good, while the steps before it end back on
  // the title, where this button is.
  tour.push_back({"BtnPlay", "Tutorial"});
  for (const auto& [button, screen, settingClicks] : tour) {
    SCOPED_TRACE(button);
    // The wait has to outlast the sound of the step before. On Lorikin, BtnBack plays
    // SOUND_SELECTION, and the next title button must find it silent between its press and its
    // release.
    visit.tick(30);
    const Point point = visit.pointOn(button);
    const char* sound = settingClicks ? "SOUND_CLICK" : pressSound();
    // Lorikin's title buttons wait for the release, and BtnBack, which is on its other screens,
    // does not. The `string_view` makes this a comparison of text and not of two pointers.
    const bool onRelease = clicks() || (is("Lorikin") && button != std::string_view("BtnBack"));
    visit.press(point);
    if (!clicks()) {
      EXPECT_EQ(visit.shows(screen), !onRelease);
      EXPECT_EQ(visit.sounding(sound), !onRelease);
    }
    visit.release(point);
    EXPECT_TRUE(visit.shows(screen));
    EXPECT_TRUE(visit.sounding(sound));
  }
  visit.tick(30);
  pressButton("btnStart");
  EXPECT_FALSE(visit.shows("Tutorial"));
  EXPECT_TRUE(visit.sounding(pressSound()));
}

TEST_P(Title, TheCardShowsTheComingLevelAndBringsThePointerBack) {
  for (int level = 1; level <= visit.game().profile().maxLevel; ++level) {
    visit.call(&Game::createWelcome);
    visit.record().currentLevel = level;
    // Hidden by hand, so that the pointer check below can fail if the card does not bring it back.
    visit.stage().setPointerHidden(true);
    visit.click("BtnPlay");
    // The elf's interlude has no card of its own.
    const int card = is("Jinglet") ? std::max(1, level - 1) : level;
    // In Jinglet, levels 1 and 2 both show card 1 and level 3 shows card 2; in the other games the
    // card's frame is the level itself.
    EXPECT_EQ(visit.get(visit.screen("Tutorial")).frame, card);
    EXPECT_NE(visit.stage().cursor(), Cursor::Hidden);
  }
}

TEST_P(Title, ATogglesChoiceFollowsThePlayerToTheNextScreen) {
  if (!togglesOnTitle()) GTEST_SKIP() << "its toggles are on its settings and pause screens";
  const int effectsOn = is("Bublin") || is("Furlow") ? 70 : 100;
  const int musicOn = is("Bublin") || is("Furlow") ? 80 : is("Lorikin") ? 40 : 100;
  if (!hasMusicToggle()) {
    EXPECT_FALSE(visit.get("soundBn").found);
    visit.click("soundBnEffects");
    visit.click("BtnPlay");
    // This toggle is the one on the card, not the one clicked on the title, so frame 2 shows that
    // the choice was carried over. The next click then turns the effects back on from the new
    // screen.
    EXPECT_EQ(visit.get("soundBnEffects").frame, 2);
    EXPECT_EQ(visit.game().sound().soundVolume(), 0);
    visit.click("soundBnEffects");
    EXPECT_EQ(visit.game().sound().soundVolume(), effectsOn);
    return;
  }
  visit.click("soundBn");
  visit.click("BtnPlay");
  EXPECT_EQ(visit.get("soundBn").frame, 2);
  EXPECT_EQ(visit.game().sound().musicVolume(), 0);
  EXPECT_EQ(visit.game().sound().soundVolume(), effectsOn);
  visit.click("soundBn");
  EXPECT_EQ(visit.game().sound().musicVolume(), musicOn);
}

TEST_P(Title, TheLogoOpensTheMainSiteUnlessItWasMadeHidden) {
  if (is("MainClass_Splasha")) GTEST_SKIP() << "its card carries no logo";
  visit.click("BtnPlay");
  // The pack switches the clinic's links off as it loads it, which hides its logos.
  if (is("Vetmend")) {
    EXPECT_FALSE(visit.get("circleLogo").visible);
    return;
  }
  visit.press("btnLogo");
  EXPECT_THAT(visit.opened(), IsEmpty());
  visit.release("btnLogo");
  EXPECT_THAT(visit.opened(), ElementsAre(testSettings().links.brandPortal));

  // The result is looked for on a newly made card, so the way from the title is walked again after
  // this call.
  visit.game().checkCircleLogo();
  visit.call(&Game::createWelcome);
  visit.click("BtnPlay");
  EXPECT_FALSE(visit.get("circleLogo").visible);
}

TEST(Instruction, PagesTurnAndStartAgainAtTheFirst) {
  Visit visit("Bublin");
  const auto pageAfter = [&](const char* button) {
    visit.click(button);
    // The ticks before the reading would give away a page that ran on by itself instead of waiting
    // for a button.
    visit.tick(3);
    return visit.get("Instruction_Bublin").frame;
  };
  EXPECT_EQ(pageAfter("BtnInstruction"), 1);
  EXPECT_EQ(pageAfter("next"), 2);
  EXPECT_EQ(pageAfter("prev"), 1);
  visit.click("next");
  visit.click("BtnBack");
  EXPECT_EQ(pageAfter("BtnInstruction"), 1);
}

TEST_P(Title, TheHelpPagesHeartsFlyClearOfItsNumbers) {
  visit.click("BtnInstruction");
  const Clip& steps = visit.clip("HelpSteps");
  std::vector<Rect> numbers;
  for (const auto& tile : steps.children())
    if (tile->className() == "HelpTile") numbers.push_back(tile->children()[1]->box());
  // With no numbers found, the loops below would compare nothing and pass. The boxes are measured
  // once, so the check counts on the numbers standing still while the hearts are read again on
  // each tick.
  ASSERT_EQ(numbers.size(), 3);
  for (int tick = 0; tick < 40; ++tick) {
    for (const auto& heart : visit.clip("HelpSteps.Hearts").children())
      for (const Rect& number : numbers) ASSERT_FALSE(heart->box().meets(number)) << tick;
    visit.tick();
  }
}

// Whoever the credits file names, with their licence, the screen names too.
TEST_P(Title, TheCreditScreenNamesEveryAuthorAndLicenceOfTheCreditsFile) {
  visit.call(&Game::createCreditScreen);
  std::string shown;
  const std::function<void(const Clip&)> read = [&](const Clip& clip) {
    // The line break keeps two neighbouring texts from running together into a name that neither
    // of them shows.
    shown += clip.text() + "\n";
    for (const auto& child : clip.children()) read(*child);
  };
  read(visit.clip(visit.screen("CreditScreen")));

  std::ifstream file(CREDITS_FILE);
  // Takes the second and third cells of a table row, the latter without its square brackets: `| x
  // | A, B | [L] | y |` gives `A, B` and `L`. Lines of another shape are skipped below, and so is
  // the heading row.
  const std::regex row(R"(^\| [^|]+ \| ([^|]+) \| \[?([^|\]]+)\]? \| .*)");
  int rows = 0;
  for (std::string line; std::getline(file, line);) {
    std::smatch cells;
    if (!std::regex_match(line, cells, row) || cells[1] == "Authors") continue;
    ++rows;
    std::stringstream authors(cells[1].str());
    for (std::string author; std::getline(authors >> std::ws, author, ',');) {
      // Cuts the blanks that pad the cell: in `A  ` the last other character is at 0, so one
      // character stays. For an empty entry the search gives `npos`, and adding 1 wraps to 0,
      // which leaves it empty.
      author = author.substr(0, author.find_last_not_of(' ') + 1);
      EXPECT_THAT(shown, testing::HasSubstr(author));
    }
    EXPECT_THAT(shown, testing::HasSubstr(cells[2].str()));
  }
  // A file that could not be opened, or whose table no longer fits the pattern, gives no rows and
  // would otherwise pass unnoticed.
  EXPECT_GT(rows, 4);
  EXPECT_THAT(shown, testing::HasSubstr("Quicksand, by Andrew Paglinawan"));
  EXPECT_THAT(shown, Not(testing::HasSubstr("CREDITS.md")));
}

TEST(CreditScreen, ThePortalButtonsOpenTheirPagesAndTheScreenStays) {
  Visit visit("Bublin");
  visit.click("BtnCredit");
  visit.heard();
  visit.click("btnUrl1");
  visit.click("btnUrl");
  const auto log = visit.log();
  EXPECT_THAT(log.pages, ElementsAre(testSettings().links.brandPortal, testSettings().links.makerPortal));
  EXPECT_THAT(log.sounds, IsEmpty());
  EXPECT_TRUE(visit.shows("CreditScreen"));
}

// The bunny's help, credits and cards carry both links: the social one opens the brand's page, the other
// nothing, and the screen stays, silent.
TEST(BunnyScreens, TheSocialLinkOpensTheBrandsPageAndTheOtherNothing) {
  Visit visit("Furlow");
  const std::string brandsPage =
      testSettings().links.socialNetwork + "/" + testSettings().links.brandSocialPage;
  for (const auto& [button, role] :
       {std::pair{"BtnInstruction", "Instruction"}, {"BtnCredit", "CreditScreen"}, {"BtnPlay", "Tutorial"}}) {
    SCOPED_TRACE(role);
    visit.press(button);
    visit.tick();
    ASSERT_TRUE(visit.shows(role));
    visit.heard();
    for (const auto& [link, pages] : {std::pair{"button_FB", std::vector{brandsPage}}, {"playNest", {}}}) {
      visit.press(link);
      const auto log = visit.log();
      EXPECT_EQ(log.pages, pages) << link;
      EXPECT_THAT(log.sounds, IsEmpty()) << link;
      EXPECT_TRUE(visit.shows(role));
    }
    // The card has to be the last row, since the loop does not go back from it. The other rows
    // return by BtnBack so that the next button can be found on the title.
    if (visit.shows("Tutorial")) break;
    visit.press("BtnBack");
    visit.tick();
  }
}

TEST(KittenWelcome, LumiLaughsOnceAtEachShowingAndNeverOverTheNextScreen) {
  Visit visit("Whisko");
  const auto tickTo = [&](int frame) {
    visit.tickUntil([&] { return visit.get("animBaby").frame == frame; }, "Lumi's frame");
  };
  // The laugh starts between this frame and 29, the frame at which the second half of the test
  // finds it sounding.
  tickTo(28);
  EXPECT_FALSE(visit.sounding("SOUND_LAUGH"));
  tickTo(88);
  EXPECT_THAT(visit.heard(), ElementsAre("SOUND_LAUGH"));
  EXPECT_TRUE(visit.sounding("SOUND_LAUGH"));
  // Frame 2 after frame 88 means that the animation has begun again. Frame 40 of this second round
  // is past the laugh's starting point, yet no new laugh may have started.
  tickTo(2);
  EXPECT_FALSE(visit.sounding("SOUND_LAUGH"));
  tickTo(40);
  EXPECT_THAT(visit.heard(), Not(Contains("SOUND_LAUGH")));
  EXPECT_EQ(visit.get("mirror1.cat1").frame, 40);

  visit.click("BtnCredit");
  visit.click("BtnBack");
  tickTo(29);
  EXPECT_TRUE(visit.sounding("SOUND_LAUGH"));
  visit.click("BtnPlay");
  EXPECT_FALSE(visit.sounding("SOUND_LAUGH"));
}

// Once as the pointer comes onto one of the parrot's buttons from something else, and not while it moves on
// it.
TEST(Title, TheParrotsButtonsHumOnceAsThePointerComesOntoThem) {
  Visit visit("Lorikin");
  // Counts the hums started since the last call, as reading the log empties it; `sounding` asks
  // instead whether one can still be heard.
  const auto hums = [&] { return std::ranges::count(visit.heard(), std::string("SOUND_MOUSEOVER")); };
  const Point aside{20, 300};
  visit.move(aside);
  EXPECT_EQ(hums(), 0);
  visit.move("BtnPlay");
  EXPECT_EQ(hums(), 1);
  visit.move(visit.pointOn("BtnPlay") + Point{4, 4});
  EXPECT_EQ(hums(), 0);
  visit.move(aside);
  EXPECT_FALSE(visit.sounding("SOUND_MOUSEOVER")) << "leaving the title's button stops it";

  visit.click("BtnPlay");
  visit.move(aside);
  visit.move("btnStart");
  EXPECT_EQ(hums(), 1);
  visit.move(aside);
  EXPECT_TRUE(visit.sounding("SOUND_MOUSEOVER")) << "leaving the card's button does not";
}

// A child's press that slides off a button of the parrot's title and is let go beside it starts nothing.
TEST(Title, ThePressThatSlidesOffAParrotsTitleButtonStartsNothing) {
  Visit visit("Lorikin");
  for (const char* button : {"BtnPlay", "BtnInstruction", "BtnCredit"}) {
    SCOPED_TRACE(button);
    visit.press(button);
    visit.release(Point{20, 300});
    visit.tick();
    EXPECT_TRUE(visit.shows("Welcome"));
    for (const char* screen : {"Tutorial", "Instruction", "CreditScreen"}) EXPECT_FALSE(visit.shows(screen));
    EXPECT_THAT(visit.heard(), Not(Contains("SOUND_SELECTION")));
  }
  // The three broken-off presses must not leave the title deaf to an ordinary click.
  visit.click("BtnPlay");
  EXPECT_TRUE(visit.shows("Tutorial"));
}

// Each showing of the party title is a new screen, whose Lumi laughs from its 13th tick to its 31st.
TEST(PartyTitle, LumiLaughsFromTheThirteenthTickToTheThirtyFirstAndPlayCutsItShort) {
  Visit visit("Romparoo");
  for (const bool playEarly : {false, true}) {
    // Leaving for the instruction and coming back makes a new title, whose ticks count from zero:
    // silent after 12, laughing after 13, still laughing after 13 + 17 = 30, and silent after 31.
    // The second pass presses Play at tick 13 instead.
    visit.call(&Game::createInstruction);
    visit.call(&Game::createWelcome);
    visit.tick(12);
    EXPECT_FALSE(visit.sounding("SOUND_LAUGH"));
    visit.tick();
    EXPECT_TRUE(visit.sounding("SOUND_LAUGH"));
    if (playEarly) {
      visit.click("BtnPlay");
      EXPECT_FALSE(visit.sounding("SOUND_LAUGH"));
      break;
    }
    visit.tick(17);
    EXPECT_TRUE(visit.sounding("SOUND_LAUGH"));
    visit.tick();
    EXPECT_FALSE(visit.sounding("SOUND_LAUGH"));
  }
}

}  // namespace
}  // namespace glowbox
