// The cat's ward: the torch's and the brush's strokes, the brush that hands on by itself, and Jake's first
// talk and "no".
#include <algorithm>
#include <set>

#include "driver/view.h"
#include "level_test.h"
#include "stage/draw_list.h"
#include "stage/drawing.h"

namespace glowbox {
namespace {

class CatWard : public LevelTest {
 protected:
  CatWard() : LevelTest("Vetmend", 3) {}

  // The walkthrough's presses, one at a time, until the copy is in hand.
  void playUntilHolding(std::string_view copy) {
    for (int press = 0; press < 60 && inHand() != copy; ++press) playSteps(1);
    ASSERT_EQ(inHand(), copy);
  }
  // Moves to and fro within an area, each move one stroke.
  void stroke(const std::string& area, int strokes) {
    const Rect box = driver.get(area).box;
    for (int i = 0; i < strokes; ++i) driver.move(box.centre() + Point{i % 2 ? 6.f : -6.f, 0});
  }
};

struct TorchRub {
  int inside, outside;  // strokes over her face, then beside the close-up
  int bar;              // the torch bar's frame after them
  bool done;            // the torch is put away
};

// One step of the bar for two strokes over her face; eleven steps fill it.
TEST_F(CatWard, TheTorchBarCountsTwoStrokesOverHerFaceAStep) {
  for (const TorchRub rub : {TorchRub{1, 0, 1, false}, TorchRub{2, 0, 2, false}, TorchRub{21, 0, 11, false},
                             TorchRub{22, 0, 12, true}, TorchRub{0, 40, 1, false}, TorchRub{10, 30, 6, false},
                             TorchRub{60, 0, 12, true}}) {
    SCOPED_TRACE(testing::Message() << rub.inside << " inside, " << rub.outside << " outside");
    driver.level("Vetmend", 3);
    playUntilHolding("Dtorch");
    waitFor("roxyZoom", "activity");
    const int before = points();
    stroke("roxyZoom.hitcat", rub.inside);
    for (int i = 0; i < rub.outside; ++i) driver.move({60.f + i % 2, 440});
    EXPECT_EQ(frame("roxyZoom.torchBar"), rub.bar);
    driver.tick(2);
    EXPECT_EQ(inHand(), rub.done ? "" : "Dtorch");
    EXPECT_EQ(points(), before + (rub.done ? 100 : 0));
    if (rub.done)
      driver.tickUntil(
          [&] { return seen("dhint") && pose("dhint") == "end" && pose("dhint.hint") == "h_opener"; },
          "h_opener", 200);
  }
}

struct Brushing {
  int upper, lower;            // strokes on each row, in turn
  int upperFrame, lowerFrame;  // the rows' frames after them
  bool done;                   // the brush is put back and the jet is next
};

// Both rows share one count: two strokes brush a row three frames cleaner, and a clean row stops counting.
TEST_F(CatWard, TheBrushCountsTwoStrokesARowStepOnOneCounter) {
  for (const Brushing brush :
       {Brushing{1, 0, 1, 1, false}, Brushing{2, 0, 4, 1, false}, Brushing{4, 0, 7, 1, false},
        Brushing{9, 0, 7, 1, false}, Brushing{1, 1, 1, 4, false}, Brushing{4, 3, 7, 4, false},
        Brushing{4, 4, 7, 7, true}, Brushing{20, 4, 7, 7, true}}) {
    SCOPED_TRACE(testing::Message() << brush.upper << " upper, " << brush.lower << " lower");
    driver.level("Vetmend", 3);
    playUntilHolding("Dbrush");
    const int before = points();
    stroke("roxyZoom.upperhit", brush.upper);
    stroke("roxyZoom.lowerhit", brush.lower);
    EXPECT_EQ(frame("roxyZoom.roxy1.teeth.upper"), brush.upperFrame);
    EXPECT_EQ(frame("roxyZoom.roxy1.teeth.lower"), brush.lowerFrame);
    EXPECT_EQ(inHand(), brush.done ? "" : "Dbrush");
    driver.tick();
    EXPECT_EQ(points(), before + (brush.done ? 100 : 0));
    EXPECT_EQ(pose("dhint.hint"), brush.done ? "h_jet" : "h_brushing");
  }
}

// The brush holder chooses no kind of brush: the paste runs onto the plain brush, which then becomes the
// tool.
TEST_F(CatWard, ThePastedBrushPlaysOnAndAsksToBeTaken) {
  playUntilHolding("Dpaste");
  EXPECT_EQ(pose("dhint.hint"), "h_paste1");
  playSteps(1);
  EXPECT_EQ(frame("roxyZoom.brush"), 2);
  driver.tickUntil([&] { return pose("dhint.hint") == "h_brush2"; }, "h_brush2", 100);
  EXPECT_EQ(frame("roxyZoom.brush.brush"), 12);
  EXPECT_EQ(frame("roxyZoom.brush"), 2);
}

// The close-up shows the opener that is in Roxy's mouth: by the brushing, the first one is in the bin.
TEST_F(CatWard, TheMouthCloseUpShowsTheOpenerInHerMouth) {
  playUntilHolding("Dbrush");
  const View view(*driver.runningLevel());
  const auto openers = [](const Clip& clip) {
    DrawList list;
    clip.paint(list, {});
    std::set<std::string> names;
    for (const DrawOp& op : list.ops) {
      if (op.kind == DrawOp::Kind::Sprite && op.drawing->name().starts_with("mouth-opener"))
        names.insert(op.drawing->name());
    }
    return names;
  };
  const std::set<std::string> inHerMouth = openers(view.object("roxy1"));
  ASSERT_FALSE(inHerMouth.empty());
  EXPECT_EQ(openers(view.object("roxyZoom")), inHerMouth);
}

// Jake answers only once his first talk is over and the hand points at him.
TEST_F(CatWard, JakeTakesNoPressBeforeHisFirstTalkEnds) {
  driver.tick(5);
  pressOver("jack.jackhit");
  driver.tick();
  EXPECT_EQ(pose("jack"), "jakewidroxy");
  EXPECT_EQ(points(), 0);
  waitFor("hand", "hand_jack");
  pressOver("jack.jackhit");
  driver.tick();
  EXPECT_EQ(pose("jack"), "say unwell");
  EXPECT_EQ(points(), 100);
}

// Roxy scratches at the opener for as long as she has it, but Jake says no once.
TEST_F(CatWard, JakeSaysNoOnceWhileRoxyScratchesOn) {
  playUntilHolding("Drat");
  const auto noes = [](const std::vector<std::string>& ids) { return std::ranges::count(ids, "SOUND_JNO"); };
  EXPECT_EQ(noes(heard()), 1);
  driver.tick(300);
  EXPECT_EQ(pose("roxy1"), "Opener play");
  EXPECT_EQ(noes(heard()), 0);
}

}  // namespace
}  // namespace glowbox
