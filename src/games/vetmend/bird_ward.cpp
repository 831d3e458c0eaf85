/*
 * Plays a level at the vet's as a chain of wishes: Jake, the doctor and Charlie ask by a bubble's
 * label, and the label decides which press, pick or drop is answered. The constructor fills
 * pressTable, picks and drops, whose conditions test the label and whose actions pose the figures,
 * score and often ask the next thing. From the press on Charlie the work moves into legZoom, where
 * afterZoomOut picks the next label from flags and the count of cut claws. SetHand aims the hand
 * or lights the tool for what is asked or carried. A label renamed in one of these places must be
 * renamed in the others.
 */
#include "bird_ward.h"

#include "stage/stage.h"

namespace glowbox::vetmend {
namespace {

// The mood tables and the playEffects calls below use these names letter for letter: friendMood's
// JackTense finds Jake's tense sound here.
const EffectTable kEffects{
    .plays = {{"click", SOUND_CLICK},
              {"watch", SOUND_WATCH},
              {"tense", SOUND_TENSED},
              {"sobbing", SOUND_SOB},
              {"laugh", SOUND_LAUGH},
              {"talk", SOUND_TALK},
              {"JackTense", SOUND_JAKETENSE},
              {"JackSob", SOUND_JAKESOB},
              {"CharlieTense", SOUND_CHARLIETENSE},
              {"JackLaugh", SOUND_JACKLAUGH},
              {"DocTense", SOUND_DOCTENSE},
              {"DocLaugh", SOUND_DOCLAUGH},
              {"SoundStetho", SOUND_STETHO},
              {"SoundScanning", SOUND_SCANNING},
              {"CharlieFlying", SOUND_FLYING},
              {"CreamDrop", SOUND_CREAMDROP},
              {"Cutting", SOUND_CUTTING},
              {"AfterScan", SOUND_AFTERSCAN},
              {"CharlieCrying", SOUND_CHARLIECRYING},
              {"highlight", SOUND_HIGHLIGHT},
              {"dip", SOUND_DIP},
              {"swish", SOUND_SWISH},
              {"CharlieEntry", SOUND_CHARLIEENTRY},
              {"charlieeat", SOUND_CHARLIEEAT},
              {"charlieno", SOUND_CHARLIENO},
              {"jakethanks", SOUND_JTHANKS},
              {"jakeok", SOUND_JAKEOK},
              {"jakeHarley", SOUND_JAKEHARLEY}},
};

// kClaws must agree with the lists nail1 to nail4 written out below; with a larger value nailCount
// would never reach it and afterZoomOut would not ask for the plaster.
constexpr int kMoodTicks = 60, kClaws = 4;
constexpr Point kDropperAt{335, 400}, kCutterAt{325, 275}, kPlasterAt{645, 415};
const Glow kCue{Colour::rgb(0xFFB300), 18};

// The close-up's tool that each of the doctor's labels there asks for.
struct Cue {
  const char* label;
  const char* tool;
};
constexpr Cue kCues[] = {{"h_dettol", "legZoom.dettol.dettol.bottle"},
                         {"h_cotton", "legZoom.dettol.cotton"},
                         {"h_nailcutter", "legZoom.nailcutter"},
                         {"h_plaster", "legZoom.plaster"},
                         {"h_gauze", "legZoom.gauzeband"},
                         {"h_cottonroll", "legZoom.cottonroll"}};

}  // namespace

// The lambdas capture this while the object is still being built, so the base may store them now
// but must call them only later. afterBeats is the link from the listening to the x-ray wish.
Step5_Vetmend::Step5_Vetmend(Game& game)
    : Step_Ward(
          game,
          {.total = 3, .effects = &kEffects, .bar = {.window = 40, .interval = 8, .closesExactly = true}},
          {.waiter = "jack",
           .won = Frame("happy"),
           .hold = 30,
           .listenAt = "charlie2.charliehit",
           .beatPoses =
               [this] {
                 pose("doctor", Frame("lookroxy"));
                 pose("jack", Frame("lookroxy"));
               },
           .reattachPoses =
               [this] {
                 pose("doctor", Frame("normal"));
                 pose("jack", Frame("normal"));
               },
           .afterBeats =
               [this] {
                 pose("doctor", Frame("normal"));
                 pose("jack", Frame("normal"));
                 showDHint("h_xray");
               }}) {
  // Jake's moods move only once his hint has been called. The sobbing expression alone has no such
  // test and eases back to tense regardless.
  const auto jakeCalled = [this] { return friendMood.hintCalled; };
  friendMood.subject = "jack";
  friendMood.timer.later = {kMoodTicks,
                            {
                                {"normal", "tense", "JackTense", jakeCalled},
                                {"tense1", "sobbing", "JackSob", jakeCalled},
                                {"tense", "sobbing", "JackSob", jakeCalled},
                                {"sobbing", "tense", "JackTense", jakeCalled},
                                {"*Expnormal*", kNextFrame, "JackTense", jakeCalled},
                                {"*Exptense*", kNextFrame, "JackSob", jakeCalled},
                                {"*Expsobbing*", kPreviousFrame, "JackTense"},
                            }};
  const auto charlieCalled = [this] { return petMood.hintCalled; };
  petMood.timer.later = {kMoodTicks,
                         {
                             {"normal", "tense", "CharlieTense", charlieCalled},
                             {"*Expnormal*", kNextFrame, "CharlieTense", charlieCalled},
                             {"*Exptense*", kPreviousFrame, "", charlieCalled},
                         }};
  // setDrops and setCloseUpDrops append to drops, while setPresses assigns pressTable and picks
  // whole.
  setDrops();
  setCloseUpDrops();
  setPresses();
}

void Step5_Vetmend::setInitState() {
  for (const char* holder : {"charlie2", "handpointer", "legZoom", "xrayzoom"}) pose(holder, Frame("blank"));
  for (const char* area : {"hitfloor", "nail1", "nail2", "nail3", "nail4"}) enable(area, false);
  friendMood.timer.reset();
  petMood.timer.reset();
  doctorMood.timer.reset();
  showJHint("h_charlie");
  setJHintPos(kJakeAsksAt);
  SetHand();
  pose("jack", Frame("ExpnormalCharlieleg"));
}

void Step5_Vetmend::hushCarried() {
  // Three different copies stand for Charlie in hand; a new one would have to be added here, or
  // his loops could sound on while he is carried.
  if (carry.carrying("Dcharlie") || carry.carrying("Dcharlieleg") || carry.carrying("Dcharlielegbandage")) {
    stopSound(SOUND_CHARLIECRYING);
    stopSound(SOUND_CHARLIETENSE);
  }
}

void Step5_Vetmend::wardSteps() {
  Step_Ward::wardSteps();
  if (dropFlag) attachDropper();
  // The bottle's mouth glows only while the dropper is on its way there.
  if (posed("drop", Frame("awaits")) && !carry.carrying("Ddropper")) pose("drop", Frame("opened"));
}

void Step5_Vetmend::attachDropper() {
  // This hand frame is also a condition: the dropper's second drop, on Charlie, is taken only
  // while the hand points at hand_dropping. Frame 2 of the copy likewise shuts out the first drop,
  // on the bottle, which wants frame 1.
  pointAt("hand_dropping");
  dropFlag = false;
  pose("Ddropper", 2);
  attachAt("Ddropper", kDropperAt);
}

// Undoes what a cut leaves behind: NailCutting takes the cutter out of the hand and sets
// isClickable. pressButton answers only with Dcutter in hand, so the next claw cannot be cut until
// the cutter is back.
void Step5_Vetmend::attachCutter() {
  isClickable = false;
  attachAt("Dcutter", kCutterAt);
}

void Step5_Vetmend::attachPlaster() {
  // The plaster has no copy of its own: it is Dgauzeband at frame 2, and the gauze is the same
  // copy at frame 1. The drops tell them apart by the doctor's label, h_plaster or h_gauze.
  pose("Dgauzeband", 2);
  attachAt("Dgauzeband", kPlasterAt);
  pointAt("hand_leg");
  doctorAsks.bubble.hide();
  pose("legZoom.plaster", 3);
}

void Step5_Vetmend::glow(std::string_view path, bool on) const {
  if (Clip* tool = find(path)) tool->setGlow(on ? kCue : Glow{});
}

void Step5_Vetmend::afterZoomOut() {
  // One branch runs per call, and a flag is cleared only when its own test is reached. The claw
  // count has to come last: it stays at 4 once all are cut, and tested earlier it would ask for
  // the plaster again after the plaster was on. So isClean leads to h_nailcutter, the fourth claw,
  // with no flag set, to h_plaster, and then isPlaster to h_gauze.
  if (std::exchange(isClean, false)) {
    setDLabel("h_nailcutter");
  } else if (std::exchange(isPlaster, false)) {
    setDLabel("h_gauze");
  } else if (std::exchange(isGauze, false)) {
    setDLabel("h_cottonroll");
  } else if (dhintShows("h_cottonroll") || doctorAsks.bubble.wish() == "h_cottonroll") {
    resetDHint();
    pose("doctor", Frame("laugh"));
    pose("jack", Frame("laugh"));
  } else if (std::exchange(canAttach, false)) {
    child("legZoom").gotoAndPlay(Frame("zoomout"));
  } else if (nailCount >= kClaws) {
    pose("legZoom.nailcutter", 1);
    glow("legZoom.nailcutter", false);
    setDLabel("h_plaster");
    for (const char* claw : {"nail1", "nail2", "nail3", "nail4"}) enable(claw, false);
  }
  isClickable = false;
  // Comes after the branches because it lights the tool of the label just set: h_nailcutter lights
  // legZoom.nailcutter.
  SetHand();
}

// Ends the close-up: legZoom goes blank, and the antiseptic, the cutter and the plaster that
// legZoomedIn had blanked are posed again, while the cotton roll and the gauze are hidden.
void Step5_Vetmend::charlieDone() {
  talkCount = 0;
  playEffects("DocLaugh");
  playEffects("JackLaugh");
  pose("doctor", Frame("laugh2"));
  pose("jack", Frame("laugh2"));
  pose("charlie2", Frame("normal with bandage"));
  pose("legZoom", Frame("blank"));
  pose("dettol", 5);
  pose("nailcutter", 1);
  pose("plaster", 3);
  hide({"cottonroll", "gauzeband"});
}

// The press with the nail cutter in hand, wherever it lands; one press clips at most one claw.
void Step5_Vetmend::pressButton(const std::string& name) {
  if (!carry.carrying("Dcutter") || doctorAsks.bubble.wish() != "h_nailcutter") return;
  pointAt(1);
  NailCutting(name);
  // Done for a miss too: a press with the cutter calms the doctor whether or not a claw was cut.
  doctorMood.timer.reset();
  pose("doctor", Frame("normal"));
}

void Step5_Vetmend::NailCutting(const std::string& name) {
  pose("legZoom.leg", Frame("nonail"));
  if (name != "nail1" && name != "nail2" && name != "nail3" && name != "nail4") return;
  Clip& claw = child("legZoom." + name);
  // The claw must still be at frame 1, so that each counts once and nailCount stops at 4. The
  // cutter's own box must also meet the claw, as a press can land on the area while the drawn tool
  // is off it. The copy is read here, before removeDragObject takes it away.
  if (claw.currentFrame() != 1 || !carry.copy().box().meets(claw.box())) return;
  ++nailCount;
  isClickable = true;
  child("legZoom.cut" + name).gotoAndPlay(2);
  claw.setGlow({});
  claw.gotoAndStop(2);
  removeDragObject();
  updateScoreBar();
}

// Presses that take nothing: the medicine bottle, Charlie for the close-up, the antiseptic and the plaster;
// then what is picked up.
void Step5_Vetmend::setPresses() {
  // The doctor's wish, shown or not, and what must be in place for it.
  const auto wished = [this](const char* wish, Condition also) -> Condition {
    // The extra condition may be empty, as for h_cotton; it is then skipped, not called. wish is
    // kept as a bare pointer, as is path below, so both must outlive the tables, as literals do.
    return [this, wish, also = std::move(also)] { return dhintShows(wish) && (!also || also()); };
  };
  const auto at = [this](const char* path, const Frame& frame) -> Condition {
    return [this, path, frame] { return posed(path, frame); };
  };
  const auto zoomed = [this] { return zoomedIn(); };
  pressTable = {
      {.on = "drop",
       .when = whenShown(doctorAsks, "h_drop"),
       .then =
           [this] {
             resetDHint();
             pose("drop", 2);
             updateScoreBar();
             pose("doctor", Frame("normal"));
             pose("charlie2", Frame("look at droper"));
           }},
      {.on = "charliehit",
       .when = wished("h_charlieclick", at("legZoom", Frame("blank"))),
       .then = [this] { legZoomedIn(); }},
      {.on = "dettol",
       .when = wished("h_dettol", at("legZoom.dettol", 1)),
       .then =
           [this] {
             resetDHint();
             glow("legZoom.dettol.dettol.bottle", false);
             // Leaves frame 1, which the condition asks for, so a second press does not score
             // again. The plaster's press below works the same way.
             pose("legZoom.dettol", 3);
             isDettol = false;
             updateScoreBar();
             pose("doctor", Frame("normal"));
             doctorMood.timer.reset();
           }},
      {.on = "plaster",
       .when = wished("h_plaster", at("legZoom.plaster", 1)),
       .then =
           [this] {
             doctorAsks.bubble.hide();
             glow("legZoom.plaster", false);
             pose("legZoom.plaster", 2);
             updateScoreBar();
           }},
  };
  // jackhit and charliehit stand in several rows, and the label tells which copy is taken: on
  // charliehit, h_charlie1 gives Dcharlieleg and h_charlie4 gives Dcharlielegbandage. Two rows of
  // one area must not fit at the same time.
  picks = {
      {.on = "jackhit",
       .when = whenShown(jake, "h_charlie"),
       .copy = "Dcharlie",
       .then =
           [this] {
             enable("hitfloor");
             pose("jack", Frame("normal"));
           }},
      {.on = "jackhit",
       .when = either(whenShown(jake, "h_charlie2"), whenShown(jake, "h_charlie3")),
       .copy = "Dcharlieleg",
       .then =
           [this] {
             if (jakeAsked("h_charlie2")) pose("Dcharlieleg", 2);
             enable("hitfloor");
             pose("jack", Frame("normal"));
           }},
      {.on = "xray",
       .when = whenShown(doctorAsks, "h_xray"),
       .copy = "Dxray",
       .then =
           [this] {
             pose("xray", Frame("blank"));
             enable("hitfloor");
           }},
      {.on = "charliehit",
       .when = whenShown(jake, "h_charlie1"),
       .copy = "Dcharlieleg",
       .then =
           [this] {
             pose("charlie2", Frame("blank"));
             pose("jack", Frame("reach"));
           }},
      {.on = "charliehit",
       .when = when(charlie, "h_jack"),
       .copy = "Dcharlieleg",
       .then =
           [this] {
             charlie.bubble.hide();
             pose("charlie2", Frame("blank"));
           }},
      {.on = "charliehit",
       .when = whenShown(jake, "h_charlie4"),
       .copy = "Dcharlielegbandage",
       .then =
           [this] {
             pose("charlie2", Frame("blank"));
             pose("jack", Frame("reach"));
           }},
      {.on = "chilli",
       .when = whenShown(jake, "h_chilli"),
       .copy = "Dchilli",
       .then = [this] { child("chilli").nextFrame(); }},
      {.on = "dropper",
       .when = whenShown(doctorAsks, "h_dropper"),
       .copy = "Ddropper",
       .then =
           [this] {
             pose("Ddropper", 1);
             pose("dropper", Frame("blank"));
             pose("drop", Frame("awaits"));
           }},
      {.on = "hitcotton",
       .when = wished("h_cotton", {}),
       .copy = "Dcotton",
       .then =
           [this] {
             pose("Dcotton", 2);
             doctorAsks.bubble.hide();
             pointAt("hand_leg");
             glow("legZoom.dettol.cotton", false);
             child("legZoom.dettol").nextFrame();
             // The label h_cotton has to stay for the drop to match, and this pick asks for
             // nothing else, so closing the area is what keeps the cotton from being taken again.
             enable("hitcotton", false);
           }},
      {.on = "nailcutter",
       .when = wished("h_nailcutter", at("legZoom.nailcutter", 1)),
       .copy = "Dcutter",
       .then = [this] { cutterTaken(); }},
      {.on = "gauzeband",
       .when = wished("h_gauze", zoomed),
       .copy = "Dgauzeband",
       .then =
           [this] {
             pointAt("hand_leg");
             pose("Dgauzeband", 1);
             doctorAsks.bubble.hide();
             pose("gauzeband", Frame("blank"));
             pose("legZoom.gauzeband", Frame("blank"));
           }},
      {.on = "cottonroll",
       .when = wished("h_cottonroll", zoomed),
       .copy = "Dcottonroll",
       .then =
           [this] {
             doctorAsks.bubble.hide();
             pointAt("hand_leg");
             pose("doctor", Frame("normal"));
             doctorMood.timer.reset();
             pose("legZoom.cottonroll", Frame("blank"));
             // Read by afterZoomOut, which then plays the close-up out. The h_cottonroll test
             // comes before it there, and the flag survives a call that ends in that branch.
             canAttach = true;
             doctorMood.hintCalled = false;
           }},
  };
}

// The label outlives the reset, so the close-up's own state says whether it is open already; and a wish still
// waiting to open would show the bubble over the close-up.
void Step5_Vetmend::legZoomedIn() {
  resetDHint();
  doctorAsks.bubble.cancelOpening();
  for (const char* tool : {"nailcutter", "plaster", "gauzeband", "cottonroll", "dettol"})
    pose(tool, Frame("blank"));
  playEffects("swish");
  child("legZoom").gotoAndPlay(2);
  updateScoreBar();
  pose("doctor", Frame("normal"));
  doctorMood.timer.reset();
}

// Each claw still to cut glows, and takes a press.
void Step5_Vetmend::cutterTaken() {
  doctorAsks.bubble.hide();
  for (const char* claw : {"nail1", "nail2", "nail3", "nail4"}) {
    enable(claw);
    // A claw already cut is past frame 1: its area is opened like the others, but it stays dark
    // and NailCutting turns its press away.
    if (Clip& drawn = child(std::string("legZoom.") + claw); drawn.currentFrame() == 1) drawn.setGlow(kCue);
  }
  glow("legZoom.nailcutter", false);
  pose("legZoom.nailcutter", Frame("blank"));
}

// The first fit wins, and a plain return leaves the hand frame as it is. With nothing carried the
// choice follows the wish; with a copy in hand it also depends on where that copy belongs.
void Step5_Vetmend::SetHand() {
  const std::string_view doc = doctorAsks.bubble.wish();
  if (!carry.carrying()) {
    if (charlie.bubble.restsOn("h_jack")) return pointAt("hand_charlie2");
    if (doc == "h_sscope" || doc == "h_xray" || doc == "h_drop" || doc == "h_dropper") return;
    for (const Cue& cue : kCues) {
      if (doc != cue.label) continue;
      // Tools are lit only on frames 2 to 7 of the close-up; on frame 1 or 8 the method leaves
      // without glow or sound. Inside that range each call plays the highlight again.
      const int zoom = child("legZoom").currentFrame();
      Clip* tool = find(cue.tool);
      if (!tool || zoom < 2 || zoom > 7) return;
      tool->setGlow(kCue);
      playEffects("highlight");
    }
    return;
  }
  const std::string& copy = carry.copy().name();
  const bool jakeOpen = jake.bubble.rests();
  if ((copy == "Dcharlie" && jakeAsked("h_charlie")) || jakeAsked("h_charlie2") ||
      (jakeAsked("h_charlie3") && open(jake, "h_charlie3")))
    return pointAt("hand_bed");
  if (copy == "Dcotton" || copy == "Dcottonroll") return pointAt("hand_leg");
  // No pointer for these: the hand keeps its frame. The return has to precede the last test, which
  // would otherwise point at Jake: Dcharlie with h_charlie1 asked ends here.
  if ((copy == "Dcharlie" && jakeAsked("h_charlie1")) || (jakeOpen && jakeAsked("h_charlie4")) ||
      (copy == "Dchilli" && jakeOpen && jakeAsked("h_chilli")))
    return;
  if (copy == "Dxray" && doctorAsks.bubble.restsOn("h_xray")) return pointAt("hand_bed");
  if (copy == "Ddropper" && doctorAsks.bubble.restsOn("h_dropper")) return pointAt("hand_drop");
  if (copy == "Dcharlie" || (copy == "Dcharlieleg" && charlie.bubble.wish() == "h_jack"))
    return pointAt("hand_jack");
}

void Step5_Vetmend::setDrops() {
  const auto toJake = [this](std::string copy, Condition when, std::function<void()> then) {
    drops.push_back({.copy = std::move(copy),
                     .when = std::move(when),
                     .target = "jack.jackhit",
                     .then = std::move(then)});
  };
  const auto toTable = [this](std::string copy, Condition when, std::function<void()> then) {
    drops.push_back(
        {.copy = std::move(copy), .when = std::move(when), .target = "hitfloor", .then = std::move(then)});
  };
  const auto jakeWish = [this](std::string label) { return [this, label] { return jakeAsked(label); }; };
  // Back on the table for the next thing the doctor does.
  const auto laid = [this](std::string_view next) {
    // next becomes a string of its own, as the stored action can outlive what the view refers to.
    // Charlie laid down for h_charlie2 brings the wish h_drop, and for h_charlie3 h_dropper.
    return [this, next = std::string(next)] {
      resetJHint();
      removeDragObject();
      pose("charlie2", Frame("normalleg"));
      showDHint(next);
      enable("hitfloor", false);
      updateScoreBar();
      pose("jack", Frame("normal"));
    };
  };
  drops.push_back({.copy = "Dcharlie",
                   .when = when(jake, "h_charlie"),
                   .target = "hitfloor",
                   .aim = Aim::Pointer,
                   .then = [this] {
                     resetJHint();
                     removeDragObject();
                     // Set here, not in the constructor as Jake's is: charlie2 stands blank until
                     // this drop puts Charlie on the table.
                     petMood.subject = "charlie2";
                     pose("charlie2", Frame("normal"));
                     enable("hitfloor", false);
                     updateScoreBar();
                     showDHint("h_sscope");
                     setDHintPos(kDoctorAsksAt);
                     pose("jack", Frame("normal"));
                   }});
  drops.push_back({.copy = "Dxray",
                   .when = when(doctorAsks, "h_xray"),
                   .target = "charlie2.charliehit",
                   .aim = Aim::Pointer,
                   .then = [this] {
                     resetDHint();
                     removeDragObject();
                     child("xrayzoom").gotoAndPlay(2);
                     enable("hitfloor", false);
                     updateScoreBar();
                     pose("doctor", Frame("normal"));
                   }});
  toJake("Dcharlieleg", jakeWish("h_charlie1"), [this] {
    resetJHint();
    removeDragObject();
    stopSound(SOUND_CHARLIECRYING);
    pose("doctor", Frame("lookroxy"));
    playEffects("CharlieEntry");
    pose("jack", Frame("move hand charlie head"));
    updateScoreBar();
  });
  toTable("Dcharlieleg", jakeWish("h_charlie2"), laid("h_drop"));
  toTable("Dcharlieleg", jakeWish("h_charlie3"), laid("h_dropper"));
  toJake("Dchilli", when(jake, "h_chilli"), [this] {
    resetJHint();
    mirrorJHint(false);
    removeDragObject();
    pose("jack", Frame("show chilli to charlie"));
    showCHint("h_jack");
    setCHintPos(kCharlieAsksAt);
    updateScoreBar();
  });
  toJake(
      "Dcharlieleg",
      [this] {
        // Dcharlieleg has four rows, and two of them aim at Jake. Ruling out h_charlie1 to
        // h_charlie3 keeps this one, which follows the chilli, from claiming a drop that belongs
        // to another.
        return !jakeAsked("h_charlie1") && !jakeAsked("h_charlie2") && !jakeAsked("h_charlie3") &&
               open(charlie, "h_jack");
      },
      [this] {
        resetCHint();
        removeDragObject();
        pose("jack", Frame("charlie eat chilli"));
        updateScoreBar();
      });
  drops.push_back(
      {.copy = "Ddropper",
       .when = [this] { return open(doctorAsks, "h_dropper") && child("Ddropper").currentFrame() == 1; },
       .target = "drop.drophit",
       .part = "hit",
       .then =
           [this] {
             doctorAsks.bubble.hide();
             resetDHint();
             pose("doctor", Frame("normal"));
             doctorMood.timer.reset();
             pose("drop", 3);
             removeDragObject();
             updateScoreBar();
           }});
  // The dropper's second trip, from the bottle to Charlie. It counts once attachDropper has set
  // the hand to hand_dropping, and is refused while the doctor's bubble stands at its end label.
  drops.push_back(
      {.copy = "Ddropper",
       .when =
           [this] { return doctorAsks.bubble.clip().currentLabel() != "end" && pointsAt("hand_dropping"); },
       .target = "charlie2.charliehit",
       .then =
           [this] {
             resetDHint();
             pose("charlie2", Frame("drop"));
             pose("doctor", Frame("lookroxy"));
             pose("jack", Frame("lookroxy"));
             doctorMood.timer.reset();
             removeDragObject();
             updateScoreBar();
           }});
  toJake("Dcharlielegbandage", jakeWish("h_charlie4"), [this] {
    resetJHint();
    removeDragObject();
    pose("doctor", Frame("lookroxy"));
    pose("jack", Frame("jackwidcharlie"));
    updateScoreBar();
  });
}

// In the close-up the doctor's label alone asks; the bubble stays hidden.
void Step5_Vetmend::setCloseUpDrops() {
  // Builds a close-up drop from the steps that all four share. The picks have hidden the bubble by
  // now, so the match relies on wish keeping its label while hidden. then runs before
  // removeDragObject and may still use the copy in hand; the score comes last.
  const auto onLeg = [this](std::string copy, std::string label, std::string part,
                            std::function<void()> then) {
    drops.push_back({.copy = std::move(copy),
                     .when = [this, label] { return doctorAsks.bubble.wish() == label && zoomedIn(); },
                     .target = "legZoom.hitleg",
                     .part = std::move(part),
                     .aim = std::nullopt,
                     .then =
                         [this, then = std::move(then)] {
                           pointAt(1);
                           doctorAsks.bubble.hide();
                           pose("doctor", Frame("normal"));
                           doctorMood.timer.reset();
                           then();
                           removeDragObject();
                           updateScoreBar();
                         }});
  };
  onLeg("Dcotton", "h_cotton", "", [this] {
    isClean = true;
    child("legZoom.cottonanim").gotoAndPlay(2);
  });
  // Changes the row that onLeg has just appended, so it must follow that call directly; with
  // another drop added in between, the wrong row would get the pointer aim.
  drops.back().aim = Aim::Pointer;
  onLeg("Dgauzeband", "h_plaster", "gauzehit", [this] {
    pose("legZoom.leg", Frame("plaster"));
    pose("charlie2", Frame("apply band"));
  });
  onLeg("Dgauzeband", "h_gauze", "gauzehit", [this] {
    pose("legZoom.leg", 5);
    pose("charlie2", Frame("apply band"));
  });
  onLeg("Dcottonroll", "h_cottonroll", "cottonhit", [this] {
    // The label stays h_cottonroll, which leads afterZoomOut into the branch where the doctor and
    // Jake laugh.
    pose("legZoom.leg", Frame("Final bandage"));
    glow("legZoom.cottonroll", false);
  });
}

}  // namespace glowbox::vetmend
