/*
 * Exercises the small mechanisms that levels are put together from: clocks, bars, carried copies,
 * press and mood tables, bubbles, pipelines and orders. Clips are built on the fixture's stage
 * with define and show. Mechanisms that count are ticked by hand, while glides and landings move
 * when the stage's clock is advanced. Callbacks write to the fixture's log, which shows what ran
 * and in which order.
 */
#include "../stage/fixture.h"
#include "levels/bubble.h"
#include "levels/carry.h"
#include "levels/countdown.h"
#include "levels/happiness.h"
#include "levels/hold.h"
#include "levels/mood.h"
#include "levels/orders.h"
#include "levels/pipeline.h"
#include "levels/press_table.h"
#include "levels/result.h"

namespace glowbox {
namespace {

using Mechanisms = StageTest;

TEST_F(Mechanisms, TheClockRunsOutOnce) {
  // 2 times 31 makes 62, the one tick in the 199 on which it reports running out.
  Countdown clock(2, 31);
  std::vector<int> ranOutOn;
  for (int tick = 1; tick < 200; ++tick)
    if (clock.tick()) ranOutOn.push_back(tick);
  EXPECT_THAT(ranOutOn, testing::ElementsAre(62));
  EXPECT_EQ(getGameTime(605), "10:05");
}

TEST_F(Mechanisms, RatingsTurnAtThirtyAndFifteenSeconds) {
  // Each limit belongs to the lower rating: 30 is already Middle and 15 already Least.
  for (const auto& [seconds, rating] :
       {std::pair{31, Rating::Best}, {30, Rating::Middle}, {16, Rating::Middle}, {15, Rating::Least}})
    EXPECT_EQ(ratingFor(seconds), rating) << seconds;
}

TEST_F(Mechanisms, ASuccessInAnOpenWindowAddsNothingAndThePhaseRunsOn) {
  Clip& bar = show({.className = "Bar", .frames = kFullBar, .startsStopped = true});
  bool filling = false;
  BarFill fill({.window = 30, .interval = 3}, filling);
  std::vector<int> frames;
  for (int window = 0; window < 3; ++window) {
    for (int tick = 0; tick < 60; ++tick) {
      // The second opening falls within the window of 30 ticks. At a frame every 3 ticks a window
      // gives 10 frames, so the bar goes from 1 to 11 and 21, and the third window ends on 30. Had
      // tick 20 started the window over, it would have lasted 50 ticks and given more.
      if (tick == 0 || tick == 20) fill.open();
      fill.tick(bar);
    }
    frames.push_back(bar.currentFrame());
  }
  EXPECT_THAT(frames, testing::ElementsAre(11, 21, 30));
}

TEST_F(Mechanisms, AHoldOnAnOpenWindowsCounterIsHurriedOrStartedOver) {
  Clip& bar = show({.className = "Bar", .frames = kFullBar, .startsStopped = true});
  // Window and hold share one counter, so while the window is open each round adds two. Open for 1
  // tick, the counter reaches 15 after 7 rounds, as 1 + 2 * 7 = 15; after 13 ticks one round is
  // enough. After 14, the round's own tick closes the window at 15 and the hold starts from
  // nothing, taking 15 rounds. After 12, the first round leaves 14, the second closes the window,
  // and the hold ends in the 16th.
  for (const auto& [ticksOpen, holdTicks] : {std::pair{1, 7}, {13, 1}, {14, 15}, {12, 16}, {40, 15}}) {
    bool filling = false;
    BarFill fill({.window = 15, .interval = 2, .closesExactly = true}, filling);
    fill.open();
    for (int tick = 0; tick < ticksOpen; ++tick) fill.tick(bar);
    int held = 1;
    while (fill.tick(bar), !fill.countHold(15)) ++held;
    EXPECT_EQ(held, holdTicks) << "after " << ticksOpen;
  }
}

TEST_F(Mechanisms, PuttingACopyAwayEndsItsGlide) {
  Clip& level = show({.className = "Level", .placements = {{.name = "cup"}, {.name = "Dcup"}}});
  Carry carry(-700);
  carry.take(level.child("Dcup"), &level.child("cup"));
  carry.glideTo({50, 50}, [&] { log.push_back("arrived"); });
  stage.advanceClock(200);
  // While it glides, the copy still counts as carried but is no longer in hand.
  EXPECT_TRUE(carry.carrying("Dcup") && !carry.inHand("Dcup"));
  carry.putAway();
  // Runs the clock on after the glide was ended, so that a callback left behind would show in the
  // log, or a movement left behind in the copy's place.
  stage.advanceClock(1000);
  EXPECT_THAT(log, testing::IsEmpty());
  EXPECT_EQ(level.child("Dcup").x(), -700);
}

// Taken where it lies, it looks lifted however little the pointer moves; each take lifts it from its own
// size.
TEST_F(Mechanisms, ACopyInHandIsDrawnLiftedAndPutAwayAtItsSize) {
  Clip& level = show({.className = "Level", .placements = {{.name = "Dcup"}}});
  Clip& copy = level.child("Dcup");
  // The negative x scale mirrors the copy. The lift has to enlarge it without losing the sign, so
  // x goes below -0.52 as y goes above 0.52.
  copy.setScale({-0.5f, 0.5f});
  Carry carry(-700);
  // The second take would start from an enlarged copy if putAway did not give back exactly 0.5.
  for (int take = 0; take < 2; ++take) {
    carry.take(copy);
    EXPECT_GT(copy.stance().scale.y, 0.52f);
    EXPECT_LT(copy.stance().scale.x, -0.52f) << "still turned";
    carry.putAway();
    EXPECT_FLOAT_EQ(copy.stance().scale.y, 0.5f);
  }
}

TEST_F(Mechanisms, SomeoneCarriedDropsOntoTheirPlaceAndStaysThere) {
  Clip& level = show({.className = "Level", .placements = {{.name = "lumi"}}});
  Clip& lumi = level.child("lumi");
  // The place has to be set before land, which takes the clip's position as the one to drop onto.
  // Smaller y is higher up, so y stays below 400 until the drop is over.
  lumi.setPosition({300, 400});
  land(lumi);
  EXPECT_LT(lumi.y(), 400);
  stage.advanceClock(100);
  EXPECT_LT(lumi.y(), 400);
  stage.advanceClock(1000);
  EXPECT_EQ(lumi.position(), Point(300, 400));
}

// Rows of one name are tried in their order; a row without a condition always fits.
TEST_F(Mechanisms, APressAnswersTheFirstRowOfItsNameThatHolds) {
  bool open = false;
  const auto logs = [this](const char* what) { return [this, what] { log.push_back(what); }; };
  const PressTable table = {
      {.on = "cup", .when = [&] { return open; }, .copy = "Dcup", .then = logs("cup")},
      {.on = "cup", .copy = "Dmug", .then = logs("mug")},
      {.on = "lid", .when = [] { return false; }, .copy = "Dlid", .then = logs("lid")},
  };
  std::vector<std::string> answered;
  for (const char* on : {"cup", "lid", "jar"}) {
    // Gives the row that answered, after running its action, or null when none fits. With open
    // false, the cup falls through to its second row, the lid's only row is refused, and the jar
    // has no row.
    const Press* press = answerPress(table, on);
    answered.push_back(press ? press->copy : "none");
  }
  EXPECT_THAT(answered, testing::ElementsAre("Dmug", "none", "none"));
  // The condition holds open by reference, so the table already built now answers with its first
  // row.
  open = true;
  EXPECT_EQ(answerPress(table, "cup")->copy, "Dcup");
  EXPECT_THAT(log, testing::ElementsAre("mug", "cup"));
}

TEST_F(Mechanisms, AHoldWaitsForOneOfItsPoses) {
  const ClipDef* cat =
      define({.className = "Cat", .frames = 2, .startsStopped = true, .labels = {{"laugh", 2}}});
  Clip& level = show({.className = "Level", .placements = {{.name = "cat", .clip = cat}}});
  Hold hold;
  hold.rows = {{"cat", "laugh", [&] { log.push_back("ended"); }}};
  hold.start();
  // The cat stands on its first frame, not on the laugh, so these ticks count for nothing, however
  // many there are.
  for (int tick = 0; tick < 50; ++tick) hold.tick(level);
  EXPECT_THAT(log, testing::IsEmpty());
  level.child("cat").gotoAndStop("laugh");
  // Enough ticks for the hold to end, and to show that it calls back once and not again while the
  // pose lasts.
  for (int tick = 0; tick < 50; ++tick) hold.tick(level);
  EXPECT_THAT(log, testing::ElementsAre("ended"));
}

// A row may name a label, its start, or a part of it; go a frame either way; and play several effects.
TEST_F(Mechanisms, MoodRowsFindLabelsByPartsAndStepBothWays) {
  const ClipDef* lumi =
      define({.className = "Lumi",
              .frames = 4,
              .startsStopped = true,
              .labels = {{"sobbing", 1}, {"cupExpNormal", 2}, {"cupExpTense", 3}, {"cupExpSobbing", 4}}});
  Clip& level = show({.className = "Level", .placements = {{.name = "lumi", .clip = lumi}}});
  Clip& who = level.child("lumi");
  const MoodTable table{{"sobbing", "cupExpNormal", "stopSob,tense"},
                        {"*ExpNormal*", kNextFrame, "tense"},
                        {"*ExpSobbing*", kPreviousFrame, "sob"}};
  const auto play = [&](std::string_view effect) { log.emplace_back(effect); };
  // Frame 1 goes to the label cupExpNormal and plays both effects in their order; frame 2 steps on
  // to cupExpTense; no row matches there, so the last call changes and plays nothing.
  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {"cupExpNormal", {"stopSob", "tense"}}, {"cupExpTense", {"tense"}}, {"cupExpTense", {}}};
  for (const auto& [label, effects] : steps) {
    log.clear();
    // One call applies one row at most. If it went on with the label just reached, the first call
    // would already end on cupExpTense.
    stepMood(who, table, play);
    EXPECT_EQ(who.currentLabel(), label);
    EXPECT_EQ(log, effects);
  }
  who.gotoAndStop("cupExpSobbing");
  stepMood(who, table, play);
  EXPECT_EQ(who.currentLabel(), "cupExpTense");
}

// A due wish waits for its words and, unless the delay says otherwise, for the bubble to close; then it
// counts.
TEST_F(Mechanisms, ABubbleOpensOnTheTickItsDelayAllows) {
  const ClipDef* picture = define(
      {.className = "Wishes", .frames = 2, .startsStopped = true, .labels = {{"cake", 1}, {"ball", 2}}});
  const ClipDef* bubble = define({.className = "Bubble",
                                  .frames = 3,
                                  .startsStopped = true,
                                  .placements = {{.name = "hint", .span = {1, 3}, .clip = picture}}});
  Clip& level = show({.className = "Level",
                      .placements = {{.name = "open", .clip = bubble}, {.name = "over", .clip = bubble}}});
  const struct {
    const char* name;
    BubbleDelay delay;
    int opensOnTick;
  } rows[] = {{"open", {.ticks = 3}, 5}, {"over", {.ticks = 3, .waitsToClose = false}, 3}};
  for (const auto& row : rows) {
    Bubble asks(level, row.name, row.delay);
    asks.clip().gotoAndStop(3);
    asks.openLater();
    EXPECT_FALSE(asks.openWhenDue("")) << row.name;
    int tick = 0;
    // The call before the loop counts towards neither delay. The bubble that does not wait opens
    // on the third call in the loop. The other starts counting only once it is closed after the
    // second call, so its 3 ticks are calls 3, 4 and 5. The limit of 20 keeps a bubble that never
    // opens from hanging the test.
    while (!asks.openWhenDue("ball") && tick < 20) {
      if (++tick == 2) asks.close();
    }
    // The variable counts the calls that failed, so the one that opened the bubble is one more.
    EXPECT_EQ(tick + 1, row.opensOnTick) << row.name;
    EXPECT_EQ(asks.wish(), "ball") << row.name;
    EXPECT_FALSE(asks.opensLater()) << row.name;
  }
}

// Reached, the tail's last dot lies on the head, whichever way the bubble and its tail face, and however long
// the tail is drawn; aimed again, the tail has the length asked for, still facing its drawn way.
TEST_F(Mechanisms, ABubbleReachesItsTailToTheHead) {
  const auto tailDrawn = [](float side) {
    // The tail stands at the cloud's middle, which the bubble's pivot has moved off its origin.
    return Motion{.keys = {{.frame = 1, .stance = {.position = {62, -56}, .scale = {side, 1}}}}};
  };
  const ClipDef* left =
      define({.className = "Left", .placements = {{.name = "tail", .motion = tailDrawn(-1)}}});
  const ClipDef* right =
      define({.className = "Right", .placements = {{.name = "tail", .motion = tailDrawn(1)}}});
  Clip& level = show({.className = "Level",
                      .placements = {{.name = "left", .clip = left}, {.name = "right", .clip = right}}});
  const struct {
    const char* bubble;
    Point cloud, head;
    float size;
    bool mirrored;
    Point tailEnd = kCommonTailEnd;
  } rows[] = {{"left", {288, 214}, {300, 343}, 1.2f, false},
              {"left", {310, 246}, {400, 284}, 1.1f, true},
              {"right", {500, 100}, {420, 180}, 1.5f, false},
              {"right", {200, 300}, {200, 200}, 0.9f, true},
              {"right", {564, 160}, {570, 300}, 1.8f, false, {78, 110}},
              {"left", {300, 200}, {180, 330}, 1.4f, true, {78, 110}}};
  for (const auto& row : rows) {
    const Bubble asks(level, row.bubble);
    asks.reach({row.cloud, row.head, row.size, row.mirrored, row.tailEnd});
    Clip& tail = asks.clip().child("tail");
    // The tail's end is given in the tail's own coordinates; its stage matrix carries it through
    // the tail's and the bubble's turn, size and mirroring to where it is seen.
    const Point lastDot = tail.stageMatrix()(row.tailEnd);
    EXPECT_NEAR(lastDot.x, row.head.x, 0.01f) << row.bubble << " to " << row.head.x;
    EXPECT_NEAR(lastDot.y, row.head.y, 0.01f) << row.bubble << " to " << row.head.x;
    // The cloud's middle in the bubble's own coordinates, the same point at which the tail is
    // placed. It has to land on the cloud asked for, so reaching the head may not shift the
    // bubble.
    const Point middle = asks.clip().stageMatrix()(Point{62, -56});
    EXPECT_NEAR(middle.x, row.cloud.x, 0.01f) << row.bubble;
    EXPECT_NEAR(middle.y, row.cloud.y, 0.01f) << row.bubble;
    const float side = std::string_view(row.bubble) == "left" ? -1 : 1;
    // Two lengths in turn show that aim sets the tail's scale rather than multiplying it, neither
    // by what reach left nor by the previous length. At 0.6 the left bubble's tail has an x scale
    // of -0.6.
    for (const float length : {1.0f, 0.6f}) {
      asks.aim(row.cloud, row.size, 0, false, false, length);
      EXPECT_EQ(tail.stance().scale.x, side * length) << row.bubble;
      EXPECT_EQ(tail.stance().scale.y, length) << row.bubble;
    }
  }
}

// A base changes the usual order by name; a step that ends the run keeps the later ones from running.
TEST_F(Mechanisms, APipelineRunsItsStepsInTheOrderItsEditsLeave) {
  using Steps = Pipeline<>;
  const auto noting = [&](std::string name) {
    return Steps::step(name, [this, name] { log.push_back(name); });
  };
  Steps steps({noting("score"), noting("clock"), noting("moods"), noting("bar")});
  // The edits apply one after another, each to the order the last one left: score, moods, clock,
  // bar; then without the bar; then timers after score; then lost before clock.
  steps.moveBefore("moods", "clock")
      .remove("bar")
      .after("score", "timers", [this] { log.push_back("timers"); })
      .before("clock", "lost", [this] {
        log.push_back("lost");
        // Returning false ends the run, so the clock stays in the list of names but is missing
        // from the log. Steps that return nothing let the run go on.
        return false;
      });
  EXPECT_FALSE(steps.run());
  EXPECT_THAT(log, testing::ElementsAre("score", "timers", "moods", "lost"));
  EXPECT_THAT(steps.names(), testing::ElementsAre("score", "timers", "moods", "lost", "clock"));
  // Naming a step that is no longer there throws, so an edit that has lost its target does not
  // pass unnoticed.
  EXPECT_THROW(steps.remove("bar"), std::logic_error);
}

TEST_F(Mechanisms, EachOrderComesOnceOnTheTickAfterItsDelay) {
  struct : Random {
    // Gives the highest number allowed, which makes the delay 19, the top of its range, and the
    // draw the last order left.
    int below(int count) override { return count - 1; }
  } highest;
  Orders orders(highest, {"bed", "stone"});
  orders.setDelay(10, 19);
  // Still busy, so this tick does not count towards the delay.
  EXPECT_FALSE(orders.tick());
  orders.busy = false;
  int ticks = 1;
  while (!orders.tick()) ++ticks;
  // 19 ticks of delay and then the one on which the order comes; ticks starts at 1 to include it.
  EXPECT_EQ(ticks, 20);
  EXPECT_EQ(orders.draw(), "stone");
  EXPECT_EQ(orders.draw(), "bed");
  // A drawn order is taken out, so after both have come there is nothing to draw.
  EXPECT_EQ(orders.draw(), std::nullopt);
}

}  // namespace
}  // namespace glowbox
