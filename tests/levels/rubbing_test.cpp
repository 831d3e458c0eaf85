#include "levels/rubbing.h"

#include "../stage/fixture.h"

namespace glowbox {
namespace {

// A level with two spots side by side, each 100 wide, and a cover over the left one.
class Rubbings : public StageTest {
 protected:
  Clip& level(int spotFrames = 12) {
    scripts.clear();
    const ClipDef* spot = define({.className = "Spot",
                                  .frames = spotFrames,
                                  .startsStopped = true,
                                  .labels = {{"end", spotFrames}},
                                  .touchArea = Rect{0, 0, 100, 100}});
    scripts["Spot"].at(spotFrames, [](Clip& full) { full.stop(); });
    const ClipDef* cover = define({.className = "Cover", .touchArea = Rect{0, 0, 100, 100}});
    Clip& made = show({.className = "Level",
                       .placements = {{.name = "left", .clip = spot},
                                      {.name = "right", .clip = spot},
                                      {.name = "cover", .clip = cover}}});
    made.child("right").setX(200);
    return made;
  }
  // A stroke with the pointer at x, naming what is there.
  void stroke(Rubbing& rubbing, Clip& level, float x) {
    Clip& target = level.child(x < 100 ? "cover" : x >= 200 ? "right" : "left");
    Event move{.type = On::Move, .target = target, .point = {x, 50}};
    if (rubbing.move(level, move)) log.push_back("done");
  }
  Rubbing::Rules rules(Rubbing::Change change, int by = 1) {
    return {.spots = {{.clip = "left", .change = change, .by = by},
                      {.clip = "right", .change = change, .by = by}},
            .lands = Rubbing::Lands::InBox,
            .stroked = [this] { ++strokes; },
            .then = [this] { log.push_back("then"); }};
  }
  int strokes = 0;
};

// Each way of changing ends the rub only once both spots are done, and only once.
TEST_F(Rubbings, TheRubEndsOnceWhenEverySpotIsDone) {
  const struct {
    Rubbing::Change change;
    int by, strokesOnEach;
  } table[] = {{Rubbing::Change::Count, 3, 3}, {Rubbing::Change::Step, 5, 3}, {Rubbing::Change::Fade, 1, 1}};
  for (const auto& [change, by, strokesOnEach] : table) {
    log.clear();
    Clip& scene = level();
    Rubbing rubbing(rules(change, by));
    for (int count = 0; count < strokesOnEach; ++count) stroke(rubbing, scene, 50);
    for (int count = 0; count < strokesOnEach * 2; ++count) stroke(rubbing, scene, 50);
    EXPECT_THAT(log, testing::IsEmpty()) << "the left spot alone, " << int(change);
    for (int count = 0; count < strokesOnEach; ++count) stroke(rubbing, scene, 250);
    EXPECT_THAT(log, testing::ElementsAre("then", "done")) << int(change);
  }
}

TEST_F(Rubbings, AStepStopsAtTheEndAndAFadeHidesTheSpot) {
  Clip& scene = level(13);
  Rubbing steps(rules(Rubbing::Change::Step, 5));
  for (int count = 0; count < 3; ++count) stroke(steps, scene, 50);
  EXPECT_EQ(scene.child("left").currentFrame(), 13);
  Rubbing fades(rules(Rubbing::Change::Fade));
  stroke(fades, scene, 250);
  EXPECT_FALSE(scene.child("right").visible());
  EXPECT_EQ(scene.child("right").stance().alpha, 0);
}

// The soap: a spot lathers only while the pointer moves over it, and a full one takes no more strokes.
TEST_F(Rubbings, APlayingSpotRunsWhileStrokedAndHaltsWhenThePointerLeaves) {
  Clip& scene = level(4);
  bool soapInHand = true;
  Rubbing::Rules played = rules(Rubbing::Change::Play);
  played.when = [&] { return soapInHand; };
  Rubbing rubbing(std::move(played));
  stroke(rubbing, scene, 50);
  tick(2);
  rubbing.out(scene);
  tick(5);
  EXPECT_EQ(scene.child("left").currentFrame(), 3);
  stroke(rubbing, scene, 50);
  tick(5);
  EXPECT_EQ(scene.child("left").currentFrame(), 4);
  stroke(rubbing, scene, 50);
  EXPECT_EQ(strokes, 2) << "a full spot";
  soapInHand = false;
  stroke(rubbing, scene, 250);
  tick(5);
  EXPECT_EQ(scene.child("right").currentFrame(), 1) << "nothing in hand rubs";
  soapInHand = true;
  stroke(rubbing, scene, 250);
  tick(5);
  EXPECT_THAT(log, testing::IsEmpty()) << "a spot fills between moves";
  stroke(rubbing, scene, 250);
  EXPECT_THAT(log, testing::ElementsAre("then", "done"));
}

// The cloth: one count of strokes for both drops, so a drop wiped already still takes its share.
TEST_F(Rubbings, StrokesTowardAChangeAreCountedOverAllSpots) {
  Clip& scene = level();
  Rubbing::Rules wiped = rules(Rubbing::Change::Fade);
  wiped.strokesPerChange = 2;
  Rubbing rubbing(std::move(wiped));
  for (int count = 0; count < 6; ++count) stroke(rubbing, scene, 50);
  EXPECT_FALSE(scene.child("left").visible());
  stroke(rubbing, scene, 250);
  EXPECT_TRUE(scene.child("right").visible()) << "the strokes over the wiped drop were counted";
  stroke(rubbing, scene, 250);
  EXPECT_THAT(log, testing::ElementsAre("then", "done"));
  EXPECT_EQ(strokes, 8);
}

// A stroke on the target is one that the move names; a stroke in the box counts whatever lies over it.
TEST_F(Rubbings, StrokesLandOnTheNamedTargetOrAnywhereInTheBox) {
  for (const auto& [lands, counted] : {std::pair{Rubbing::Lands::OnTarget, 1}, {Rubbing::Lands::InBox, 2}}) {
    strokes = 0;
    Clip& scene = level();
    Rubbing::Rules counting = rules(Rubbing::Change::Count, 10);
    counting.lands = lands;
    Rubbing rubbing(std::move(counting));
    stroke(rubbing, scene, 50);   // under the cover
    stroke(rubbing, scene, 250);  // in the open
    EXPECT_EQ(strokes, counted) << int(lands);
  }
}

}  // namespace
}  // namespace glowbox
