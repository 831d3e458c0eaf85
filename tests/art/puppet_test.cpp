/*
 * Checks how puppets are performed from one line of a clip: where the parts lie on a given frame,
 * which drawings are chosen and in what order they are painted. The fixture loads a small cast
 * once, and `perform` then builds a game library on top of it for each line. Results are read from
 * the `DrawList` that painting fills, by drawing names and matrices, without rasterising anything.
 * The last tests do the same with the real cast, over many frames and clock values, and one tests
 * the limb geometry by itself.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "art/library.h"
#include "art/two_bone.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The groups are empty because only their names matter here. `twin` has an arm but no face, so its
// face has to come from `doll`.
constexpr const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
<g id="doll-face-calm"/><g id="doll-face-glad"/><g id="doll-face-shut"/><g id="doll-arm"/><g id="twin-arm"/>
<g id="ball"/><g id="cup"/>
</svg>)";

// The arm lies at x = `move`, so its place tells the time.
constexpr const char* kPuppets = R"(
puppet doll usually=low
  joint arm slide=move
  joint grip on=arm at=0,5
  part face on=origin by=look
  socket holds on=grip
  part arm on=arm
  mood normal look=calm
  mood glad look=glad
  blink if=look:calm look=shut
  set mood=normal

posture low
posture high
  0 move=100,0

action slide
  0 ease=linear move=0,0 mood=normal
  4 move=40,0 mood=glad beat
  8 move=80,0
)";

// In the action `slide` the arm goes 10 to the right per frame, from 0 to 80 in 8 frames, so an
// expected x divided by 10 is the moment of the action being shown.
class Puppets : public testing::Test {
 protected:
  Puppets() {
    fs::create_directories(folder_ / "cast");
    fs::create_directories(folder_ / "game");
    std::ofstream(folder_ / "cast/doll.svg") << kSheet;
    std::ofstream(folder_ / "cast/doll.puppets") << kPuppets;
    // The cast is read here, so its files must be complete by now. The empty `game` folder is
    // filled by each test.
    cast_.emplace(std::vector{folder_ / "cast"});
  }
  ~Puppets() override { fs::remove_all(folder_); }

  // The line in a game's clip of so many frames.
  const Picture& perform(const std::string& line, int frames = 1, const std::string& ownPuppets = "") {
    std::ofstream(folder_ / "game/own.puppets") << ownPuppets;
    std::ofstream(folder_ / "game/clips.yaml") << "A:\n  frames: " << frames << "\n  show:\n    - " << line;
    // This destroys the former game library first, so be done with a picture from one call before
    // making the next.
    game_.emplace(std::vector{folder_ / "game"}, &*cast_);
    return *game_->find("A")->placements.front().picture;
  }

  static DrawList painted(const Picture& picture, int frame, int clock = 0) {
    DrawList list;
    // `frame` counts from 0 and is the place in the clip. `clock` is given separately and can run
    // while the frame stands still.
    picture.paint({list, {}, frame, clock, {}});
    return list;
  }

  static std::vector<std::string> names(const DrawList& list) {
    std::vector<std::string> result;
    for (const DrawOp& op : list.ops)
      result.push_back(op.drawing->name().substr(0, op.drawing->name().find(' ')));
    return result;
  }

  fs::path folder_ = fs::temp_directory_path() / ("glowbox-puppets-" + std::to_string(getpid()));
  // `game_` points to `cast_`. Members are destroyed in reverse order, so the game goes first, and
  // the order of the two names matters.
  std::optional<Library> cast_, game_;
};

TEST_F(Puppets, AnActionLiesInTimeAsTheLineSays) {
  struct Case {
    const char* line;
    int frames, frame;
    float x;
  };
  // In a clip of 17 frames the action's 8 spread over 16 steps, so frame 4 is moment 2 and x is
  // 20. With `beat=13` the marked key falls on frame 12, as numbers in such a line count from 1
  // and painted frames from 0. In a clip of one frame the two counts agree: frame 4 is halfway
  // from key 2 to key 6, so x is 50 of 100.
  const Case cases[]{
      {"doll slide", 1, 10, 20},  // repeats at its own pace
      {"doll slide once", 1, 30, 80},
      {"doll slide", 17, 4, 20},  // stretched, to end on the last frame
      {"doll slide", 17, 16, 80},
      {"doll slide times=2", 17, 10, 20},
      {"doll slide beat=13", 17, 12, 40},
      {"doll slide beat=13", 17, 14, 60},
      {"doll slide slide once", 1, 14, 20},
      {"doll high slide", 1, 2, 120},  // adds to the posture
      {"doll slide move=7,0", 1, 2, 7},
      {"doll slide | 5 move=0,0 | 9 move=~", 17, 4, 0},  // keys take over, unstretched
      {"doll slide | 5 move=0,0 | 9 move=~", 17, 10, 50},
      {"doll | 3 move=5,0 | 6 move=9,0 | 9 like=3", 17, 8, 5},
      {"doll | 2 move=0,0 | 6 posture=high", 1, 4, 50},
  };
  for (const Case& c : cases) {
    // The arm is the last part of the puppet, so it is the last operation in the list.
    EXPECT_NEAR(painted(perform(c.line, c.frames), c.frame).ops.back().matrix.tx, c.x, 0.01)
        << c.line << " on frame " << c.frame;
  }
}

TEST_F(Puppets, TheLinesMoodBeatsTheActionsAndAKeyBeatsBoth) {
  // Frame 5 is past the action's key at 4, which turns the mood to glad. On the same frame a mood
  // given in the line keeps the face calm, until the line's own key at 6.
  EXPECT_EQ(names(painted(perform("doll slide"), 5))[0], "doll-face-glad");
  const Picture& picture = perform("doll slide mood=normal | 6 mood=glad");
  EXPECT_EQ(names(painted(picture, 5))[0], "doll-face-calm");
  EXPECT_EQ(names(painted(picture, 8))[0], "doll-face-glad");
}

TEST_F(Puppets, PropsAndRidersSitAtTheirSocketsDepth) {
  const Picture& picture =
      perform("doll move=30,0 holds=(ball at=1,1) | 3 holds=(doll holds=cup) | 6 holds=~");
  // The socket is declared between face and arm, so what it holds is painted over the one and
  // under the other.
  EXPECT_THAT(names(painted(picture, 0)), ElementsAre("doll-face-calm", "ball", "doll-arm"));
  // The arm is moved by 30, the grip sits 5 below it and the ball is placed at (1, 1) from there:
  // (31, 6).
  EXPECT_EQ(painted(picture, 0).ops[1].matrix.origin(), (Point{31, 6}));
  EXPECT_THAT(names(painted(picture, 6)), ElementsAre("doll-face-calm", "doll-arm"));

  // The doll in the hand has the same socket, which is not for the holder's riders.
  DrawList list;
  std::vector<std::pair<size_t, Point>> calls;
  const std::function<void(std::string_view, const Matrix&)> atSocket = [&](auto, const Matrix& matrix) {
    calls.emplace_back(list.ops.size(), matrix.origin());
  };
  picture.paint({list, {}, 3, 0, {}, &atSocket});
  // Exactly one call, though two dolls are painted. By then the list has four entries: the
  // holder's face, then the held doll's face, cup and arm. So the call comes after the prop and
  // before the holder's own arm.
  EXPECT_THAT(calls, ElementsAre(std::pair{size_t{4}, Point{30, 5}}));
}

TEST_F(Puppets, AGamesVariantTakesItsOwnPartsAndActionsFirst) {
  const DrawList list =
      painted(perform("twin high slide", 1, "puppet twin from=doll\naction slide\n  0 move=3,0"), 2);
  EXPECT_THAT(names(list), ElementsAre("doll-face-calm", "twin-arm"));
  // The posture `high` is taken from `doll` and gives 100, and the variant's own `slide` adds 3.
  // The doll's `slide` would have added 20 on this frame.
  EXPECT_EQ(list.ops.back().matrix.tx, 103);
}

// A performance is made once for all the lines that would perform alike, whatever their motion.
TEST_F(Puppets, LinesThatDifferOnlyInTheirMotionShareAPerformance) {
  // The first two lines differ only in place and turn. The others differ in mood, in the frame of
  // a key, in posture or in repeating, and each needs a performance of its own.
  std::ofstream(folder_ / "game/clips.yaml") << R"(A:
  frames: 9
  show:
    - doll slide at=10,0
    - doll slide at=50,0 rotate=5 | 4 at=60,0
    - doll slide mood=glad
    - doll slide | 4 mood=glad
    - doll slide | 5 mood=glad
    - doll high slide
    - doll slide once
)";
  game_.emplace(std::vector{folder_ / "game"}, &*cast_);
  const auto& placements = game_->find("A")->placements;
  EXPECT_EQ(placements[0].picture, placements[1].picture);
  std::set<const Picture*> pictures;
  for (const Placement& placement : placements) pictures.insert(placement.picture.get());
  // Seven lines share six pictures, so only the first pair may coincide.
  EXPECT_EQ(pictures.size(), placements.size() - 1);
}

TEST_F(Puppets, AFaultIsReportedWithItsFileAndLine) {
  struct Case {
    const char *line, *puppets, *report;
  };
  // A fault in a puppet file counts even when the line does not use it: the plain `doll` must
  // still fail over an unused action with an unknown mood.
  const Case cases[]{
      {"doll fly", "", "clips.yaml:4: doll has no action 'fly'"},
      {"doll | 3 wings=2", "", "clips.yaml:4: the puppet has no channel or socket 'wings'"},
      {"doll look=sly", "", "clips.yaml:4: there is no drawing 'doll-face-sly'"},
      {"doll beat=1", "", "clips.yaml:4: the action has no key marked"},
      {"doll slide times=0", "", "clips.yaml:4: times="},
      {"doll", "for doll\naction unused\n  0 mood=sly", "own.puppets:3: the puppet has no mood"},
      {"doll", "for doll\naction a\n  4 move=1,1\n  2 move=0,0",
       "own.puppets:4: keys must be in rising order"},
      {"doll", "for doll\naction a\n  4 like=2", "own.puppets:3: there is no earlier key"},
      {"doll", "puppet a from=b\npuppet b from=a", "own.puppets:2: there is no puppet 'a'"},
      {"doll", "puppet a\n  part x on=knee", "own.puppets:2: there is no joint 'knee'"},
      {"doll", "  0 move=1,1", "own.puppets:1"},
      {"a", "puppet a from=doll\n  set holds=a", "own.puppets:2: \"a\" holds itself"},
  };
  for (const Case& c : cases) {
    // When building throws, `emplace` leaves `game_` empty, so the next case starts clean.
    EXPECT_THAT([&] { perform(c.line, 1, c.puppets); },
                testing::ThrowsMessage<ArtError>(HasSubstr(c.report)));
  }
}

TEST(TwoBones, ALimbReachesWhatItCanAndBendsTheRightWay) {
  const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  // The bones of 26 and 24 reach 50 in all, so a target 40 away is met exactly and the joint has
  // to bend, here towards positive x.
  const puppet::Reach bent = puppet::reachLeg({}, {0, 40}, {26, 24}, 1);
  EXPECT_EQ(bent.end, (Point{0, 40}));
  EXPECT_GT(bent.middle.x, 0);
  EXPECT_NEAR(distance({}, bent.middle), 26, 0.01);
  EXPECT_NEAR(distance(bent.middle, bent.end), 24, 0.01);

  // A leg may stretch a little: its end stops at 56, which is 1.12 times its length of 50, however
  // far the target is.
  EXPECT_NEAR(puppet::reachLeg({}, {0, 500}, {26, 24}, 1).end.y, 56, 0.01);
  // For a target 38 to either side, the joint lies about 13.8 off the straight line, on the side
  // the last argument names. A target on the root itself gives no direction, yet the joint must
  // still go that way. NaN would fail the comparison too.
  for (const Point target : {Point{38, 0}, Point{-38, 0}, Point{0, 0}}) {
    EXPECT_GT(puppet::reachArm({}, target, {25, 22}, {0, 1}).middle.y, 5) << target.x;
  }
}

// A drawing that is painted but not collected would be rasterised in mid-play.
TEST(TheCast, EveryoneHasEveryMoodAndPaintsOnlyWhatWasCollected) {
  const Library library({fs::path(GLOWBOX_ASSETS) / "cast"});
  std::vector<const ClipDef*> clips;
  // Addresses are kept while more lines are sketched below, so this relies on the library keeping
  // every `ClipDef` in place.
  for (const std::string& name : library.classNames()) clips.push_back(library.find(name));
  for (const std::string name :
       {"lumi", "liam", "jake", "ashley", "mom", "dad", "vet", "doctor", "santa", "shopkeeper", "kitten",
        "puppy", "bruno", "bunny", "parrot", "goldfish", "dolphin", "turtle"}) {
    // The posture strings begin with a space and the empty one adds nothing, so each forms a valid
    // line with the name before it and the actions after it.
    for (const char* posture : {" water", " dangle", ""}) {
      clips.push_back(&library.sketch(name + posture +
                                      " idle watch tense sad sob cry happy laugh afraid angry" +
                                      " shock yawn sleep | 250 mood=yuck | 260 mood=sick | 270 mood=yum"));
    }
  }
  // Coats, cages and wounds switch in parts by their channels' values.
  for (const char* line : {"parrot cage eat drink flap | 40 cage=open coat=wet | 80 wound=bandage coat=foamy",
                           "parrot hurt preen shake | 30 coat=dirty | 60 wound=~ spread=open",
                           "lumi shoulder=(parrot sit hop shiver)"}) {
    clips.push_back(&library.sketch(line));
  }

  for (const ClipDef* clip : clips) {
    for (const Placement& placement : clip->placements) {
      if (!placement.picture) continue;  // a clip placed in a pose is checked as its own class
      Needs needs;
      placement.picture->collect(1, needs);
      std::set<const Drawing*> collected;
      for (const Need& need : needs) collected.insert(need.drawing);
      // Frame and clock advance together in steps of 3, far enough to pass the mood keys at 250,
      // 260 and 270.
      for (int frame = 0; frame < 500; frame += 3) {
        DrawList list;
        placement.picture->paint({list, {}, frame, frame, {}});
        int crops = 0;
        for (const DrawOp& op : list.ops) {
          // Adds one for a crop opened and takes one off for a crop closed, so the sum must be
          // back at 0 when the list ends. An unclosed crop would go on cutting what is painted
          // next.
          crops += (op.kind == DrawOp::Kind::BeginCrop) - (op.kind == DrawOp::Kind::EndCrop);
          if (!op.drawing) continue;
          ASSERT_TRUE(collected.contains(op.drawing)) << op.drawing->name();
          // Infinity or NaN in any of the four values makes the sum infinite or NaN, so one check
          // covers them all.
          ASSERT_TRUE(std::isfinite(op.matrix.a + op.matrix.d + op.matrix.tx + op.matrix.ty))
              << op.drawing->name();
        }
        ASSERT_EQ(crops, 0);
      }
    }
  }
}

// A startled pet stares: a still picture caught in its blink would read as the pet asleep. A calm one blinks.
TEST(TheCast, AStartledPetStaresWhereACalmOneBlinks) {
  const Library library({fs::path(GLOWBOX_ASSETS) / "cast"});
  // Counts the different sets of drawings seen over 500 clock values with the frame held at 0. One
  // means that the picture never swaps a drawing. Movement alone does not count, since only names
  // are collected.
  const auto looks = [&](const std::string& line) {
    const ClipDef& clip = library.sketch(line);
    std::set<std::set<std::string>> seen;
    for (int clock = 0; clock < 500; ++clock) {
      DrawList list;
      clip.placements.front().picture->paint({list, {}, 0, clock, {}});
      std::set<std::string> drawn;
      for (const DrawOp& op : list.ops) {
        if (op.drawing) drawn.insert(op.drawing->name());
      }
      seen.insert(drawn);
    }
    return seen.size();
  };
  for (const char* pet : {"kitten", "puppy", "bunny"}) {
    SCOPED_TRACE(pet);
    EXPECT_EQ(looks(std::string(pet) + " sit mood=shock"), 1u);
    EXPECT_EQ(looks(std::string(pet) + " sit mood=afraid"), 1u);
    EXPECT_GT(looks(std::string(pet) + " sit mood=happy"), 1u);
  }
}

}  // namespace
}  // namespace glowbox
