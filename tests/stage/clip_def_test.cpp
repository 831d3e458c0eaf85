#include "stage/clip_def.h"

#include <gtest/gtest.h>

namespace glowbox {
namespace {

class Dot : public Drawing {
 public:
  const std::string& name() const override { return name_; }
  Rect bounds() const override { return {0, 0, 1, 1}; }
  bool covers(Point) const override { return true; }
  Bitmap rasterise(float) const override { return {}; }

 private:
  std::string name_ = "dot";
};

// Stands for a puppet's performance, whose every collecting solves its rig.
class Counted : public Picture {
 public:
  explicit Counted(const Drawing& drawing) : drawing_(drawing) {}
  void paint(const Easel&) const override {}
  void collect(float scale, Needs& needs) const override {
    ++asked;
    needs.push_back({&drawing_, scale});
  }
  mutable int asked = 0;

 private:
  const Drawing& drawing_;
};

Placement placed(const ClipDef& clip, float scale = 1, FrameSpan span = {1, 3}) {
  Placement placement{.span = span, .clip = &clip};
  placement.motion.keys.front().stance.scale = {scale, scale};
  return placement;
}

// A level meets its poses and clouds many times over at the same sizes, and each meeting had asked its
// pictures again: a hundred times more needs than drawings.
TEST(ClipNeeds, EachPictureIsAskedOnceASizeAndTheNeedsKeepTheOrderTheyAreMetIn) {
  const Dot body, face;
  const auto bodyPicture = std::make_shared<Counted>(body), facePicture = std::make_shared<Counted>(face);
  ClipDef pose{.className = "Pose"};
  pose.placements = {Placement{.picture = bodyPicture}, Placement{.picture = facePicture}};
  ClipDef cloud{.className = "Cloud"};
  cloud.placements = {placed(pose), placed(pose), placed(pose, 2), placed(pose)};
  ClipDef level{.className = "Level", .frames = 3};
  level.placements = {placed(cloud), placed(pose, 2), placed(cloud), placed(pose, 3, {3, 3})};

  const Needs everything = level.needs();
  EXPECT_EQ(everything, (Needs{{&body, 1}, {&face, 1}, {&body, 2}, {&face, 2}, {&body, 3}, {&face, 3}}));
  EXPECT_EQ(bodyPicture->asked, 3);
  EXPECT_EQ(facePicture->asked, 3);

  EXPECT_EQ(level.needs(1), (Needs{{&body, 1}, {&face, 1}, {&body, 2}, {&face, 2}}))
      << "only what frame 1 holds";
  EXPECT_EQ(level.needs(3), everything);
}

}  // namespace
}  // namespace glowbox
