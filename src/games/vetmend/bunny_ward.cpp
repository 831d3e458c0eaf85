/*
 * Runs the bunny's level from tables of presses, pick-ups and drops, matched against the wish that
 * Lumi or the doctor has up. A pick-up puts a copy of the thing in the player's hand, and the
 * right drop then poses the characters, moves the score bar and in some cases shows the next wish;
 * other steps are left to the animations. The constructor hands the shared ward its settings and
 * fills the tables, and setInitState poses the opening scene. Flags for the graze, cream and
 * bandages outlive the poses, and a tick step paints them back on the bunny. SetHand aims the
 * helping hand by the same wishes.
 */
#include "bunny_ward.h"

#include "stage/stage.h"

namespace glowbox::vetmend {
namespace {

// The keys are the names given to playEffects and those in the mood timer's rows. They differ by
// more than case: "tense" and "BunnyTense" are separate sounds.
const EffectTable kEffects{
    .plays = {{"click", SOUND_CLICK},
              {"watch", SOUND_WATCH},
              {"tense", SOUND_TENSED},
              {"sobbing", SOUND_SOB},
              {"laugh", SOUND_LAUGH},
              {"hello", SOUND_HELLO},
              {"loveu", SOUND_LUMILOVE},
              {"talk", SOUND_TALK},
              {"dochi", SOUND_DOCHI},
              {"bunnyno", SOUND_BUNNYNO},
              {"Jump", SOUND_DOGJUMP},
              {"CreamDrop", SOUND_CREAMDROP},
              {"BunnyEating", SOUND_BUNNYEATING},
              {"Ball", SOUND_BALLHITTWO},
              {"BunnyTense", SOUND_BUNNYTENSE},
              {"DocLaugh", SOUND_DOCLAUGH},
              {"DocTense", SOUND_DOCTENSE},
              {"SoundStetho", SOUND_STETHO},
              {"Indicator", SOUND_INDICATOR}},
};

constexpr int kHeroineTicks = 60;
constexpr int kEyeMost = 6;  // counted torch steps on one eye, from 0
constexpr Point kCottonAt{690, 425}, kDropperAt{470, 400};

}  // namespace

// The callbacks below capture this object before its own part has been built, so the base
// constructor may store them but must not call them; they use members and methods that are ready
// later.
Step4_Vetmend::Step4_Vetmend(Game& game)
    : Step_Ward(
          game,
          {.total = 2, .effects = &kEffects, .bar = {.window = 28, .interval = 6, .closesExactly = true}},
          {.waiter = "baby1",
           .won = Frame("happy1"),
           .hold = 30,
           .ownBubble = "hint",
           .listenAt = "hitfloor",
           .beatPoses = [this] { both(Frame("lookbunny"), Frame("lookbunny1")); },
           .reattachPoses =
               [this] {
                 both(Frame("normal"), Frame("normal"));
                 heroine.timer.reset();
                 doctorMood.timer.reset();
               },
           .afterBeats =
               [this] {
                 both(Frame("normal"), Frame("normal"));
                 heroine.timer.reset();
                 showDHint("h_torch");
               }}) {
  // Both read hintCalled at the moment they are asked, so a row of the timer follows the wish's
  // state then, not its state at construction.
  const auto called = [this] { return heroine.hintCalled; };
  const auto notCalled = [this] { return !heroine.hintCalled; };
  heroine.subject = "baby1";
  // A row gives the pose she is in, the pose that follows, the sound and, where present, a
  // condition. "watch" has two rows: with a hint called she turns "tense" with its sound, without
  // one she goes back to "normal" silently. The starred rows step to a neighbouring frame instead
  // of naming a pose.
  heroine.timer.later = {kHeroineTicks,
                         {
                             {"normal", "watch", "watch"},
                             {"watch", "tense", "tense", called},
                             {"watch", "normal", "", notCalled},
                             {"with bunny", "Exptensebunny", "tense", called},
                             {"tense", "sobbing", "sobbing", called},
                             {"sobbing", "tense", "tense", called},
                             {"*Expnormal*", kNextFrame, "tense", called},
                             {"*Exptense*", kNextFrame, "sobbing"},
                             {"*Expsobbing*", kPreviousFrame, "tense"},
                         }};
  setDrops();
  setPresses();
}

void Step4_Vetmend::setInitState() {
  for (const char* holder : {"bunnyZoom", "handpointer", "ball1"}) pose(holder, Frame("blank"));
  // The bunny on the bed cannot be picked up yet; the second bandage's drop opens "hitbunny"
  // again.
  for (const char* area : {"hitbunny", "hitInjection"}) enable(area, false);
  enable("hitcotton");
  pose("baby1", Frame("bunnynormal"));
  pose("doctor", Frame("lookroxy"));
  pose("bunny", Frame("blank"));
}

void Step4_Vetmend::both(const Frame& doctor, const Frame& baby) const {
  pose("doctor", doctor);
  pose("baby1", baby);
}

// The tick's own steps: the torch done, and the bunny's graze and bandages wherever it is.
void Step4_Vetmend::wardSteps() {
  Step_Ward::wardSteps();
  // The exchange clears the flag as it reads it, so torchDone runs once for each time the flag is
  // set, not on every tick.
  if (std::exchange(flag1, false)) torchDone();
  // Repeated each tick because a new pose can bring in the bunny's clips at another frame, and the
  // flags must win over that.
  showLooks();
}

void Step4_Vetmend::torchDone() {
  // Drops a half-counted stroke, so the next use of the torch starts its pairs afresh.
  rubTimer2 = 0;
  putTorchAway("bunnyZoom", Frame("return"));
}

void Step4_Vetmend::showLooks() const {
  // The bunny in her arms exists only in some of her poses, so it is looked up with find, which
  // gives null when it is absent.
  if (Clip* held = find("baby1.inbaby.inbunny"); held && !posed("baby1", Frame("blank"))) {
    // The second bandage covers face and body and is tested first, so it hides the graze even
    // though isWound may still be set.
    if (isBandage1) {
      held->child("face").gotoAndStop(Frame("bandage"));
      held->child("body").gotoAndStop(Frame("bandage"));
    } else if (isWound) {
      held->child("face").gotoAndStop(Frame("wound"));
    }
  }
  Clip* onBed = find("bunny.bunny");
  if (!onBed) return;
  // The latest treatment wins: any bandage shows frame 4, else cream 3, else the graze 2. With
  // isWound and isCream both set the face shows 3. Face and body are looked up separately, as a
  // pose may lack either.
  Clip* face = onBed->find("face");
  if (face && (isBandage || isBandage1))
    face->gotoAndStop(4);
  else if (face && isCream)
    face->gotoAndStop(3);
  else if (face && isWound)
    face->gotoAndStop(2);
  if (Clip* body = onBed->find("body"); body && isBandage1) body->gotoAndStop(2);
}

// The torch lights each eye in turn: one step of the bar for two strokes, at most seven on one eye.
void Step4_Vetmend::onMove(Event&) {
  // Strokes count while the torch is in hand, its wish is the doctor's label and the close-up has
  // arrived at "activity"; moves made during the zoom are ignored.
  if (!carry.carrying("Dtorch") || !(dhintShows("h_torch") || dhintShows("h_btorchmoving")) ||
      !posed("bunnyZoom", Frame("activity")))
    return;
  Clip& bar = child("bunnyZoom.torchBar");
  struct Eye {
    const char *area, *glow;
    int* count;
  };
  // The two eyes share rubTimer2 but keep their own step counts, so one stroke on each eye makes a
  // pair, and the step goes to the eye stroked second.
  for (const Eye eye : {Eye{"bunnyZoom.hiteye1", "bunnyZoom.eye1", &hitCount1},
                        Eye{"bunnyZoom.hiteye2", "bunnyZoom.eye2", &hitCount2}}) {
    if (!child(eye.area).box().contains(stage().pointer())) continue;
    // Comes before the limits, so the helping hand changes at the first touch of an eye, even one
    // that takes no more light.
    pointAt(1);
    // The count is tested before it is raised, so 6 still passes and becomes 7, and 7 is refused.
    // From frame 1 the bar needs twelve steps to reach 13, more than one eye's seven, so both eyes
    // must be lit.
    if (bar.currentFrame() >= 13 || *eye.count > kEyeMost) continue;
    if (++rubTimer2 < 2) continue;
    rubTimer2 = 0;
    ++*eye.count;
    // The first step shows frame 2 of the glow and the seventh frame 8.
    child(eye.glow).gotoAndStop(*eye.count + 1);  // its glow fades as it is lit
    bar.nextFrame();
  }
}

// Gives the cotton back to the hand after the bowl. No pick-up row matches at this point, so it is
// attached at a fixed place.
void Step4_Vetmend::attachCotton() {
  pose("doctor", Frame("normal"));
  heroine.timer.reset();
  pose("water", 1);  // the cotton has left the bowl for the hand
  pose("Dcotton", 3);
  attachAt("Dcotton", kCottonAt);
  // The drop into the bowl hid the bubble without resetting it, so it can be shown again with just
  // its picture changed, and the next drop then matches "h_bunny11".
  doctorAsks.bubble.clip().show();
  doctorAsks.bubble.picture().gotoAndStop(Frame("h_bunny11"));
  pointAt("hand_bed");
  doctorMood.hintCalled = true;
}

// Gives the filled dropper back to the hand: the copy turns to frame 2 while the bottle returns to
// frame 1.
void Step4_Vetmend::attachDropper() {
  pose("Dedropper", 2);
  pose("eyedrop", 1);
  child("eyedrop.syrup").gotoAndStop(2);
  both(Frame("normal"), Frame("normal"));
  heroine.timer.reset();
  attachAt("Dedropper", kDropperAt);
  pointAt("h_dropperbunny");
  // The label is set without showing the bubble. The drop on the bunny reads the label alone, so
  // it matches all the same. This "h_bunny" is the doctor's; Lumi has a wish of the same name,
  // told apart by whose bubble is asked.
  doctorAsks.bubble.picture().gotoAndStop(Frame("h_bunny"));
}

// Presses that take nothing: the antiseptic and the syringe work where they stand.
// The bottle and the syringe act where they are; the rest is picked up.
void Step4_Vetmend::setPresses() {
  const auto blank = [this](std::string_view holder) { pose(holder, Frame("blank")); };
  pressTable = {
      {.on = "antiseptic",
       .when = whenShown(doctorAsks, "h_dettol"),
       .then =
           [this] {
             // The wish that allowed the press is put away before anything else, so a second press
             // no longer matches this row.
             resetDHint();
             pose("doctor", Frame("normal"));
             pose("antiseptic", 3);
             updateScoreBar();
           }},
      {.on = "injection",
       .when = whenShown(doctorAsks, "h_injection"),
       .then =
           [this] {
             resetDHint();
             pose("doctor", Frame("normal"));
             pose("injection", 2);
             updateScoreBar();
           }},
  };
  // Lumi hands her bunny over: infected at last, when it goes home.
  const auto handsOver = [this] {
    pose("baby1", Frame("normal"));
    heroine.timer.reset();
    // "hitfloor" is where the bunny is laid down. It is opened as she lets go of it, and the drops
    // that lay it down close it again.
    enable("hitfloor");
  };
  // This assignment replaces the whole table, so it must come before the rolls and the later rows
  // are appended. Rows may share an area: "hitcotton" stands twice, and the doctor's wish decides
  // which one applies.
  picks = {
      {.on = "babyhit", .when = whenShown(lumi, "h_bunny4"), .copy = "Dbunnyinfected", .then = handsOver},
      {.on = "babyhit",
       .when = either(whenShown(lumi, "h_bunny"), whenShown(lumi, "h_bunny3")),
       .copy = "Dbunny",
       .then = handsOver},
      {.on = "torch",
       .when = whenShown(doctorAsks, "h_torch"),
       .copy = "Dtorch",
       .then =
           [this, blank] {
             // Hidden, not reset: onMove still needs to read "h_torch" from the bubble while the
             // torch is used.
             doctorAsks.bubble.hide();
             blank("torch");
             both(Frame("normal"), Frame("normal1"));
             heroine.timer.reset();
             doctorMood.hintCalled = false;
             // Starts the zoom towards the eyes; the torch has no effect until it gets to
             // "activity".
             child("bunnyZoom").gotoAndPlay(2);
           }},
      {.on = "hitcotton",
       .when = whenShown(doctorAsks, "h_cotton"),
       .copy = "Dcotton",
       .then =
           [this, blank] {
             blank("cotton");
             enable("hitfloor");
             // Turns the bowl into the target, so that the drop on "water.hitwater" has something
             // to hit.
             pose("water", Frame("target"));
             pose("Dcotton", 1);
           }},
      {.on = "hitcotton",
       .when = whenShown(doctorAsks, "h_cotton1"),
       .copy = "Dcotton",
       .then =
           [this, blank] {
             blank("cotton");
             pose("antiseptic", 5);
             // One copy serves three looks of the cotton: frame 1 on its way to the bowl, 3 after
             // the bowl, and 2 here, with the antiseptic.
             pose("Dcotton", 2);
           }},
      {.on = "edropper",
       .when = whenShown(doctorAsks, "h_edropper"),
       .copy = "Dedropper",
       .then =
           [this, blank] {
             blank("edropper");
             pose("Dedropper", 1);
           }},
      {.on = "carrot",
       .when = whenShown(lumi, "h_carrot"),
       .copy = "Dcarrot",
       .then = [blank] { blank("carrot"); }},
      {.on = "cream",
       .when = whenShown(doctorAsks, "h_cream"),
       .copy = "Dcream",
       .then =
           [this, blank] {
             doctorMood.hintCalled = true;
             blank("cream");
           }},
  };
  // Either roll, for the first bandage or, its wish shown at any stage, the second.
  for (const char* roll : {"bandage", "bandage1"})
    picks.push_back(
        {.on = roll,
         .when = either(whenShown(doctorAsks, "h_bandage"),
                        [this] { return dhintShows("h_bandage1") && doctorAsks.bubble.showing(); }),
         .copy = "Dbandage",
         .then = [this, roll] {
           // The used roll is blanked, hidden and made unpressable, so the second bandage has to
           // come from the other one. roll is a pointer to a literal and is captured by value, so
           // it stays valid after the loop.
           Clip& taken = child(roll);
           taken.gotoAndStop(Frame("blank"));
           taken.hide();
           taken.setPressable(false);
         }});
  const PressTable later = {
      {.on = "hitInjection",
       .when = whenShown(doctorAsks, "h_injection1"),
       .copy = "Dinjection",
       .then =
           [this, blank] {
             // The place of the syringe is closed as it is taken, so an empty stand cannot be
             // picked from.
             enable("hitInjection", false);
             pose("Dinjection", 2);
             blank("injection");
             doctorMood.timer.reset();
           }},
      {.on = "doctorhit",
       .when =
           [this] {
             // The wish alone is not enough: the doctor must be in a pose that holds the syringe,
             // since it is taken from him. The ball's drop puts him in the first of these two.
             return doctorAsks.bubble.shows("h_injection2") &&
                    (posed("doctor", Frame("ExpnormalInjection")) ||
                     posed("doctor", Frame("ExptenseInjection")));
           },
       .copy = "Dinjection",
       .then =
           [this] {
             pointAt("hand_bed");
             pose("doctor", Frame("normal"));
             doctorMood.hintCalled = true;
             pose("Dinjection", 2);
           }},
      {.on = "ball", .when = whenShown(lumi, "h_ball"), .copy = "Dball", .then = [blank] { blank("ball"); }},
      {.on = "hitbunny",
       .when = either(whenShown(lumi, "h_bunny2"), whenShown(lumi, "h_bunny1")),
       .copy = "Dbunny",
       .then =
           [this, blank] {
             // The wish is still up here and tells which bunny is being lifted: "h_bunny1", put up
             // by the second bandage, gives frame 3, and "h_bunny2" frame 2.
             pose("Dbunny", openShown(lumi, "h_bunny1") ? 3 : 2);
             stopSound(SOUND_BUNNYTENSE);
             blank("bunny");
           }},
  };
  picks.insert(picks.end(), later.begin(), later.end());
}

void Step4_Vetmend::SetHand() {
  // These two wishes point at the thing to be taken, before it is in hand. If it is already
  // carried, the tests below point again: with "Dinjection" in hand and "h_injection2" up, the
  // hand ends on the bed.
  if (doctorAsks.bubble.restsOn("h_injection2"))
    pointAt("hand_docinj");
  else if (!doctorAsks.bubble.rests() && lumi.bubble.restsOn("h_ball"))
    pointAt("hand_ballb");
  if (!carry.carrying()) return;
  const std::string& copy = carry.copy().name();
  const auto doc = [this](std::string_view label) { return doctorAsks.bubble.restsOn(label); };
  const auto her = [this](std::string_view label) { return lumi.bubble.restsOn(label); };
  // A bare return leaves the helping hand where it is, as for the torch and the filled dropper
  // below; it does not hide it.
  if (copy == "Dstethoscope" && doc("h_sscope")) return;
  if (copy == "Dtorch" && doc("h_torch")) return;
  if ((copy == "Dbandage" && dhintShows("h_bandage")) || doc("h_bandage1")) return pointAt("hand_bed");
  if (copy == "Dcotton" && doc("h_cotton")) return pointAt("hand_chilli");
  if (copy == "Dcotton" && (dhintShows("h_bunny11") || dhintShows("h_cotton1"))) return pointAt("hand_bed");
  if (copy == "Dedropper" && doc("h_edropper")) return pointAt("hand_eyedrop");
  if (copy == "Dedropper" && doc("h_bunny")) return;
  if (copy == "Dcarrot" && her("h_carrot")) return pointAt("hand_bed");
  if (copy == "Dcream" && doc("h_cream")) return pointAt("hand_bed");
  if (copy == "Dbunny" && (her("h_bunny") || her("h_bunny3"))) return pointAt("hand_bed");
  if (copy == "Dbunnyinfected" && her("h_bunny4")) return pointAt("hand_bed");
  if (copy == "Dball" && her("h_ball")) return pointAt("hand_bed");
  if ((copy == "Dbunny" && lumi.bubble.wish() == "h_bunny2") || her("h_bunny2")) return pointAt("hand_jack");
  if (copy == "Dinjection" && doc("h_injection1")) return pointAt("hand_doctor");
  if (copy == "Dinjection" && doc("h_injection2")) return pointAt("hand_bed");
}

// The right drops, by the carried copy, in the order of their tests.
void Step4_Vetmend::setDrops() {
  // Builds a drop on the bunny lying on the bed, matched by the copy in hand and the wish of the
  // one who asks.
  const auto onBunny = [this](std::string copy, Asker& who, std::string wish, std::function<void()> then) {
    drops.push_back({.copy = std::move(copy),
                     .when = when(who, std::move(wish)),
                     .target = "bunny.bunnyhit",
                     .then = std::move(then)});
  };
  // Hidden but at rest: the doctor's wish stays at "end" while the bubble is put away.
  const auto hideDHint = [this] {
    pose("doctor", Frame("normal"));
    doctorMood.hintCalled = false;
    doctorMood.timer.reset();
    doctorAsks.bubble.hide();
  };
  drops.push_back({.copy = "Dcotton",
                   .when = when(doctorAsks, "h_cotton"),
                   .target = "water.hitwater",
                   .then = [this, hideDHint] {
                     hideDHint();
                     // The bowl goes to frame 2 and stays there until attachCotton sets it back to
                     // 1.
                     pose("water", 2);
                     enable("hitfloor", false);
                     updateScoreBar();
                   }});
  onBunny("Dcotton", doctorAsks, "h_bunny11", [this, hideDHint] {
    pointAt(1);
    hideDHint();
    // Runs after hideDHint, which has just posed the doctor "normal"; the other order would undo
    // this look.
    pose("doctor", Frame("lookbunny"));
    pose("bunny", Frame("clean eyes"));
    updateScoreBar();
  });
  onBunny("Dcotton", doctorAsks, "h_cotton1", [this, hideDHint] {
    hideDHint();
    both(Frame("lookbunny"), Frame("lookbunny1"));
    // "apply cream" follows the cotton with antiseptic, while the cream itself uses "cream apply"
    // below. They are two different poses, and swapping the labels would show the wrong treatment.
    pose("bunny", Frame("apply cream"));
    updateScoreBar();
  });
  onBunny("Dcarrot", lumi, "h_carrot", [this] {
    resetHint(lumi);
    pose("doctor", Frame("lookbunny"));
    playEffects("laugh");
    pose("bunny", Frame("carrot eating"));
    pose("baby1", Frame("lookbunnylaugh"));
    enable("hitfloor", false);
    updateScoreBar();
  });
  onBunny("Dcream", doctorAsks, "h_cream", [this] {
    resetDHint();
    both(Frame("lookbunny"), Frame("lookbunny1"));
    pose("bunny", Frame("cream apply"));
    enable("hitfloor", false);
    updateScoreBar();
  });
  onBunny("Dball", lumi, "h_ball", [this] {
    resetHint(lumi);
    // The doctor's pose matters beyond its looks: the pick-up of the syringe for "h_injection2"
    // requires him to hold it.
    both(Frame("ExpnormalInjection"), Frame("lookbunny1"));
    pose("bunny", Frame("play with ball"));
    enable("hitfloor", false);
    updateScoreBar();
    showDHint("h_injection2");
  });
  // The first injection is dropped on the doctor, not on the bunny. It ends with the bunny
  // refusing, and the real one follows under "h_injection2".
  drops.push_back({.copy = "Dinjection",
                   .when = [this] { return openShown(doctorAsks, "h_injection1"); },
                   .target = "doctor.doctorhit",
                   .then =
                       [this] {
                         resetDHint();
                         pose("doctor", Frame("withInjection"));
                         playEffects("bunnyno");
                         pose("bunny", Frame("no"));
                         pose("baby1", Frame("lookbunny"));
                         enable("hitfloor", false);
                         updateScoreBar();
                       }});
  drops.push_back({.copy = "Dinjection",
                   .when = [this] { return openShown(doctorAsks, "h_injection2"); },
                   .target = "bunny.bunnyhit",
                   .then =
                       [this] {
                         resetDHint();
                         pose("doctor", Frame("lookbunny"));
                         pose("bunny", Frame("throw ball"));
                         enable("hitfloor", false);
                         updateScoreBar();
                       }});
  // Used for laying the bunny down. It aims at "hitfloor" and not at "bunny.bunnyhit", because the
  // bunny on the bed is posed blank while it is away.
  const auto toBed = [this](std::string copy, std::string wish, std::function<void()> then) {
    drops.push_back({.copy = std::move(copy),
                     .when = when(lumi, std::move(wish)),
                     .target = "hitfloor",
                     .then = std::move(then)});
  };
  toBed("Dbunny", "h_bunny", [this] {
    resetHint(lumi);
    pose("baby1", Frame("normal"));
    pose("bunny", Frame("normal1"));
    enable("hitfloor", false);
    updateScoreBar();
    // The wish that brought the bunny decides what follows: "h_bunny" leads to the carrot here,
    // "h_bunny3" to the ball below.
    showHint("h_carrot");
  });
  toBed("Dbunny", "h_bunny3", [this] {
    resetHint(lumi);
    pose("bunny", Frame("normal1"));
    pose("baby1", Frame("normal"));
    enable("hitfloor", false);
    updateScoreBar();
    showHint("h_ball");
  });
  // Used for giving the bunny back to Lumi. Both uses close "hitbunny", as there is no longer a
  // bunny on the bed to take.
  const auto toLumi = [this](std::string wish, std::function<void()> then) {
    drops.push_back({.copy = "Dbunny",
                     .when = when(lumi, std::move(wish)),
                     .target = "baby1.babyhit",
                     .then = std::move(then)});
  };
  toLumi("h_bunny2", [this] {
    resetHint(lumi);
    enable("hitbunny", false);
    playEffects("bunnyno");
    pose("baby1", Frame("Move hand over bunny"));
    enable("hitfloor");
    updateScoreBar();
  });
  toLumi("h_bunny1", [this] {
    resetHint(lumi);
    pose("baby1", Frame("ty"));
    pose("doctor", Frame("lookroxy"));
    enable("hitbunny", false);
    updateScoreBar();
  });
  toBed("Dbunnyinfected", "h_bunny4", [this] {
    resetHint(lumi);
    pose("bunny", Frame("normal"));
    pose("baby1", Frame("normal"));
    enable("hitfloor", false);
    updateScoreBar();
    // With the infected bunny laid down, the turn passes from Lumi to the doctor, who asks for the
    // stethoscope first.
    showDHint("h_sscope");
    setDHintPos(kDoctorAsksAt);
  });
  onBunny("Dbandage", doctorAsks, "h_bandage", [this] {
    resetDHint();
    pose("doctor", Frame("normal"));
    pose("bunny", Frame("with bandage"));
    // showLooks reads these two on later ticks: the face moves from the cream's frame 3 to the
    // bandage's 4.
    isBandage = true;
    isCream = false;
    enable("hitfloor", false);
    updateScoreBar();
    showDHint("h_injection");
  });
  onBunny("Dbandage", doctorAsks, "h_bandage1", [this] {
    stopSound(SOUND_BUNNYTENSE);
    resetDHint();
    pose("doctor", Frame("normal"));
    // One bandage flag replaces the other. The face stays on frame 4, since either flag gives it,
    // and isBandage1 adds the body's bandage and shows in Lumi's arms too.
    isBandage = false;
    isBandage1 = true;
    pose("bunny", Frame("with bandage"));
    enable("hitfloor", false);
    updateScoreBar();
    // Opened together with the wish "h_bunny1", so that the treated bunny can be lifted off the
    // bed and carried to Lumi.
    enable("hitbunny");
    pose("baby1", Frame("normal"));
    showHint("h_bunny1");
  });
  drops.push_back({.copy = "Dedropper",
                   .when = when(doctorAsks, "h_edropper"),
                   .target = "eyedrop",
                   .then = [this, hideDHint] {
                     hideDHint();
                     resetDHint();
                     // The bottle shows frame 2 while the dropper is in it; attachDropper sets it
                     // back to 1 and hands the dropper over.
                     pose("eyedrop", 2);
                     enable("hitfloor", false);
                     updateScoreBar();
                   }});
  // Reads the label alone instead of asking for an open bubble, because attachDropper sets
  // "h_bunny" without showing it; a test for an open bubble could refuse the right drop.
  drops.push_back({.copy = "Dedropper",
                   .when = [this] { return dhintShows("h_bunny"); },
                   .target = "bunny.bunnyhit",
                   .then =
                       [this] {
                         resetDHint();
                         both(Frame("lookbunny"), Frame("lookbunny1"));
                         pose("bunny", Frame("Eye drop"));
                         updateScoreBar();
                       }});
}

}  // namespace glowbox::vetmend
