/*
 * Presses, releases and drags at fixed points of a small scene, and checks which clip is named and
 * which events are heard. The scene is a floor with a doll on it, whose hat is a child clip beside
 * its body. objectAt() gives the names directly, while record() logs the target of each event that
 * reaches a clip, so bubbling shows in the log.
 */
#include "fixture.h"

namespace glowbox {
namespace {

using testing::ElementsAre;

class Pointer : public StageTest {
 protected:
  static constexpr Point kOnBody{10, 10}, kOnHat{60, 10}, kOnFloor{200, 10};

  // A floor, and on it a doll whose own picture is its body and whose child is its hat.
  Clip& scene() {
    const ClipDef* doll =
        define({.className = "Doll",
                .frames = 2,
                .startsStopped = true,
                .placements = {
                    {.span = {1, 2}, .touchArea = Rect{0, 0, 50, 50}},
                    {.name = "hat", .span = {1, 2}, .unseen = {{2, 2}}, .touchArea = Rect{50, 0, 50, 50}}}});
    return show({.className = "Scene",
                 .placements = {{.name = "floor", .touchArea = kStageRect}, {.name = "doll", .clip = doll}}});
  }
  void record(Clip& clip, On type, std::string word) {
    // Logs the clip the event is about, which may be a child of the one that listens.
    clip.on(type, [this, word](Event& event) { log.push_back(word + " " + event.target.name()); });
  }
};

TEST_F(Pointer, TheTwoSwitchesDecideWhoIsNamed) {
  Clip& doll = scene().child("doll");
  struct Case {
    bool self, children;
    std::string body, hat;
  };
  // A doll that takes no presses itself lets the body's point through to the floor. With its
  // children switched off, the hat's point counts as the doll's own if the doll takes presses.
  for (const Case& c : {Case{true, true, "doll", "hat"},
                        {true, false, "doll", "doll"},
                        {false, true, "floor", "hat"},
                        {false, false, "floor", "floor"}}) {
    doll.setPresses(c.self, c.children);
    EXPECT_EQ(stage.objectAt(kOnBody).name(), c.body);
    EXPECT_EQ(stage.objectAt(kOnHat).name(), c.hat);
  }
}

TEST_F(Pointer, WhatCannotBeSeenTakesNoPressButKeepsItsBox) {
  Clip& doll = scene().child("doll");
  doll.gotoAndStop(2);
  EXPECT_EQ(stage.objectAt(kOnHat).name(), "floor");
  doll.hide();
  EXPECT_EQ(stage.objectAt(kOnBody).name(), "floor");
  doll.parent().setPosition({300, 20});
  doll.mirror();
  // Mirroring turns the span from 0 to 100 into -100 to 0, and the parent at x = 300 moves it to
  // 200 to 300. The width still includes the unseen hat.
  EXPECT_EQ(doll.box(), (Rect{200, 20, 100, 50}));
  EXPECT_FALSE(show({.className = "Empty"}).meets(doll.parent()));
}

// A batch skips what lies out of reach and keeps what it has learnt of each clip, for that batch only.
TEST_F(Pointer, ABatchOfPointsNamesWhatSinglePressesName) {
  Clip& room = scene();
  Clip& doll = room.child("doll");
  Clip& window = show({.className = "Window", .touchArea = Rect{0, 0, 60, 50}});
  // The window covers part of the scene but must not be named itself; it serves as a mask later.
  window.setPressable(false);
  std::vector<Point> grid;
  // Coordinates end in 5 while the edges of doll and window lie at multiples of 10, so no point
  // falls on such an edge.
  for (float y = -5; y < 300; y += 10)
    for (float x = -5; x < 450; x += 10) grid.push_back({x, y});

  // Each step adds to those before it: the window moves while it masks the moved doll.
  const std::vector<std::function<void()>> steps = {
      [] {},
      [&] {
        doll.child("hat").setPosition({300, 200});
      },  // out of its parent's own area
      [&] { doll.setMask(&window); },
      [&] {
        doll.setPosition({100, 100});
      },  // after a batch has learnt where it was
      [&] { window.setX(150); },
  };
  for (size_t step = 0; step < steps.size(); ++step) {
    steps[step]();
    std::vector<std::string> single, batch;
    for (const Point point : grid) single.push_back(stage.objectAt(point).name());
    // Answering false for each point makes the batch go through the whole grid and find nothing.
    EXPECT_FALSE(stage.firstPointAt(grid, [&](const Clip& named) {
      batch.push_back(named.name());
      return false;
    }));
    EXPECT_EQ(batch, single) << "step " << step;
    const auto hat = std::ranges::find(single, "hat");
    // The batch must stop at the first point in grid order that names the hat, or give nothing
    // where the hat can't be pressed.
    EXPECT_EQ(stage.firstPointAt(grid, [](const Clip& named) { return named.name() == "hat"; }),
              hat == single.end() ? std::nullopt : std::optional(grid[size_t(hat - single.begin())]))
        << "step " << step;
  }
}

TEST_F(Pointer, AHandlerThatDropsItsOwnTreeGoesOnAndThePressStillBubbles) {
  const ClipRef room = scene();
  room->child("doll").on(On::Press, [&](Event& event) {
    // The tree goes while its own handler runs, yet the handler can still use it, and the root
    // hears the press afterwards. Once the press is over, the reference is empty.
    room->removeChildren();
    room->removeFromParent();
    log.push_back("after " + event.target.name() + " in " + room->className());
  });
  record(stage.root(), On::Press, "root hears");
  stage.press(kOnHat);
  EXPECT_THAT(log, ElementsAre("after hat in Scene", "root hears hat"));
  EXPECT_FALSE(room);
}

TEST_F(Pointer, AClickNeedsOneObjectAndRollOverDoesNotBubble) {
  Clip& doll = scene().child("doll");
  record(doll, On::Click, "click");
  record(doll, On::Over, "over");
  record(doll, On::Out, "out");
  record(doll, On::RollOver, "roll");
  stage.press(kOnBody);
  stage.release(kOnHat);
  stage.press(kOnHat);
  stage.release(kOnHat);
  // Pressing the body and releasing on the hat makes no click. Moving to the hat brings an "over"
  // that bubbles to the doll, but no second "roll".
  EXPECT_THAT(log, ElementsAre("over doll", "roll doll", "out doll", "over hat", "click hat"));
}

TEST_F(Pointer, ADraggedClipIsAtThePointerBeforeThePressIsHandled) {
  Clip& room = scene();
  room.setPosition({20, 0});
  stage.startDrag(room.child("doll"));
  Point seen;
  // The room is shifted by 20, so the doll must be placed at x = 180 within it to stand at 200 on
  // the stage.
  room.on(On::Press, [&](Event&) { seen = room.child("doll").stageMatrix().origin(); });
  stage.press(kOnFloor);
  EXPECT_EQ(seen, kOnFloor);
}

}  // namespace
}  // namespace glowbox
