/*
 * Drives a started game through the stage with moves, presses and ticks, and checks what reaches
 * the running level and what is left when that level goes. Each test builds its own Rig, whose
 * probe level notes its input in `heard`. When the rig is destroyed, complaints left on the stage
 * fail the test too.
 */
#include "rig.h"

namespace glowbox {
namespace {

using testing::ElementsAre;

constexpr Point kOnToy{120, 120}, kOnFloor{400, 400};

TEST(Container, ForwardsEachInputOnceButNoRelease) {
  Rig rig("Bublin");
  rig.startLevel(1);
  rig.stage.move(kOnFloor);
  rig.stage.press(kOnToy);
  rig.stage.release(kOnToy);
  rig.stage.tick();
  EXPECT_THAT(rig.level()->heard, ElementsAre("roll", "move", "out floor", "down handle", "tick"));
  EXPECT_EQ(rig.level()->currentFrame(), 1);
}

TEST(Container, ALevelThatEndsItselfIsStoppedEmptiedAndHearsNoMore) {
  Rig rig("Whisko");
  rig.startLevel(3);
  // Shares ownership, so the level can still be looked at once the game has dropped it; the
  // closing count of 1 shows that nothing else holds on to it.
  const auto level = rig.level();
  const auto toy = level->child("toy").shared_from_this();
  ASSERT_TRUE(toy->playing());
  // Runs inside the level's own tick handler, so the level is ended while it is still handling
  // input.
  level->reaction = [&] { rig.game->endLevel(0); };

  rig.stage.tick();
  rig.stage.tick();
  rig.stage.press(kOnToy);
  EXPECT_THAT(level->heard, ElementsAre("tick"));
  EXPECT_FALSE(toy->playing());
  EXPECT_TRUE(level->children().empty());
  EXPECT_EQ(level.use_count(), 1);
}

TEST(Container, AGlideEndsWithItsLevel) {
  for (const bool dropped : {false, true}) {
    Rig rig("Bublin");
    rig.startLevel(1);
    const auto toy = rig.level()->child("toy").shared_from_this();
    bool calledBack = false;
    rig.stage.tween(*toy, {.position = Point{}, .seconds = 0.4f, .onEnd = [&] { calledBack = true; }});
    rig.stage.advanceClock(200);
    // Half of the 0.4 s glide is over here. The next 200 ms would complete it, so the callback
    // comes only if the level was kept.
    if (dropped) rig.game->createYouLose();
    rig.stage.advanceClock(200);
    EXPECT_EQ(calledBack, !dropped);
  }
}

TEST(Container, WithoutALevelItIgnoresItsInput) {
  // One number below and one above the rig's levels 1 to 4.
  for (const int number : {0, 5}) {
    Rig rig("Whisko");
    rig.startLevel(number);
    EXPECT_EQ(rig.game->level(), nullptr);
    // Something to press, as an empty container has no shape.
    rig.game->child("container").addChild(rig.stage.create(rig.game->art(), "Level"));
    EXPECT_EQ(rig.stage.press(kOnFloor).name(), "floor");
    rig.stage.move(kOnToy);
    rig.stage.tick();
    rig.game->clearGraphics();
    EXPECT_TRUE(rig.game->children().empty());
  }
}

}  // namespace
}  // namespace glowbox
