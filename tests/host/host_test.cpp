/*
 * Pushes events into SDL's own queue, steps the host on a clock that the test holds, and compares
 * what the stage's root heard with short texts such as "press 200,150". The fixture's window is
 * 1600 by 960, twice the stage, so mouse positions come out halved there. Events wait in the queue
 * until the next step; after() takes that step and empties the record, so each expectation covers
 * only what came since the last. Drawing tests read what step() returns instead, and sleep for
 * real while drawings are made in the background.
 */
#include "host/host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "art/library.h"
#include "block.h"
#include "host/mixer.h"
#include "host/program_folder.h"
#include "host/renderer.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shows one drawing under the object's own matrix. It keeps only a reference, so the drawing must
// outlive the stage that shows it.
class Still : public Picture {
 public:
  explicit Still(const Drawing& drawing) : drawing_(drawing) {}
  void paint(const Easel& easel) const override { easel.list.sprite(drawing_, easel.matrix); }
  void collect(float, Needs&) const override {}

 private:
  const Drawing& drawing_;
};

// Everything reaches the host through SDL's queue, on a clock that the test turns.
class HostTest : public testing::Test {
 protected:
  // Static, as it runs while the fixture's members are still being set up. The hint has to come
  // before the host opens sound, or SDL would choose a driver by itself.
  static Host makeHost() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return Host(Display::Mode::Offscreen, "");
  }

  // Events queued by the start-up are thrown away, so that a test meets only its own. The second
  // step takes in the window's size at an unchanged time, which leaves the stage at tick 0.
  HostTest() {
    host.step(now);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 960);
    host.step(now);
    for (const auto& [type, name] :
         {std::pair{On::Press, "press"}, {On::Release, "release"}, {On::Move, "move"}}) {
      // The handler copies the pointer to the name, because the pair that holds it is gone after
      // the loop.
      stage.root().on(type, [this, name = name](Event& event) {
        heard.push_back(name + (" " + std::to_string(std::lround(event.point.x))) + "," +
                        std::to_string(std::lround(event.point.y)));
      });
    }
    stage.root().on(On::Activate, [this](Event&) { heard.push_back("activate"); });
    stage.root().on(On::Deactivate, [this](Event&) { heard.push_back("deactivate"); });
    stage.root().on(On::Back, [this](Event& key) {
      heard.push_back("back");
      key.defaultPrevented = true;
    });
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void window(Uint8 what, int width = 0, int height = 0) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}});
  }
  // Takes stage units, while SDL reports touch in shares of the window. Dividing by the stage's
  // size is right only while the window has the stage's proportions.
  static void finger(Uint32 type, int id, float x, float y) {
    push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x / 800, .y = y / 480}});
  }
  static void motion(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  // Here mouse is the device, which goes into SDL's field "which", and which is the button.
  static void button(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
    push({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
  }
  static void key(SDL_Keycode code, Uint8 repeat = 0) {
    push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
  }

  std::vector<std::string> after(double ms) {
    host.step(now += ms);
    return std::exchange(heard, {});
  }

  // Declared before the host and so destroyed after it, since pictures on the stage refer to it.
  const Block block{{0, 0, 50, 50}, 0xFFFF0000};
  Host host = makeHost();
  Stage& stage = host.stage();
  double now = 1000;
  std::vector<std::string> heard;
};

// SDL_TOUCH_MOUSEID marks a press that SDL made up from a finger. The release at 2000,-50 would
// land on 1000,-25 and is held to the stage's last column and first row, 799,0.
TEST_F(HostTest, MouseIsScaledOntoTheStageAndEchoesOfTouchAreIgnored) {
  button(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_TOUCH_MOUSEID);
  button(SDL_MOUSEBUTTONDOWN, 400, 300, 0, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 400, 300);
  button(SDL_MOUSEBUTTONUP, 2000, -50);
  EXPECT_THAT(after(1), ElementsAre("press 200,150", "release 799,0"));
}

// At 1600 by 1200 the scale is 2 with bars of 120 above and below, so y = 420 gives (420 - 120) /
// 2 = 150, and 60 falls in the bar and is held to 0. At 2000 by 960 the bars are 200 wide at the
// sides. Both sizes pass in one step, so each event must be mapped by the size in force at its
// place in the queue.
TEST_F(HostTest, PointerAndFingersMeetTheStageThroughItsLetterbox) {
  window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 1200);
  button(SDL_MOUSEBUTTONDOWN, 400, 420);
  button(SDL_MOUSEBUTTONUP, 400, 60);
  // In window shares, which the letterbox leaves unequal.
  push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1, .x = 0.25f, .y = 0.35f}});
  push({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .fingerId = 1, .x = 0.75f, .y = 0.95f}});
  window(SDL_WINDOWEVENT_SIZE_CHANGED, 2000, 960);
  button(SDL_MOUSEBUTTONDOWN, 200, 480);
  button(SDL_MOUSEBUTTONUP, 1000, 480);
  EXPECT_THAT(after(1), ElementsAre("press 200,150", "release 200,0", "press 200,150", "release 600,479",
                                    "press 0,240", "release 400,240"));
}

// A tick is 40 ms, so the fourth step of 10 ms completes the first one. The pointer itself is up
// to date after each step, but a move is heard only at the tick, and not at all if the place is
// the same.
TEST_F(HostTest, PointerFollowsAtOnceButATickHearsOneMove) {
  for (const int x : {100, 200, 300}) {
    motion(x, 0);
    EXPECT_THAT(after(10), IsEmpty());
    EXPECT_FLOAT_EQ(stage.pointer().x, x / 2);
  }
  motion(400, 0);
  EXPECT_THAT(after(10), ElementsAre("move 200,0"));
  motion(400, 0);
  EXPECT_THAT(after(kTickMs), IsEmpty());
}

TEST_F(HostTest, PointerLeavesTheStageWithTheWindowUnlessItDrags) {
  motion(1590, 400);
  window(SDL_WINDOWEVENT_LEAVE);
  EXPECT_THAT(after(kTickMs), ElementsAre("move -100,-100"));

  motion(1590, 400);
  stage.startDrag(stage.root());
  window(SDL_WINDOWEVENT_LEAVE);
  EXPECT_THAT(after(kTickMs), ElementsAre("move 795,200"));
}

// The first finger's shifts of 2 units go unheard, even after the second has lifted. Its jump from
// 14 to 90 makes it the pointer again, until a third finger takes over and its own lifting is no
// longer heard.
TEST_F(HostTest, NewestFingerPointsAndARestingThumbBlocksNothing) {
  finger(SDL_FINGERDOWN, 1, 10, 400);
  finger(SDL_FINGERDOWN, 2, 300, 200);
  finger(SDL_FINGERMOTION, 2, 320, 200);
  finger(SDL_FINGERMOTION, 1, 12, 400);
  EXPECT_THAT(after(kTickMs), ElementsAre("press 10,400", "press 300,200", "move 320,200"));

  finger(SDL_FINGERUP, 2, 320, 200);
  finger(SDL_FINGERMOTION, 1, 14, 402);
  EXPECT_THAT(after(kTickMs), ElementsAre("release 320,200"));

  finger(SDL_FINGERMOTION, 1, 90, 400);
  EXPECT_THAT(after(kTickMs), ElementsAre("move 90,400"));

  finger(SDL_FINGERDOWN, 3, 500, 100);
  finger(SDL_FINGERUP, 1, 90, 400);
  finger(SDL_FINGERUP, 3, 500, 100);
  EXPECT_THAT(after(kTickMs), ElementsAre("press 500,100", "release 500,100"));
}

// Of 500 rounds the first two are heard. The rest are dropped, not put off, or the next step would
// hear them before the press at 10,10.
TEST_F(HostTest, AFloodOfPressesIsCutToWhatAFrameCanUse) {
  for (int i = 0; i < 500; ++i) {
    button(SDL_MOUSEBUTTONDOWN, 2 * i, 0);
    button(SDL_MOUSEBUTTONUP, 2 * i, 0);
    finger(SDL_FINGERDOWN, i, 0, 200);
    finger(SDL_FINGERUP, i, 0, 200);
  }
  EXPECT_THAT(after(1), ElementsAre("press 0,0", "release 0,0", "press 0,200", "release 0,200", "press 1,0",
                                    "release 1,0", "press 0,200", "release 0,200"));
  button(SDL_MOUSEBUTTONDOWN, 20, 20);
  EXPECT_THAT(after(1), ElementsAre("press 10,10")) << "the next frame hears the next press at once";
}

TEST_F(HostTest, TellsEachComplaintOfTheArtOnce) {
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    stage.complain("Scene has no child \"kite\"");
    after(kTickMs);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Scene has no child \"kite\"\n");
}

TEST(RasterScale, FollowsTheViewUnlessTheWindowIsASliver) {
  // The least and greatest scale allowed: 1920 by 1080 must give exactly min(2.4, 2.25), while a
  // sliver need only stay at or below 0.2.
  const std::tuple<Size, float, float> cases[] = {
      {{800, 480}, 1, 1}, {{1920, 1080}, 2.25f, 2.25f}, {{3, 2000}, 0, 0.2f}, {{2000, 3}, 0, 0.2f}};
  for (const auto& [size, least, most] : cases) {
    EXPECT_GE(rasterScale(kStageRect, size), least) << size.width << "x" << size.height;
    EXPECT_LE(rasterScale(kStageRect, size), most) << size.width << "x" << size.height;
  }
}

TEST_F(HostTest, BackKeysIgnoreRepeats) {
  key(SDLK_ESCAPE);
  key(SDLK_ESCAPE, 1);
  key(SDLK_SPACE);
  key(SDLK_AC_BACK);
  EXPECT_THAT(after(1), ElementsAre("back", "back"));
}

// Losing the focus after being minimised must not deactivate a second time. Time spent minimised
// is not made up later, so ticks stay at 0 after 10 seconds; losing the focus alone deactivates
// but lets the ticks go on.
TEST_F(HostTest, MinimisedItIsDeactivatedOnceAndStandsStill) {
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  window(SDL_WINDOWEVENT_MINIMIZED);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_THAT(after(kTickMs), ElementsAre("deactivate"));
  EXPECT_NE(host.step(now += 5000), Window::Shown::Drawn);

  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_THAT(after(5000), ElementsAre("activate"));
  EXPECT_EQ(stage.ticks(), 0);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_THAT(after(kTickMs), ElementsAre("deactivate"));
  EXPECT_EQ(stage.ticks(), 1);
}

// 125 frames of 16 ms are 2000 ms, or 50 ticks of 40 ms. The stall would be worth 250 more, of
// which at most two may follow.
TEST_F(HostTest, KeepsItsPaceButDoesNotRaceAfterAStall) {
  for (int frame = 0; frame < 125; ++frame) after(16);
  EXPECT_EQ(stage.ticks(), 50);
  after(10'000);
  after(1);
  after(1);
  EXPECT_LE(stage.ticks(), 52);
}

TEST_F(HostTest, WaitsForANewDrawingAndThenDrawsOnlyChanges) {
  stage.root().setPicture(std::make_shared<Still>(block));
  ASSERT_EQ(host.step(now), Window::Shown::Waiting);
  while (host.step(now += kTickMs) == Window::Shown::Waiting) SDL_Delay(1);
  // Frames spent waiting for the drawing count no ticks, though the clock went on.
  EXPECT_EQ(stage.ticks(), 0);

  EXPECT_EQ(host.step(now += kTickMs), Window::Shown::Unchanged);
  stage.root().setX(5);
  EXPECT_EQ(host.step(now), Window::Shown::Drawn);
  // An exposed window has lost its content, so it is drawn again although the stage has not
  // changed.
  window(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_EQ(host.step(now), Window::Shown::Drawn);
}

// A finger that taps and lifts, or a mouse that clicks where it rests, sees at once what the press did,
// however little that moved.
TEST_F(HostTest, APressWhereThePointerRestsIsDrawnAtOnce) {
  stage.root().setPicture(std::make_shared<Still>(block));
  motion(40, 40);
  while (host.step(now += kTickMs) == Window::Shown::Waiting) SDL_Delay(1);
  for (int tick = 0; tick < 100; ++tick) host.step(now += kTickMs);
  stage.root().on(On::Press, [this](Event&) { stage.root().setX(stage.root().x() + 8); });
  std::string frames;
  for (int tap = 0; tap < 4; ++tap) {
    button(SDL_MOUSEBUTTONDOWN, 40, 40);
    button(SDL_MOUSEBUTTONUP, 40, 40);
    frames += host.step(now += kTickMs) == Window::Shown::Drawn ? 'D' : '.';
    for (int tick = 0; tick < 100; ++tick) host.step(now += kTickMs);
  }
  EXPECT_EQ(frames, "DDDD");
}

// The window is a quarter of the stage's size, so each step is 0.3 of a pixel. A drift is drawn once it has
// come a pixel from what is shown, and not before.
TEST_F(HostTest, ADriftIsDrawnOnlyOnceItAddsUpToAPixel) {
  stage.root().setPicture(std::make_shared<Still>(block));
  while (host.step(now += kTickMs) == Window::Shown::Waiting) SDL_Delay(1);
  std::string frames;
  // Step 3 is 0.9 of a pixel from the first picture and step 4 is 1.2, so it is drawn. From there
  // the count begins anew, and step 8 is the next to pass a pixel.
  for (int step = 1; step <= 8; ++step) {
    stage.root().setX(step * 1.2f);
    frames += host.step(now) == Window::Shown::Drawn ? 'D' : '.';
  }
  EXPECT_EQ(frames, "...D...D");
}

// The job writes to locals of the test, so the loop must not end before the second function has
// run. That one runs within a step of the host, after the drawing queued ahead of it has been
// rasterised.
TEST_F(HostTest, BackgroundJobEndsOnTheMainThreadAfterEarlierDrawings) {
  std::thread::id worked, ended;
  Background& background = host.device().background;
  background.prepare({{&block, 1}});
  background.run([&] { worked = std::this_thread::get_id(); },
                 [&] {
                   ended = std::this_thread::get_id();
                   EXPECT_EQ(block.rasters, 1);
                 });
  while (ended == std::thread::id()) after(1);
  EXPECT_EQ(ended, std::this_thread::get_id());
  EXPECT_NE(worked, ended);
}

// Four questions get three answers, because the second is asked while the first is still open. The
// escape key answers no and never reaches the root's own handler.
TEST_F(HostTest, DialogTakesAllPressesAndTheBackKeyUntilItIsAnswered) {
  const Library cast({programFolder() / "assets/cast", programFolder() / "assets/common"});
  std::vector<bool> answers;
  const Device device = host.device();
  const auto ask = [&] { device.dialog.ask({}, [&](bool yes) { answers.push_back(yes); }); };
  const auto click = [&](const char* name) {
    const Point point = stage.root().children().back()->child(name).box().centre();
    finger(SDL_FINGERDOWN, 1, point.x, point.y);
    finger(SDL_FINGERUP, 1, point.x, point.y);
  };
  const std::vector<std::function<void()>> moves{
      ask,
      ask,
      [&] {
        EXPECT_EQ(stage.objectAt({5, 5}).className(), "QuestionDialog");
      },
      [&] { click("no"); },
      ask,
      [&] { key(SDLK_ESCAPE); },
      ask,
      [&] { click("yes"); },
      [&] { device.application.quit(); },
  };
  size_t next = 0;
  // Three ticks between moves leave time for the events that one move pushes to take effect before
  // the next.
  stage.root().on(On::Tick, [&](Event&) {
    if (stage.ticks() % 3 == 0 && next < moves.size()) moves[next++]();
  });
  host.run(cast, block);

  EXPECT_THAT(answers, ElementsAre(false, false, true));
  EXPECT_THAT(heard, testing::Not(testing::Contains("back")));
  EXPECT_THAT(stage.root().children(), IsEmpty());
  EXPECT_THAT(stage.takeComplaints(), IsEmpty());
}

TEST_F(HostTest, BrowserRefusesWhatIsNoRemoteAddress) {
  for (const char* address : {"", "--help", "/bin/sh", "file:///bin/sh", "://x", "a b://c"}) {
    EXPECT_FALSE(host.device().browser.open(address, false)) << address;
  }
}

TEST(Sound, WithoutADeviceItSaysInOneLineThatItPlaysSilent) {
  // A card that no machine has, behind the system's sound library.
  setenv("ALSA_CARD", "99", 1);
  // The override outranks the dummy driver that the fixture sets for this whole process. It is
  // reset below so that later tests are not affected.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
  testing::internal::CaptureStderr();
  std::optional<Audio::Channel> channel;
  {
    Mixer mixer("");
    channel = mixer.play({.asset = "common/click", .id = "SOUND_CLICK"});
  }
  const std::string said = testing::internal::GetCapturedStderr();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  unsetenv("ALSA_CARD");
  EXPECT_EQ(said, "glowbox: no sound device, so the game plays silent\n");
  EXPECT_FALSE(channel);
}

}  // namespace
}  // namespace glowbox
