/*
 * Runs the dog's treatment and bath as a chain of wishes. The wish in the doctor's or Liam's
 * bubble is the state: the tables of presses, picks and drops test it, and the matching row
 * changes the poses, scores and often shows the next wish. Soaping, spreading and drying have no
 * single drop, so onMove counts pointer moves for them. A hidden bubble still keeps its wish,
 * which later steps rely on, whereas a reset ends it. Press areas are switched on and off along
 * the way, so a new step must leave on the ones that its successor needs.
 */
#include "dog_ward.h"

#include "stage/stage.h"

namespace glowbox::vetmend {
namespace {

// playEffects and the mood steps name sounds by these keys, so a renamed key must change there
// too. The capitals follow no single pattern, as LiamOk and liamno show.
const EffectTable kEffects{
    .plays = {{"click", SOUND_CLICK},
              {"SoundStetho", SOUND_STETHO},
              {"TapWater", SOUND_TAPWATER},
              {"Shower", SOUND_SHOWER},
              {"Dryer", SOUND_DRYER},
              {"Combing", SOUND_COMB},
              {"tommyshake", SOUND_TOMMYSHAKE},
              {"LiamLaugh", SOUND_LIAMLAUGH},
              {"DocTense", SOUND_DOCTENSE},
              {"LiamTense", SOUND_LIAMTENSE},
              {"LiamSob", SOUND_LIAMSOB},
              {"Barking", SOUND_BARKING},
              {"BoneLick", SOUND_BONELICK},
              {"Chutaki", SOUND_CHUTAKI},
              {"CreamDrop", SOUND_CREAMDROP},
              {"DocLaugh", SOUND_DOCLAUGH},
              {"DogJump", SOUND_DOGJUMP},
              {"LiamOk", SOUND_LIAMOK},
              {"liamno", SOUND_LNO},
              {"liamthanks", SOUND_LTHANKS},
              {"splash", SOUND_SPLASH},
              {"tommyexp", SOUND_TOMMYEXP}},
};

constexpr int kFriendTicks = 60;
// Lather and spread are finished by frame number, drying by a count of moves. Lather that starts
// on frame 1 needs four steps of four moves, 16 in all, to reach frame 5.
constexpr int kLatherDone = 5, kLatherMoves = 4, kSpreadDone = 5, kSpreadStep = 3, kDryMoves = 5;
constexpr Point kTowelAt{400, 300}, kBottleAt{420, 270};

// Restacks a clip just above (1) or just below (0) a sibling.
void stackBy(Clip& moved, const Clip& sibling, size_t above) {
  // The parent is fetched first, because the clip is about to be taken out of it.
  Clip& parent = moved.parent();
  // This reference keeps the clip alive: without it, removal could drop the last owner and leave
  // moved dangling.
  std::shared_ptr<Clip> held;
  for (const auto& kid : parent.children())
    if (kid.get() == &moved) held = kid;
  moved.removeFromParent();
  // The sibling is looked up after the removal, since that may shift it. With the tap at 0 and
  // Tommy at 1, Tommy moves to 0, and the tap goes in at 1 to lie above him or at 0 to lie below.
  const auto& kids = parent.children();
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == &sibling) return parent.addChildAt(held, i + above);
  // If the sibling is not among the children, the clip is added again at the end and not lost.
  parent.addChild(held);
}

}  // namespace

Step7_Vetmend::Step7_Vetmend(Game& game)
    : Step_Ward(game,
                {.total = 5,
                 .effects = &kEffects,
                 .bar = {.window = 33, .interval = 8, .closesExactly = true},
                 .bonusPerSecond = 8,
                 .last = true},
                {.waiter = "tub.liam2",
                 .won = Frame("happy"),
                 .hold = 15,
                 .ownBubble = "lhint",
                 .listenAt = "hitfloor",
                 .beatPoses = [this] { both(Frame("lookroxy"), Frame("looktommy")); },
                 .reattachPoses = [this] { both(Frame("normal"), Frame("normal")); },
                 .afterBeats =
                     [this] {
                       resetDHint();
                       both(Frame("dialog5"), Frame("lookdoc1"));
                     },
                 .waitFromRest = true}) {
  // The friend's worry grows only while a hint has been called, for the rows that carry this test;
  // the rows without it swing between tense and sobbing.
  const auto called = [this] { return friendMood.hintCalled; };
  // The starred rows move to a neighbouring frame and not to a named pose, so normal, tense and
  // sobbing must stay next to each other in that order in those clips.
  friendMood.timer.later = {kFriendTicks,
                            {
                                {"normal", "tense", "LiamTense", called},
                                {"tense", "sobbing", "LiamSob", called},
                                {"sobbing", "tense", "LiamTense"},
                                {"*Expnormal*", kNextFrame, "LiamTense", called},
                                {"*Exptense*", kNextFrame, "LiamSob"},
                                {"*Expsobbing*", kPreviousFrame, "LiamTense"},
                            }};
  // Here the doctor also frets while he looks on.
  const auto docCalled = [this] { return doctorMood.hintCalled; };
  // The row goes in second, which needs at least one step to be in the list already; the others
  // keep their order.
  doctorMood.timer.later.steps.insert(doctorMood.timer.later.steps.begin() + 1,
                                      {"lookroxy", "tense", "DocTense", docCalled});
  // The tables are filled once, here. Their conditions are lambdas that look at the bubbles each
  // time they are asked, so the rows need no rebuilding between steps.
  setDrops();
  setPresses();
}

void Step7_Vetmend::setInitState() {
  // Each holder is looked up before it is posed, so one that is absent is skipped.
  for (const char* holder : {"doctor1", "tommy2", "liam1", "tub", "handpointer", "tub.towel", "doorGlow"})
    if (find(holder)) pose(holder, Frame("blank"));
  for (const char* area : {"hittommy", "hittub", "hittowel", "hitcomb"}) enable(area);
  // The moods are tied to the ward's own figures again, as the scene has several doctors and
  // Liams.
  friendMood.subject = "liam";
  doctorMood.subject = "doctor";
  pose("tommy1", Frame("normaldirty"));
  pose("liam", Frame("normal"));
  friendMood.hintCalled = false;
  showDHint("h_sscope");
  setDHintPos(kWardAsksAt);
}

// The poses go to whichever doctor and friend are current, so the same call works in the ward and
// at the tub.
void Step7_Vetmend::both(const Frame& doctor, const Frame& liam) const {
  pose(currentDoc(), doctor);
  pose(currentFriend(), liam);
}

// The pointer's present place is read from the stage, which is why onMove needs nothing from its
// event.
bool Step7_Vetmend::inside(std::string_view path) const {
  return child(path).box().contains(stage().pointer());
}

// Puts a copy in the hand from code, without a press on its source, and turns the copy's own
// presses off.
void Step7_Vetmend::comeToHand(std::string_view copy, Point at) {
  attachAt(copy, at);
  child(copy).setPresses(false, false);
}

// The towel is for the doctor here, so the hand points at him and his hint counts as called, which
// lets his mood worsen if he is kept waiting.
void Step7_Vetmend::attachTowel() {
  isClickable = false;
  pose("Dtowel", 2);
  comeToHand("Dtowel", kTowelAt);
  pointAt("hand_doc");
  doctorMood.hintCalled = true;
}

void Step7_Vetmend::attachWettowel() {
  pointAt("hand_bed");
  isClickable = false;
  pose("Dtowel", 2);
  comeToHand("Dtowel", kTowelAt);
  // The bubble is only hidden, so the wish stays open, and with no hint called the doctor does not
  // begin to fret.
  doctorAsks.bubble.hide();
  doctorMood.hintCalled = false;
}

// Gives the bottle back between spots and lifts the click block that applyConditioner sets.
void Step7_Vetmend::attachCond() {
  isClickable = true;
  comeToHand("Dconditioner", kBottleAt);
  both(Frame("normal"), Frame("normal"));
}

// Finishes a shower according to the wish that showerOn left in the hidden bubble: h_shower is the
// first wetting, h_shower1 the rinse after the soap, h_shower3 the rinse after the conditioner.
void Step7_Vetmend::afterBath() {
  const std::string wish(doctorAsks.bubble.wish());
  if (wish == "h_shower") {
    stopSound(SOUND_SHOWER);
    playEffects("tommyshake");
    pose("tub.tommy3", Frame("shake"));
    playEffects("LiamLaugh");
    both(Frame("normal"), Frame("laugh"));
    pose("tub.tap", 2);
    resetDHint();
    pose("tub.shower", 1);
  } else if (wish == "h_shower1") {
    playEffects("tommyshake");
    pose("tub.tommy3", Frame("shake1"));
    playEffects("LiamLaugh");
    both(Frame("normal"), Frame("laugh"));
    // This counter is shared by the soap, the spreading and the dryer, so it is cleared before the
    // next of them begins.
    rubTimer2 = 0;
    pose("tub.shower", 1);
  } else if (wish == "h_shower3") {
    stopSound(SOUND_SHOWER);
    resetDHint();
    pose("tub.tommy3", Frame("normal_water"));
    both(Frame("normal"), Frame("normal"));
    showDHint("h_drain");
    hide("tub.tommy3.condAct");
    pose("tub.shower", 1);
    // The bathing towel's area is opened already, though its pick still waits for the wish
    // h_bathingtowel.
    enable("hitbtowel");
  }
}

// The shower, the tap and the plug act where they are; the rest is picked up.
void Step7_Vetmend::setPresses() {
  // The shower has three rows and the tap two. They share an area and are told apart by the wish
  // alone, so a new row needs a wish of its own.
  pressTable = {
      {.on = "shower",
       .when = whenShown(doctorAsks, "h_shower"),
       .then =
           [this] {
             showerOn(false);
             pose("tub.tap", 2);
             pose("tub.tommy3", Frame("bath"));
           }},
      {.on = "shower", .when = whenShown(doctorAsks, "h_shower1"), .then = [this] { showerOn(true); }},
      {.on = "shower", .when = whenShown(doctorAsks, "h_shower3"), .then = [this] { showerOn(true); }},
      {.on = "hittap", .when = whenShown(doctorAsks, "h_tap"), .then = [this] { tapOpened(); }},
      {.on = "hittap", .when = whenShown(doctorAsks, "h_tap1"), .then = [this] { tapClosed(); }},
      {.on = "hitdrain", .when = whenShown(doctorAsks, "h_drain"), .then = [this] { drained(); }},
  };
  // In each row, on is the area pressed, copy is the clip that then follows the pointer, and then
  // clears the place it came from and opens the area for the drop.
  picks = {
      {.on = "tommyhit",
       .when = whenShown(doctorAsks, "h_tommy2"),
       .copy = "Dtommy",
       .then =
           [this] {
             pose("Dtommy", 2);
             // The original goes blank as the copy is taken, or two Tommys would show.
             pose("tommy1", Frame("blank"));
             enable("hittub");
             pose("doorGlow", Frame("glow"));
           }},
      {.on = "hittommy1",
       .when = whenShown(doctorAsks, "h_tommy3"),
       .copy = "Dtommy",
       .then =
           [this] {
             pose("Dtommy", 2);
             pose("tub.tommy3", Frame("blank"));
             pose("tub.curtain", 1);
             pose("tub.tubglow", Frame("glow"));
             enable("hittommy1");
             enable("hitfloor");
             pose("liam", Frame("normal"));
           }},
      {.on = "belt",
       .when = whenShown(doctorAsks, "h_belt"),
       .copy = "Dbelt",
       .then =
           [this] {
             // Hiding the bubble does not spoil the drop: this pick needs the bubble shown, but
             // the belt's drop tests only that the wish is open.
             doctorAsks.bubble.hide();
             enable("hitfloor");
             pose("tub.belt", 2);
           }},
      {.on = "towel",
       .when = whenShown(doctorAsks, "h_towel"),
       .copy = "Dtowel",
       .then =
           [this] {
             pose("tub.towel.towel", 2);
             enable("hitfloor");
             // Frame 1 is used for the towel on its way to the tap; the pick for h_clean, after
             // the wetting, uses frame 2.
             pose("Dtowel", 1);
           }},
      {.on = "hittowel",
       .when = whenShown(doctorAsks, "h_clean"),
       .copy = "Dtowel",
       .then =
           [this] {
             pose(currentDoc(), Frame("normal"));
             enable("hitfloor");
             // The area is closed while the towel is in the hand, so it cannot be taken a second
             // time.
             enable("hittowel", false);
             pose("tub.tommy3", Frame("normal_water"));
             pose("Dtowel", 2);
           }},
      {.on = "food",
       .when = whenShown(liamAsks, "h_btoy"),
       .copy = "Dfood",
       .then =
           [this] {
             pose("tub.food", 2);
             enable("hitfloor");
           }},
      // The soap is taken while its wish is open, shown or not.
      {.on = "soap",
       .when = when(doctorAsks, "h_soap"),
       .copy = "Dsoap",
       .then =
           [this] {
             if (doctorAsks.bubble.showing()) doctorAsks.bubble.hide();
             both(Frame("lookroxy"), Frame("looktommy"));
             pointAt(1);
             // The waiting time starts afresh, so the doctor does not turn tense while the player
             // is at work.
             doctorMood.timer.reset();
             pose("tub.shelf.soap", Frame("blank"));
           }},
      {.on = "hitconditioner",
       .when = whenShown(doctorAsks, "h_conditioner"),
       .copy = "Dconditioner",
       .then =
           [this] {
             pose(currentFriend(), Frame("normal"));
             pointAt(1);
             doctorMood.timer.reset();
             enable("tub.shower");
             // The spots inside condAct are the targets of the bottle's drops, so they have to
             // show before the first one; afterBath hides them again.
             show("tub.tommy3.condAct");
             pose("tub.tommy3", Frame("Drop conditioner"));
             pose("tub.shelf.conditioner", Frame("blank"));
           }},
      {.on = "hitbtowel",
       .when = whenShown(doctorAsks, "h_bathingtowel"),
       .copy = "Dbtowel",
       .then =
           [this] {
             pose("tub.btowel", 2);
             enable("hitbtowel", false);
             doctorMood.timer.reset();
           }},
      {.on = "dryer",
       .when = whenShown(doctorAsks, "h_dryer"),
       .copy = "Ddryer",
       .then =
           [this] {
             pose("Ddryer", 2);
             playEffects("Dryer");
             // The picture changes to a moving dryer, and that changes the label, which is why dry
             // accepts both h_dryer and h_dryermoving.
             doctorAsks.bubble.picture().gotoAndStop(Frame("h_dryermoving"));
             pose("tub.shelf.dryer", Frame("blank"));
           }},
      {.on = "hitcomb",
       .when = whenShown(doctorAsks, "h_comb"),
       .copy = "Dcomb",
       .then = [this] { pose("tub.shelf.comb", Frame("blank")); }},
      // Unhooking the belt scores as it is taken.
      {.on = "hittap",
       .when = whenShown(doctorAsks, "h_lock"),
       .copy = "Dbelt",
       .then = [this] { beltUnhooked(); }},
      {.on = "hitfloor",
       .when = whenShown(liamAsks, "h_tommy2"),
       .copy = "Dtommy",
       .then =
           [this] {
             // This is Liam's own h_tommy2, at the end of the bath. The doctor's wish of the same
             // name, earlier, sends Tommy to the tub.
             pose("Dtommy", 1);
             pose("tub.tommy3", Frame("blank"));
             enable("hitfloor", false);
           }},
  };
}

// Starts a shower and scores it at once. The bubble is hidden but not reset, because afterBath
// reads the wish to know which shower has ended.
void Step7_Vetmend::showerOn(bool rinse) {
  doctorAsks.bubble.hide();
  doctorMood.hintCalled = false;
  playEffects("Shower");
  pose("tub.shower", 2);
  both(Frame("lookroxy"), Frame("look at tommy"));
  if (rinse) {
    pose("tub.tommy3", Frame("soapremove"));
    // The foam lies inside Tommy's pose, so its path is used only after the pose that holds it is
    // set.
    pose("tub.tommy3.tommy.foam", Frame("clean"));
  }
  updateScoreBar();
}

void Step7_Vetmend::tapOpened() {
  pointAt(1);
  // The area is closed so that a second press does nothing; the doctor's drop of the wet towel
  // opens it again for h_tap1.
  enable("hittap", false);
  Clip& tap = child("tub.tap");
  tap.gotoAndStop(3);
  // The running tap is stacked above Tommy, so its water is drawn in front of him; tapClosed puts
  // it back beneath.
  stackBy(tap, child("tub.tommy3"), 1);
  playEffects("TapWater");
  resetDHint();
  pose(currentDoc(), Frame("normal"));
  showDHint("h_towel");
  setDHintPos(kBathAsksAt);
  updateScoreBar();
}

void Step7_Vetmend::tapClosed() {
  pointAt(1);
  Clip& tap = child("tub.tap");
  tap.gotoAndStop(2);
  stackBy(tap, child("tub.tommy3"), 0);
  resetDHint();
  updateScoreBar();
  pose(currentDoc(), Frame("Expnormaltowel"));
  showDHint("h_clean");
  // Of the three areas only hittowel is left on, since the next step is to take the towel for
  // Tommy.
  enable("hittap", false);
  enable("hitfloor", false);
  enable("hittowel");
}

void Step7_Vetmend::drained() {
  resetDHint();
  // This area is opened in SetHand, once the bubble for h_drain has fully opened, and is closed
  // here after its single use.
  enable("tub.hitdrain", false);
  pose("tub.bathtub.drain", 2);
  hide("tub.wateranim");
  pose("tub.watertub", 2);
  pose(currentDoc(), Frame("normal"));
  updateScoreBar();
}

// Runs when the belt is picked, not when it is dropped. The tap's area is closed and hitbelt
// opened, as that is where the belt must go, and the hand points there.
void Step7_Vetmend::beltUnhooked() {
  pose("tub.tap", 1);
  updateScoreBar();
  enable("hittap", false);
  enable("hitbelt");
  pose("tub.tommy3", Frame("normal"));
  pose(currentDoc(), Frame("normal"));
  pointAt("hand_beltdrop");
}

void Step7_Vetmend::SetHand() {
  // The bubble has to show and have reached "end", so the hand does not point before the player
  // has seen the wish.
  const bool docEnd = doctorAsks.bubble.showing() && doctorAsks.bubble.clip().currentLabel() == "end";
  if (dhintShows("h_sscope")) pointAt(1);
  if (dhintShows("h_clean1")) {
    for (const char* zone : {"hitS1", "hitS2", "hitS3", "hitS4"}) enable(zone);
  }
  if (dhintShows("h_lock") && docEnd && !carry.carrying()) pointAt("hand_belt");
  if (dhintShows("h_drain") && docEnd && !carry.carrying()) {
    // The plug can be pressed only from here on: wish open, bubble fully out and nothing in the
    // hand.
    enable("tub.hitdrain");
    pointAt("hand_drain");
  }
  if (!carry.carrying()) return;
  const std::string& copy = carry.copy().name();
  // Each line pairs a carried copy with its wish, and the first match returns. Dtommy and Dtowel
  // appear twice with different wishes, so the copy's name alone would not tell where to point.
  if (copy == "Dtommy" && dhintShows("h_tommy2")) return pointAt("hand_tub1");
  if (copy == "Dtommy" && dhintShows("h_tommy3")) return pointAt("hand_intub");
  if (copy == "Dbelt" && dhintShows("h_belt")) return pointAt("hand_tub");
  if (copy == "Dtowel" && dhintShows("h_towel")) return pointAt("hand_tap1");
  if (copy == "Dtowel" && dhintShows("h_towel1")) return pointAt("hand_doc");
  if (copy == "Dcomb" && dhintShows("h_comb")) return pointAt("hand_tommybath");
  if (copy == "Dbtowel" && dhintShows("h_bathingtowel")) return pointAt("hand_tommybath");
  if (copy == "Dfood" && liamAsks.bubble.wish() == "h_btoy") return pointAt("hand_bone");
  if (copy == "Dsoap" && dhintShows("h_soap")) {
    // The pick hid this bubble; it comes back with the rubbing picture to show that the soap must
    // be moved and not just dropped. soapRub takes either label.
    doctorAsks.bubble.clip().show();
    doctorAsks.bubble.clip().gotoAndPlay(2);
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_soaprubbing"));
  }
}

// The right drops, by the carried copy, in the order of their tests.
void Step7_Vetmend::setDrops() {
  // Serves the drops that land on Tommy's own hit area. The strings and the action are taken by
  // value and moved in, because the row outlives this call.
  const auto onTommy = [this](std::string copy, std::string wish, std::function<void()> then) {
    drops.push_back({.copy = std::move(copy),
                     .when = when(doctorAsks, std::move(wish)),
                     .target = "tub.tommy3.thit",
                     .then = std::move(then)});
  };
  // Tommy carried: Liam's bubble at rest takes him first.
  drops.push_back(
      {.copy = "Dtommy", .when = when(liamAsks, "h_tommy2"), .target = "tub.liam2.liamhit", .then = [this] {
         resetHint(liamAsks);
         enable("hitfloor", false);
         updateScoreBar();
         pose(currentDoc(), Frame("lookroxy"));
         pose("tub.liam2", Frame("thanku"));
       }});
  // While Liam's bubble is fully open the doctor's two Tommy rows stand back, so one drop cannot
  // answer both of them.
  const auto liamWaits = [this] { return liamAsks.bubble.clip().currentLabel() == "end"; };
  drops.push_back({.copy = "Dtommy",
                   .when = [this, liamWaits] { return !liamWaits() && open(doctorAsks, "h_tommy2"); },
                   .target = "hittub",
                   .then =
                       [this] {
                         // The old wish is reset before anything else changes. Tommy, the doctor
                         // and Liam then leave the ward for the tub, each through the holder that
                         // stands there.
                         resetDHint();
                         updateScoreBar();
                         pose("doorGlow", Frame("blank"));
                         pose("tommy2", Frame("normaldirty"));
                         pose("doctor", Frame("Goto bath tub"));
                         pose("liam", Frame("blank"));
                         pose("liam1", Frame("Near tub"));
                       }});
  drops.push_back({.copy = "Dtommy",
                   .when = [this, liamWaits] { return !liamWaits() && open(doctorAsks, "h_tommy3"); },
                   .target = "hitfloor",
                   .then =
                       [this] {
                         resetDHint();
                         updateScoreBar();
                         pose("tub.tubglow", Frame("blank"));
                         pose("tub.doctor", Frame("normal"));
                         pose("tub.tommy3", Frame("normaldirty"));
                         enable("hitfloor", false);
                         showDHint("h_belt");
                       }});
  onTommy("Dbelt", "h_belt", [this] {
    resetDHint();
    pose("tub.tommy3", Frame("normalbelt"));
    both(Frame("normal"), Frame("normal"));
    enable("hitfloor", false);
    // Tommy is in the tub with his belt on, so his ward area is closed before the shower is asked
    // for.
    enable("hittommy", false);
    showDHint("h_shower");
    updateScoreBar();
  });
  drops.push_back(
      {.copy = "Dtowel", .when = when(doctorAsks, "h_towel"), .target = "tub.tap.taphit", .then = [this] {
         resetDHint();
         pose(currentDoc(), Frame("normal"));
         enable("hitfloor", false);
         // The towel is now at the tap, shown by frame 2 of tub.wtowel; the drop on the doctor
         // moves it to frame 3.
         pose("tub.wtowel", 2);
         updateScoreBar();
       }});
  // The wet towel for the doctor: its bubble stays hidden, so only its wish counts.
  drops.push_back({.copy = "Dtowel",
                   .when = [this] { return dhintShows("h_towel1"); },
                   .target = "tub.doctor",
                   .then =
                       [this] {
                         resetDHint();
                         pose(currentDoc(), Frame("Expnormaltowel"));
                         pose("tub.wtowel", 3);
                         enable("hitfloor", false);
                         updateScoreBar();
                         // The tap's area was closed when the water was turned on. Without this
                         // line h_tap1 could not be answered.
                         enable("hittap");
                         showDHint("h_tap1");
                         pointAt(1);
                       }});
  onTommy("Dtowel", "h_clean", [this] {
    pointAt(1);
    doctorMood.hintCalled = false;
    doctorMood.timer.reset();
    pose("tub.tommy3", Frame("cleaneyes"));
    both(Frame("lookroxy"), Frame("look at tommy"));
    enable("hitfloor", false);
    updateScoreBar();
    // Hidden and not reset, so the wish h_clean stays in the bubble while Tommy's eyes are being
    // wiped.
    doctorAsks.bubble.hide();
  });
  drops.push_back({.copy = "Dtowel",
                   .when = [this] { return dhintShows("h_cleanears"); },
                   .target = "tub.tommy3",
                   .then =
                       [this] {
                         resetDHint();
                         pose("tub.tommy3", Frame("cleanears"));
                         both(Frame("lookroxy"), Frame("look at tommy"));
                         updateScoreBar();
                       }});
  drops.push_back(
      {.copy = "Dfood", .when = when(liamAsks, "h_btoy"), .target = "tub.tommy3.thit", .then = [this] {
         resetHint(liamAsks);
         updateScoreBar();
         enable("hitfloor", false);
         both(Frame("lookroxy"), Frame("looktommy"));
         pose("tub.tommy3", Frame("bone licking"));
       }});
  onTommy("Dbtowel", "h_bathingtowel", [this] {
    resetDHint();
    both(Frame("lookroxy"), Frame("look at tommy"));
    pose("tub.tommy3", Frame("cleaning"));
    enable("hitfloor", false);
    updateScoreBar();
  });
  onTommy("Dcomb", "h_comb", [this] {
    resetDHint();
    both(Frame("lookroxy"), Frame("looktommy"));
    // The comb's area is closed after the combing; setInitState opens it again for a new game.
    enable("hitcomb", false);
    playEffects("Combing");
    pose("tub.tommy3", Frame("combing"));
    updateScoreBar();
  });
  // The bottle's drops: the first waiting spot that it meets takes one, so the spots go in any order.
  for (std::string spot : {"c1", "c2", "c3", "c4"}) {
    // Each row keeps its own copy of the path. A spot waits on frame 1 and is played from frame 2
    // when it is hit, so the same spot cannot take a second drop.
    const std::string path = "tub.tommy3.condAct." + spot;
    drops.push_back({.copy = "Dconditioner",
                     .when = [this, path] { return open(doctorAsks, "h_conditioner") && posed(path, 1); },
                     .target = path,
                     .then = [this, path] { applyConditioner(child(path)); }});
  }
  drops.push_back({.copy = "Dbelt", .when = when(doctorAsks, "h_lock"), .target = "hitbelt", .then = [this] {
                     resetDHint();
                     pose(currentDoc(), Frame("normal"));
                     enable("hitbelt", false);
                     // Liam speaks next, and hitfloor, closed until now, is the area from which
                     // Tommy is picked up for him.
                     enable("hitfloor");
                     showLHint("h_tommy2");
                     pose("tub.belt", 1);
                     updateScoreBar();
                   }});
}

// A drop of conditioner on a spot of Tommy's.
void Step7_Vetmend::applyConditioner(Clip& spot) {
  doctorMood.hintCalled = false;
  doctorMood.timer.reset();
  both(Frame("lookroxy"), Frame("look at tommy"));
  spot.gotoAndPlay(2);
  pointAt(1);
  // Presses are blocked while the drop plays; attachCond frees them when it hands the bottle back.
  // The bubble is hidden below, yet the wish stays open for the spots that remain.
  isClickable = false;
  doctorAsks.bubble.hide();
  ++condCount;
  updateScoreBar();
}

// What the hand holds decides which work a move does. Spreading is done with the bare hand, so it
// runs only when nothing is carried.
void Step7_Vetmend::onMove(Event&) {
  if (carry.carrying("Dsoap")) return soapRub();
  if (carry.carrying("Ddryer")) return dry();
  if (!carry.carrying()) spread();
}

// Lather grows one step for four moves inside both Tommy and the floor; the rub is done at the fifth step.
void Step7_Vetmend::soapRub() {
  // Both labels count, since SetHand changes the picture to h_soaprubbing during the same step.
  if (!(open(doctorAsks, "h_soap") || open(doctorAsks, "h_soaprubbing")) || !inside("tub.tommy3.thit"))
    return;
  pose("tub.tommy3", Frame("Soap rubbing"));
  pose(currentDoc(), Frame("lookroxy"));
  // Set after Tommy's rubbing pose, as the foam belongs to that pose and its inner clip is read
  // below.
  pose("tub.tommy3.tommy.foam", Frame("soap"));
  doctorMood.hintCalled = false;
  // The poses above show the rubbing even outside the floor's box, but only moves inside both
  // boxes count.
  if (!inside("hitfloor")) return;
  Clip& lather = child("tub.tommy3.tommy.foam.mc");
  // The fourth counted move turns the lather one frame and starts the count again, so frames 2, 3,
  // 4 and 5 come at moves 4, 8, 12 and 16 when it starts on frame 1.
  if (++rubTimer2 >= kLatherMoves) {
    rubTimer2 = 0;
    lather.nextFrame();
  }
  if (lather.currentFrame() < kLatherDone) return;
  // The soap leaves the hand before the wish is reset, then returns to its shelf, and the rinse is
  // asked for.
  removeDragObject();
  resetDHint();
  both(Frame("normal"), Frame("normal"));
  pose("tub.shelf.soap", 1);
  showDHint("h_shower1");
  updateScoreBar();
}

// Each move over a zone spreads it three frames on, overlapping zones each; done once all four are spread.
void Step7_Vetmend::spread() {
  // Spreading also needs the tub to be on "activity"; in any other part of its timeline moves are
  // ignored.
  if (!open(doctorAsks, "h_clean1") || child("tub").currentLabel() != "activity") return;
  pose("tub.tommy3.tommy.foam", Frame("soap"));
  struct Zone {
    const char *area, *clip, *mark;
    int* count;
  };
  const Zone zones[] = {{"hitS1", "mc1", "s11", &rubTimer2},
                        {"hitS2", "mc2", "s22", &rubTimer3},
                        {"hitS3", "mc3", "s33", &rubTimer4},
                        {"hitS4", "mc4", "s44", &rubTimer5}};
  Clip& tommy = child("tub.tommy3");
  for (const Zone& zone : zones) {
    if (!inside(zone.area)) continue;
    ++*zone.count;
    pose(currentDoc(), Frame("lookroxy"));
    doctorMood.hintCalled = false;
    Clip& spreadClip = tommy.child(zone.clip);
    Clip& mark = tommy.child("condAct").child(zone.mark);
    for (int step = 0; step < kSpreadStep; ++step) {
      // Each clip is tested by itself, so the shorter of the two stops on its last frame while the
      // other goes on.
      if (!spreadClip.atLastFrame()) spreadClip.nextFrame();
      if (!mark.atLastFrame()) mark.nextFrame();
    }
    *zone.count = 0;
    // A finished zone closes its area and hides its mark, so the player sees which spots are left.
    if (mark.currentLabel() == "end") {
      enable(zone.area, false);
      spreadClip.stop();
      mark.stop();
      mark.hide();
    }
  }
  // One zone below frame 5 keeps the step open. From frame 1, a move over a zone brings it to 4
  // and a second to 7, or to its last frame, so each zone needs two moves.
  for (const char* clip : {"mc1", "mc2", "mc3", "mc4"})
    if (tommy.child(clip).currentFrame() < kSpreadDone) return;
  // All four marks are hidden here as well, because a zone can pass frame 5 before its mark has
  // come to "end".
  for (const char* mark : {"s11", "s22", "s33", "s44"}) tommy.child("condAct").child(mark).hide();
  resetDHint();
  updateScoreBar();
  both(Frame("normal"), Frame("normal"));
  showDHint("h_shower3");
  // The shower is needed for h_shower3, while the four zones opened by SetHand have done their
  // work.
  enable("tub.shower");
  for (const char* zone : {"hitS1", "hitS2", "hitS3", "hitS4"}) enable(zone, false);
}

// The dryer's count survives moves off Tommy.
void Step7_Vetmend::dry() {
  if (!(open(doctorAsks, "h_dryer") || open(doctorAsks, "h_dryermoving"))) return;
  // Off Tommy the dryer only changes his pose and leaves the count alone: three moves on him, a
  // detour and two more still finish the drying.
  if (!inside("tub.tommy3.thit")) return pose("tub.tommy3", Frame("normalbelt1"));
  pose("Ddryer", 2);
  pose("tub.tommy3", Frame("drying"));
  both(Frame("lookroxy"), Frame("looktommy"));
  doctorMood.hintCalled = false;
  if (++rubTimer2 < kDryMoves) return;
  // The shared counter is cleared for its next user once the fifth move has come.
  rubTimer2 = 0;
  removeDragObject();
  // The dryer's sound was started when it was picked up, so it has to be stopped here, along with
  // taking it out of the hand.
  stopSound(SOUND_DRYER);
  pose("tub.tommy3", Frame("Leg licking"));
  pose("tub.shelf.dryer", 1);
  resetDHint();
  updateScoreBar();
}

}  // namespace glowbox::vetmend
