/*
 * Builds a small clip tree in each test, drives it with ticks, go-tos and clock steps, and checks
 * what the frame scripts and listeners left behind. Both append to the fixture's log, so an exact
 * match on it proves the order of calls and that nothing else was logged. Scripts are set by class
 * name before show, because showing a clip already runs its frame 1. Requests that cannot be met
 * gather as complaints on the stage.
 */
#include "fixture.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Timeline = StageTest;

TEST_F(Timeline, ListenersRunInOrderBeforeClipsAdvanceAndWrap) {
  scripts["Loop"].at(1, note("frame 1")).at(2, note("frame 2"));
  Clip& loop = show({.className = "Loop", .frames = 2});
  // A hidden clip still ticks and still runs its scripts.
  loop.hide();
  loop.on(On::Tick, [&](Event&) { log.push_back("first"); });
  Listener second = stage.root().on(On::Tick, [&](Event&) { log.push_back("second"); });
  tick();
  second.cancel();
  // With "second" cancelled, this tick logs "first" and then wraps from frame 2 to frame 1.
  tick();
  EXPECT_THAT(log, ElementsAre("frame 1", "first", "second", "frame 2", "first", "frame 1"));
}

TEST_F(Timeline, AClipSentOrCreatedInATickDoesNotAdvanceInIt) {
  const ClipDef* inner = define({.className = "Inner", .frames = 9});
  Clip& outer = show(
      {.className = "Outer", .frames = 9, .placements = {{.name = "inner", .span = {5, 9}, .clip = inner}}});
  // The lambda takes the handle by reference because it is assigned only after the lambda is made;
  // the first read comes in the tick.
  Listener once = outer.on(On::Tick, [&](Event&) {
    outer.gotoAndPlay(5);
    once.cancel();
  });
  tick();
  // 5 and not 6, then 1 and not 2: the go-to replaces this tick's advance for outer and for the
  // child it creates.
  EXPECT_EQ(outer.currentFrame(), 5);
  EXPECT_EQ(outer.child("inner").currentFrame(), 1);

  outer.stop();
  tick();
  EXPECT_EQ(outer.child("inner").currentFrame(), 2) << "a child plays on under a stopped parent";
}

TEST_F(Timeline, NewChildrenRunFrameOneOnceWithSiblingsInPlaceBeforeTheirParent) {
  const ClipDef* a = define({.className = "A"});
  const ClipDef* b = define({.className = "B", .frames = 3});
  scripts["A"].at(1, [&](Clip& clip) {
    log.push_back(clip.name());
    // b can be found although its own frame 1 has not run; "b1" still comes before "b3".
    clip.parent().child("b").gotoAndStop(3);
  });
  scripts["B"].at(1, note("b1")).at(3, note("b3"));
  scripts["Host"].at(2, note("host"));
  Clip& host = show(
      {.className = "Host",
       .frames = 2,
       .placements = {{.name = "a", .span = {2, 2}, .clip = a}, {.name = "b", .span = {2, 2}, .clip = b}}});
  host.gotoAndStop(2);
  // Host is already on frame 2, so this only sets it playing and no script runs twice.
  host.gotoAndPlay(2);
  EXPECT_THAT(log, ElementsAre("a", "b1", "b3", "host"));
  EXPECT_TRUE(host.playing());
  EXPECT_THAT(stage.takeComplaints(), IsEmpty());
}

TEST_F(Timeline, TheLastOfNestedGoTosWinsAndAnOvertakenPoseIsInert) {
  const ClipDef* pose = define({.className = "Pose", .frames = 2});
  scripts["Pose"].at(2, note("pose 2")).at(1, [](Clip& clip) {
    // Host leaves frame 2 and the pose placed there goes with it, so the next go-to does nothing
    // and "pose 2" is never logged.
    clip.parent().gotoAndStop(3);
    clip.gotoAndPlay(2);
  });
  scripts["Host"].at(2, note("host 2")).at(3, note("host 3"));
  Clip& host = show({.className = "Host", .frames = 3, .placements = {{.span = {2, 2}, .clip = pose}}});
  host.gotoAndPlay(2);
  EXPECT_THAT(log, ElementsAre("host 3"));
  EXPECT_FALSE(host.playing());
}

TEST_F(Timeline, FramesClampAndLabelsReachBack) {
  Clip& clip = show({.className = "C", .frames = 5, .labels = {{"two", 2}, {"four", 4}}});
  struct Case {
    Frame sentTo;
    int frame;
    std::string_view current, own;
  };
  // The first element names Case so that the list's type can be deduced. Frame 3 has no label of
  // its own, so its current label is "two", from frame 2.
  for (const Case& c :
       {Case{-3, 1, "", ""}, {"two", 2, "two", "two"}, {3, 3, "two", ""}, {99, 5, "four", ""}}) {
    clip.gotoAndStop(c.sentTo);
    EXPECT_EQ(clip.currentFrame(), c.frame);
    EXPECT_EQ(clip.currentLabel(), c.current);
    EXPECT_EQ(clip.currentFrameLabel(), c.own);
  }
}

TEST_F(Timeline, AChildIsKeptWithinItsPlacementAndNewOnReturn) {
  Clip& host = show({.className = "Host",
                     .frames = 3,
                     .placements = {{.name = "kid", .span = {1, 2}},
                                    {.name = "kid", .span = {3, 3}},
                                    {.name = "top", .span = {1, 3}}}});
  const ClipRef first = host.child("kid");
  first->setX(7);
  first->raise();
  host.gotoAndStop(2);
  // Frames 1 and 2 lie in one placement, so the moved and raised kid carries over.
  EXPECT_EQ(host.child("kid").x(), 7);
  EXPECT_EQ(host.children().back()->name(), "kid");

  host.gotoAndStop(3);
  EXPECT_FALSE(first) << "the same name is not the same placement";
  first->gotoAndStop("anywhere");
  host.gotoAndStop(1);
  EXPECT_EQ(host.child("kid").x(), 0);
  EXPECT_EQ(host.children().back()->name(), "top");
}

TEST_F(Timeline, WhatIsMissingChangesNothingAndIsComplainedOf) {
  scripts["Typo"].stopsAt(1);
  scripts["C"].stopsAt(7);
  Clip& clip = show({.className = "C", .frames = 2});
  // One is for a script whose class is not defined, one for frame 7 of a two-frame clip.
  EXPECT_EQ(stage.takeComplaints().size(), 2u);

  EXPECT_EQ(clip.find("ghost"), nullptr);
  // The whole chain costs one complaint, while find above returns null without any.
  clip.child("ghost").child("arm").gotoAndStop(2);
  clip.gotoAndStop("nowhere");
  EXPECT_TRUE(clip.playing());
  EXPECT_THAT(stage.takeComplaints(), ElementsAre("C has no child \"ghost\"", "C has no label \"nowhere\""));
}

TEST_F(Timeline, AClipThatRemovesItselfFinishesItsScriptAndNeverTicksAgain) {
  scripts["C"].at(3, note("frame 3")).at(2, [&](Clip& clip) {
    clip.removeFromParent();
    log.push_back("still " + clip.className());
  });
  const ClipRef clip = show({.className = "C", .frames = 3});
  clip->on(On::Removed, [&](Event&) { log.push_back("removed"); });
  clip->on(On::Tick, [&](Event&) { log.push_back("tick"); });
  // The first tick logs all three entries; the other two find the clip gone.
  tick(3);
  EXPECT_THAT(log, ElementsAre("tick", "removed", "still C"));
  EXPECT_FALSE(clip);
  EXPECT_EQ(stage.listenerCount(), 0u);
}

TEST_F(Timeline, TweensRunOnClockTimeAndEndWithTheirOwner) {
  Clip& host = show({.className = "Host", .placements = {{.name = "a"}, {.name = "b"}}});
  const auto slide = [&](const char* name) {
    return stage.tween(host.child(name), {.position = Point{100, 0}, .seconds = 0.4f, .onEnd = [=, this] {
                                            log.push_back(name);
                                          }});
  };
  slide("a");
  const Tween doomed = slide("b");
  tick(20);
  stage.advanceClock(200);
  // Half the 0.4 seconds covers 75 of 100, not 50: the tween starts fast and slows down. The 20
  // ticks before it added nothing.
  EXPECT_FLOAT_EQ(host.child("a").x(), 75);
  // Holding the clip keeps it alive, so the tween must end because of the removal and not because
  // its owner was destroyed.
  const auto kept = host.child("b").shared_from_this();
  kept->removeFromParent();
  EXPECT_FALSE(doomed.running());
  stage.advanceClock(200);
  EXPECT_THAT(log, ElementsAre("a"));
}

}  // namespace
}  // namespace glowbox
