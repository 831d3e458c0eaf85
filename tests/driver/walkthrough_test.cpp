/*
 * Checks how the rules of a walkthrough turn the look of a level into the next step. The tests
 * pose the clips by hand with frames, drags and glides, and next() describes the step for a fresh
 * View of them; the step itself is not carried out. The last test covers where a press has to aim.
 */
#include "driver/walkthrough.h"

#include <gtest/gtest.h>

#include "art/library.h"
#include "driver/paths.h"
#include "stage/stage.h"

namespace glowbox::walk {
namespace {

class Yard : public ::testing::Test {
 protected:
  Yard() { stage_.root().addChild(level_); }

  std::string next() const { return kRules.next(View(*level_)).describe(); }
  Clip& child(std::string_view path) const { return level_->child(path); }
  // Puts the bubble at rest on frame 3 and its hint on the frame named after the wish. A rule
  // needs both: a hint in a bubble that is not at rest gives "wait".
  void ask(std::string_view bubble, std::string_view wish) {
    child(bubble).gotoAndStop(3);
    child(bubble).child("hint").gotoAndStop(wish);
  }

  const Walkthrough kRules{.rules{
      {wish("left", "h_ball"), bring("ball", "cat").once("hand")},
      {wish("right", "h_brush"), bring("brush", "cat").rubbing()},
  }};
  Library art_{{TEST_ART}};
  Stage stage_;
  // Declared last, as it is made by `stage_` from `art_`.
  std::shared_ptr<Clip> level_ = stage_.create(art_, "Yard");
};

TEST_F(Yard, AThingIsTakenOnceItsBubbleRestsAndDroppedOnceTheHandShows) {
  child("left.hint").gotoAndStop("h_ball");
  EXPECT_EQ(next(), "wait");
  child("left").gotoAndPlay(2);
  EXPECT_EQ(next(), "wait");
  ask("left", "h_ball");
  EXPECT_EQ(next(), "press ball");
  // The rule and the press name "ball", but the clip that is carried is "Dball".
  stage_.startDrag(child("Dball"));
  EXPECT_EQ(next(), "wait");
  child("hand").show();
  EXPECT_EQ(next(), "drop on cat");
}

TEST_F(Yard, WhatIsInHandGoesToWhoeverWantsItOrElseBack) {
  // The only wish is for the ball, so the brush in hand has to go back first. Once the right
  // bubble asks for it, the same drag becomes a rub.
  ask("left", "h_ball");
  stage_.startDrag(child("Dbrush"));
  EXPECT_EQ(next(), "put back what is carried");
  ask("right", "h_brush");
  EXPECT_EQ(next(), "rub cat");

  stage_.stopDrag();
  // While the brush glides home the answer is "wait", although the ball is already wanted; 400 ms
  // complete the 0.4 s.
  stage_.tween(child("Dbrush"), {.position = Point{}, .seconds = 0.4f});
  EXPECT_EQ(next(), "wait");
  stage_.advanceClock(400);
  EXPECT_EQ(next(), "press ball");
}

TEST_F(Yard, APressAimsAtTheMiddleOrAtWhateverIsLeftUncovered) {
  EXPECT_EQ(pressPoint(child("ball")), child("ball").box().centre());

  // Moved 8 aside, the cat covers the ball's middle but leaves a sliver. Placed exactly over it,
  // it leaves no point to press.
  child("cat").setPosition(child("ball").position() + Point{8, 0});
  const std::optional<Point> sliver = pressPoint(child("ball"));
  ASSERT_TRUE(sliver);
  EXPECT_EQ(stage_.objectAt(*sliver).name(), "ball");

  child("cat").setPosition(child("ball").position());
  EXPECT_FALSE(pressPoint(child("ball")));
}

}  // namespace
}  // namespace glowbox::walk
