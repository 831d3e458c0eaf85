/*
 * Runs the whole program through a Driver, which clicks clips by name, presses the back key,
 * answers dialogs and advances ticks, and then checks the shell's state and what the recorded
 * device was asked to do. Each Driver is a fresh program, so nothing carries over between tests.
 * Taking driver.log() also empties it, so a test can discard what led up to its own steps. Two
 * tests go past the shell and put clips straight from the art library on the stage.
 */
#include <gmock/gmock.h>

#include "art/library.h"
#include "driver/driver.h"
#include "host/camera.h"
#include "shell/pack_clips.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = SWCClass::State;

// Long enough for the exit popup to slide in.
constexpr int kSlideTicks = 15;

TEST(Preloader, CoversTheMenuUntilItsStartButtonIsClicked) {
  Driver driver;
  driver.tickUntil([&] { return driver.get("Dorvy_preloader_BarDisplay_sg_gfxprecopy_80").frame == 70; },
                   "the start clip's last frame but one");
  // This click comes before the clip's last frame and must be lost: 100 ticks and a back key later
  // the state is still Preloader, with neither popup nor quit.
  driver.click("start2");
  driver.tick(100);
  driver.back();
  EXPECT_EQ(driver.shell().GameState(), State::Preloader);
  EXPECT_FALSE(driver.get("exitpopup").found);
  // findPoint tells whether a press can reach the clip, so a game that is covered counts as not
  // found.
  EXPECT_FALSE(driver.findPoint("Bublin"));
  EXPECT_FALSE(driver.recordings().application.hasQuit);

  driver.click("start2");
  EXPECT_EQ(driver.shell().GameState(), State::Menu);
  for (const std::string_view game : SWCClass::gamelist) EXPECT_TRUE(driver.findPoint(game)) << game;
  EXPECT_TRUE(driver.findPoint("btn_back"));
  EXPECT_EQ(driver.recordings().analytics.tracker, "test-property");
  const Driver::Log log = driver.log();
  EXPECT_THAT(log.views, ElementsAre("Glowbox"));
  EXPECT_THAT(log.complaints, IsEmpty());
}

TEST(PackCredits, EachLinkOpensItsOwnPageOnce) {
  // A bare clip whose script is just scriptCredits, so the links can be tested without walking
  // through the shell. It keeps a reference to the browser, so the driver must outlive it.
  struct Credits : Clip {
    explicit Credits(Browser& browser) : browser(browser) {}
    void script(Scripts& clips) override { scriptCredits(clips, browser, testSettings().links); }
    Browser& browser;
  };
  const std::filesystem::path assets = programFolder() / "assets";
  // common is built first because art is given its address.
  const Library common({assets / "cast", assets / "common"}), art({assets / "shell"}, &common);
  Driver driver;
  const auto credits = driver.stage().create<Credits>(art, "creditani_89", driver.recordings().browser);
  driver.stage().root().addChild(credits);
  credits->play();
  driver.tick(30);
  // Three clicks must give exactly three pages in click order; a link that opened its page twice
  // would make the list longer and fail the match.
  for (const char* link : {"ourURL", "btnPNSUrl", "btnLMLUrl"}) driver.click(link);
  EXPECT_THAT(driver.log().pages,
              ElementsAre("https://maker.test", "https://maker-portal.test", "https://brand-portal.test"));
}

TEST(QuitQuestions, OnlyTheFirstExitPopupWaitsForItsSlide) {
  Driver driver;
  // A reference, so each later check reads the value of that moment.
  const bool& hasQuit = driver.recordings().application.hasQuit;
  driver.menu();
  // Throws away the menu's own view, so that the views checked below come from the popup alone.
  driver.log();
  driver.back();
  driver.back();
  // Stops at tick 14 of 15, when the popup is in place but a press on its button must still do
  // nothing.
  driver.tick(kSlideTicks - 1);
  driver.click("btnYes");
  EXPECT_FALSE(hasQuit);
  EXPECT_FALSE(driver.findPoint("Bublin")) << "the dark patch takes every press";

  // The fifteenth tick ends the slide, and from here the buttons answer.
  driver.tick();
  driver.click("btnNo");
  EXPECT_FALSE(driver.get("exitpopup").found) << "two back keys made one popup";
  EXPECT_THAT(driver.log().views, ElementsAre("Glowbox1"));

  driver.back();
  // Integer division gives 7 ticks, less than half the slide, yet this second popup already takes
  // the yes.
  driver.tick(kSlideTicks / 2);
  driver.click("btnYes");
  EXPECT_TRUE(hasQuit);
}

TEST(QuitQuestions, TheMenusBackButtonAsksTheDevicesDialog) {
  Driver driver;
  driver.menu();
  driver.log();
  // The refusal has to come first: once a yes has set hasQuit, a no could not be seen to leave it
  // false.
  for (const bool yes : {false, true}) {
    driver.click("btn_back");
    driver.answer(yes);
    EXPECT_EQ(driver.recordings().application.hasQuit, yes);
  }
  const Driver::Log log = driver.log();
  ASSERT_EQ(log.questions.size(), 2);
  const auto& [title, message, yes, no] = log.questions[0];
  EXPECT_THAT((std::array{title, message, yes, no}),
              ElementsAre("Do you realy want to exit?", "Yes or no?", "YES!", "NO!"));
  // The device's dialog counts no view, whereas the popup of the back key does.
  EXPECT_THAT(log.views, IsEmpty());
}

TEST(QuitQuestions, BothLeaveInRedAndStayInGreen) {
  const std::filesystem::path assets = programFolder() / "assets";
  const Library common({assets / "cast", assets / "common"}), art({assets / "shell"}, &common);
  Driver driver;
  // Judges a button by one pixel, a quarter of the way across at half height. One channel must
  // lead the other by more than 60: red 200 with green 60 is "red", but red 200 with green 150 is
  // "neither". Blue plays no part.
  const auto hueAt = [&](const Image& image, const Clip& button) {
    // Beside the sign, on the button's own colour.
    const Rect box = button.box();
    const std::uint32_t rgb = image.rgbAt(box.x + box.width * 0.25f, box.centre().y);
    const int red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF;
    return red > green + 60 ? "red" : green > red + 60 ? "green" : "neither";
  };
  for (const auto& [question, leave, stay] :
       {std::tuple{"QuestionCard", "yes", "no"}, {"ExitQuestion", "btnYes", "btnNo"}}) {
    const auto clip = driver.stage().create(art, question);
    // The middle of the 800 by 480 picture taken below.
    clip->setPosition({400, 240});
    driver.stage().root().addChild(clip);
    const Image image = driver.camera().shoot(driver.stage(), {800, 480});
    EXPECT_STREQ(hueAt(image, clip->child(leave)), "red") << question;
    EXPECT_STREQ(hueAt(image, clip->child(stay)), "green") << question;
    // Without this the first question would still be on the stage when the second is photographed.
    clip->removeFromParent();
  }
}

TEST(Analytics, CountsPopupMomentsAcrossGamesAndIsSilentWithoutAService) {
  for (const bool present : {true, false}) {
    Driver driver({.setUpDevice = [=](Recordings& device) { device.analytics.present = present; }});
    // The count runs on from game to game: the first BtnPlay gives Glowbox1 and the second
    // Glowbox2, not Glowbox1 again.
    for (const char* game : {"Bublin", "Whisko"}) {
      driver.game(game);
      driver.click("BtnPlay");
    }
    // The name passed is GameWin but the view logged is ZooboxGameWin, so the prefix is added on
    // the way.
    driver.shell().trackScreen("GameWin");
    const std::vector<std::string> views{"Glowbox", "Glowbox1", "Glowbox2", "ZooboxGameWin"};
    EXPECT_EQ(driver.log().views, present ? views : std::vector<std::string>{});
    EXPECT_EQ(driver.recordings().analytics.tracker.has_value(), present);
  }
}

TEST(Device, OnlyAWideArmDeviceOnItsSideIsKeptFromTurningUpright) {
  using enum Orientation;
  // Each row holds the device, the orientation asked for and whether the turn is allowed. The
  // first two rows are refused; each of the others changes one condition, such as a square screen,
  // another processor or a start that is already upright, and is allowed.
  const std::tuple<DeviceFacts, Orientation, bool> turns[] = {
      {{800, 480, "ARM", Landscape}, Portrait, false},
      {{800, 480, "ARM", LandscapeFlipped}, PortraitFlipped, false},
      {{800, 480, "ARM", Landscape}, LandscapeFlipped, true},
      {{800, 480, "ARM", Portrait}, PortraitFlipped, true},
      {{480, 480, "ARM", Landscape}, Portrait, true},
      {{800, 480, "x86", Landscape}, Portrait, true},
  };
  for (const auto& turn : turns) {
    Driver driver({.setUpDevice = [&](Recordings& device) { device.application.reported = get<0>(turn); }});
    // turn refers to an element of the array itself, so subtracting the array's start gives its
    // row number.
    EXPECT_EQ(driver.stage().turnTo(get<1>(turn)), get<2>(turn)) << "row " << &turn - turns;
  }
}

TEST(Device, AScreenBeyondFullHdGetsTheLargerClip) {
  // Either side alone is enough: 1200 exceeds 1080 in the second row and 2560 exceeds 1920 in the
  // third, while exactly 1920 by 1080 keeps the smaller clip.
  const std::tuple<int, int, float> screens[] = {{1920, 1080, 800}, {1920, 1200, 1440}, {2560, 1080, 1440}};
  for (const auto& [width, height, clipWidth] : screens) {
    EXPECT_EQ(Driver({.width = width, .height = height}).shell().clipRect()->width, clipWidth);
  }
}

}  // namespace
}  // namespace glowbox
