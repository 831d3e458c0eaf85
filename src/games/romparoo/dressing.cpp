/*
 * Runs the level in which Lumi dresses the bunny, the cat and the bird, as a chain of orders. A
 * pet asks through the bubble hint and Lumi through hintH; the press table and the drop table
 * accept an action when the open order, and often the bubble or the pointing hand, agrees. The
 * handler of a right action closes the bubbles, moves the score bar, poses the clips and either
 * asks for the next thing or leaves its name in nextAction for a later callback. Short pauses are
 * Sequences on the shared loopCnt. The pos flags tell which copy of a character is on stage, and
 * they are cleared while that character is carried.
 */
#include "dressing.h"

#include <array>

#include "core/game.h"

namespace glowbox::romparoo {
namespace {

// Maps the effect names used in the mood tables and in playEffects calls to sounds. A new name has
// to be entered here or in the shared table it is joined with.
const EffectTable kOwnEffects{
    .plays = {{"doorBell", SOUND_DOORBELL},
              {"doorOpen", SOUND_DOORO},
              {"doorClose", SOUND_DOORC},
              {"no", SOUND_NO},
              {"spray", SOUND_SPRAY},
              {"ball", SOUND_BALL},
              {"fishJump", SOUND_JUMPF},
              {"bunnyEat", SOUND_EATR},
              {"catNo", SOUND_NOC},
              {"catEat", SOUND_EATC},
              {"catDrink", SOUND_DRINKC},
              {"meow", SOUND_MEOWC},
              {"catSleep", SOUND_CATSLEEP},
              {"cageShake", SOUND_SHAKE}},
};
// Has to stay below kOwnEffects: objects in one source file are initialised in the order they are
// defined, and joined reads that table.
const EffectTable kEffects = joined({&everyPartyLevel(), &kOwnEffects});

// Where the bubbles stand for each stage of the story: over whoever asks, the tail towards them.
// Lumi's stand clear of the cage: over the door beside her, or over the window when she is by the table.
// The bird's stands by the door, on the far side of the cage from Lumi, its tail turned up to the bird: over
// the window it was taken for hers.
constexpr Point kBunnyBubble{470, 308}, kCatBubble{262, 300}, kDoorBubble{186, 214}, kLumiAtDoor{100, 148},
    kBunnyThought{430, 300}, kLumiAtTable{372, 140}, kBirdBubble{110, 176}, kBunnyOnFloor{704, 312},
    kOverBunnyOnFloor{652, 282}, kBunnyByDoor{250, 300}, kLumiAtCage{404, 134};

// Both are counted in calls of counters, not in seconds.
constexpr int kMeowTicks = 70, kFishTicks = 85;

// What Lumi puts on the pets at the table, in the story's order.
constexpr std::array kDressings{
    Step2_Romparoo::Dressing{"Dcomb", "h_comb", "comb_bunny", "bunny2", "b_dressR"},
    Step2_Romparoo::Dressing{"DdressR1", "h_dressR", "dress_bunny", "bunny2", "h_cat1"},
    Step2_Romparoo::Dressing{"Dwig", "h_wig", "wig_bunny", "bunny2", "h_hatR"},
    Step2_Romparoo::Dressing{"DhatR", "h_hatR", "cap_bunny", "bunny2", "h_bunny3"},
    Step2_Romparoo::Dressing{"DdressC", "h_dressC", "dress_cat", "cat4", "h_scarf"},
    Step2_Romparoo::Dressing{"Dscarf", "h_scarf", "scarf_cat", "cat4", "h_hatC"},
    Step2_Romparoo::Dressing{"DhatC", "h_hatC", "cap_try_cat", "cat4", "h_crown1"},
    Step2_Romparoo::Dressing{"Dcrown", "h_crown", "crown_cat", "cat4", "pick_bunny"},
    Step2_Romparoo::Dressing{"Dperfume", "h_perfume", "perfume_bunny", nullptr, "h_glassesC"},
    Step2_Romparoo::Dressing{"DglassesC", "h_glassesC", "glasses_cat", "cat4", "h_perfumeC"},
    Step2_Romparoo::Dressing{"Dperfume", "h_perfumeC", "perfume_cat", nullptr, "h_baby2"},
    Step2_Romparoo::Dressing{"DdressB", "h_dressB", "dress_bird", "bird3", "h_hatB"},
    Step2_Romparoo::Dressing{"DhatB", "h_hatB", "cap_bird", "bird3", "h_hatB"},
    Step2_Romparoo::Dressing{"DhatB", "h_hatB1", "cap_bird", "bird3", "h_glassesB"},
};

// The items whose hand the bubble points once the item is in hand.
constexpr std::array<std::pair<const char*, const char*>, 9> kAskedItems{{{"DdressR1", "h_dressR"},
                                                                          {"Dwig", "h_wig"},
                                                                          {"DhatR", "h_hatR"},
                                                                          {"DdressC", "h_dressC"},
                                                                          {"Dscarf", "h_scarf"},
                                                                          {"DhatC", "h_hatC"},
                                                                          {"DglassesC", "h_glassesC"},
                                                                          {"DdressB", "h_dressB"},
                                                                          {"DglassesB", "h_glassesB"}}};

}  // namespace

// Builds the timed sequences, then the waiters and tables. The sequences and tables hold lambdas
// on this object and followUps holds addresses of its members, so the step has to stay where it
// was built.
Step2_Romparoo::Step2_Romparoo(Game& game)
    : Step_Romparoo(game, {.number = 2,
                           .effects = &kEffects,
                           .bar{.window = 4, .interval = 2},
                           .holdTicks = 20,
                           .bonusPerSecond = 10,
                           .winner = "baby2",
                           .winPose = "end_laugh"}),
      letsPlay_(loopCnt, {{3, [this] { pose("bunny1", "lets_play"); }}}),
      bell_(loopCnt, {{5,
                       [this] {
                         // A bell that has left frame 1 is ringing already, so it isn't started
                         // twice.
                         if (child("bell").currentFrame() != 1) return;
                         pose("bell", 2);
                         playEffects("doorBell");
                       }},
                      {13,
                       [this] {
                         // Eight ticks after the bell. milkGiven sets the order before starting
                         // this sequence; without that order, or with the door off frame 1, no
                         // hint appears. The door's press row asks for the hand set here, so the
                         // door can't be opened earlier.
                         if (child("door").currentFrame() != 1 || !orderIs("open_door")) return;
                         pointAt("open_door");
                         // Lumi is outside: her thought hangs turned over beside the door.
                         hintH.moveTo(kDoorBubble, false);
                         // doorOpened and lumi1CameIn turn the bubble upright again; otherwise her
                         // later orders would hang upside down.
                         hintH.clip().setScale({1, -1});
                         hintH.clip().show();
                         hintH.picture().gotoAndStop("open_door");
                         hintH.clip().gotoAndStop("canAct");
                         child("door").setPressable(true);
                       }}}),
      toTable_(loopCnt, {{3,
                          [this] {
                            // One sequence serves both arrivals at the table, and the order tells
                            // which pet she puts down. The table is hidden meanwhile, and
                            // placedBunny or putBird shows it again.
                            if (orderIs("h_comb")) pose("baby2", "put_bunny");
                            if (orderIs("h_dressB")) pose("baby2", "put_bird");
                            hide("table1");
                          }}}),
      birdThinks_(loopCnt, {{3,
                             [this] {
                               // Started by dressed after the combing. The order for the dress is
                               // opened later, in bird1ThinkDone.
                               pose("bird1", "think");
                               pose("bird1.doorB", 2);
                             }}}),
      lumiThinks_(loopCnt, {{3,
                             [this] {
                               // A thought and not an order: nothing can be done about it, and
                               // thinkHDone closes it.
                               pose("baby2", "think");
                               hintH.showHint("perfume");
                             }}}),
      pickBunny_(loopCnt, {{3,
                            [this] {
                              // No bubble opens for this order, so the hand is the whole hint, and
                              // the press row for bunny4 tests the hand instead of a bubble.
                              if (!orderIs("pick_bunny")) return;
                              pointAt("pick_bunny");
                              child("bunny4").setPresses(true, false);
                            }}}),
      noParty_(loopCnt, {{3, [this] { pose("baby2", "no_party"); }}}),
      lookBunny_(loopCnt, {{3, [this] { pose("baby1", "look_bunny"); }}}) {
  waitersAndTables();
  pressesOf();
  // The sequences run on the one count loopCnt, so they are meant to follow each other, not to
  // overlap.
  followUps = {&letsPlay_,   &bell_,      &toTable_, &birdThinks_,
               &lumiThinks_, &pickBunny_, &noParty_, &lookBunny_};
  // The copies that stand for whole characters. Each has its own branch in actProp, which clears
  // that character's pos flags.
  carriedCharacters = {"Dbaby1", "Dbird1", "Dcat1", "Dbunny1"};
  // What follows when a happy pose has been held, found by clip and pose. The callbacks that set
  // isHappy use laugh, laugh1 and laugh2 so that three laughs of the same clip lead to three
  // different continuations.
  holdEnds = {
      {"baby2", "laugh",
       [this] {
         playEffects("stopLaugh");
         pose("baby2", "normal");
         // The next order is to pick up this bunny, so it has to take presses before Lumi asks.
         child("bunny2").setPresses(true, false);
         pose("bunny2", "normal_cap");
         askLumi("h_bunny3");
       }},
      {"baby2", "laugh1",
       [this] {
         playEffects("stopLaugh");
         pose("cat4", "normal_scarf");
         pose("baby2", "normal");
         askLumi("h_hatC");
       }},
      {"baby2", "laugh2",
       [this] {
         playEffects("stopLaugh");
         // Nothing is asked yet: the order h_baby2 comes from birdAngry.
         pose("baby2", "bird_angry");
         lumi_.timer.reset();
         pose("bunny3", "normal");
         pose("cat4", "normal_glasses");
       }},
      {"baby1", "clap",
       [this] {
         // Ends the joy over the bunny. His thought follows, and bunny1ThinkDone turns it into the
         // order r_bunny2.
         playEffects("stopClap");
         rest(lumi_);
         pose("baby1", "normal");
         stopSound(SOUND_BALL);
         bunny1Thinking();
       }},
  };
}

void Step2_Romparoo::waitersAndTables() {
  makeLumi(
      lumi_,
      [this]() -> Clip* {
        // Null while she is outside, coming in or being carried, as no flag is set then. The flags
        // are read at each call, so the moods follow her from copy to copy.
        return posH1 ? &child("baby1") : posH2 ? &child("baby2") : posH3 ? &child("baby3") : nullptr;
      },
      "Dbaby1",
      [](const Condition& waits) {
        // Three families of the same moods, for holding the bunny, holding the bird and arms up.
        // The pose names differ so that what she holds doesn't vanish when her mood changes:
        // normal_bunny goes to tense_bunny, then to sob_bunny and back to tense_bunny.
        return MoodTable{
            {.from = "normal_bunny", .to = "tense_bunny", .effect = "tense", .when = waits, .only = "baby1"},
            {.from = "tense_bunny", .to = "sob_bunny", .effect = "sob", .when = waits, .only = "baby1"},
            {.from = "sob_bunny",
             .to = "tense_bunny",
             .effect = "stopSob,tense",
             .when = waits,
             .only = "baby1"},
            {.from = "normal_bird", .to = "tense_bird", .effect = "tense", .when = waits},
            {.from = "tense_bird", .to = "sob_bird", .effect = "sob", .when = waits},
            {.from = "sob_bird", .to = "tense_bird", .effect = "stopSob,tense", .when = waits},
            // Arms up to be carried to the cage, through the same moods.
            {.from = "normalUp", .to = "watchUp", .effect = "watch", .only = "baby2"},
            {.from = "watchUp", .to = "normalUp", .when = [waits] { return !waits(); }, .only = "baby2"},
            {.from = "watchUp", .to = "tenseUp", .effect = "tense", .only = "baby2"},
            {.from = "tenseUp", .to = "sobUp", .effect = "sob", .when = waits, .only = "baby2"},
            {.from = "sobUp", .to = "tenseUp", .effect = "stopSob,tense", .when = waits, .only = "baby2"},
        };
      },
      {{.from = "normal_bunny", .to = "tense_bunny", .effect = "tense", .only = "baby1"},
       {.from = "tense_bunny", .to = "sob_bunny", .effect = "sob", .only = "baby1"},
       {.from = "normal_bird", .to = "tense_bird", .effect = "tense"},
       {.from = "tense_bird", .to = "sob_bird", .effect = "sob"},
       {.from = "normalUp", .to = "watchUp", .effect = "watch", .only = "baby2"},
       {.from = "watchUp", .to = "tenseUp", .effect = "tense", .only = "baby2"},
       {.from = "tenseUp", .to = "sobUp", .effect = "sob", .only = "baby2"}});
  // posB2 isn't asked for, so the bird has no live copy while it stands outside the cage with the
  // dress. It gets one again when putBird sets posB3.
  bird_ = {
      .name = "bird",
      .live = [this]() -> Clip* { return posB1   ? &child("bird1")
                                         : posB3 ? &child("bird3")
                                                 : nullptr; },
      .carriedAs = {"Dbird1"},
      .frets = {{.from = "normal", .to = "angry", .effect = "birdAngry", .only = "bird1"}},
      .upset = {{.from = "normal", .to = "angry", .effect = "birdAngry", .only = "bird1"},
                {.from = "angry", .to = kStays, .only = "bird1"}},
      .loops = kBirdLoops,
      .loopPoses = {{"angry", SOUND_ANGRYB}, {"sing", SOUND_SINGB}},
  };
  // Five copies of the cat, but the moods belong to cat1 alone; elsewhere the cat waits without
  // getting angry.
  cat_ = {
      .name = "cat",
      .live = [this]() -> Clip* {
        // The first flag that is set wins, so whoever sets a new flag has to clear the old one.
        // dressed does so when cat1 gives way to cat2.
        for (const auto& [on, copy] :
             {std::pair{posC1, "cat1"}, {posC2, "cat2"}, {posC3, "cat3"}, {posC4, "cat4"}, {posC5, "cat5"}})
          if (on) return &child(copy);
        return nullptr;
      },
      .carriedAs = {"Dcat1"},
      .frets = {{.from = "normal", .to = "watch", .effect = "catWatch", .only = "cat1"},
                {.from = "watch", .to = "angry", .effect = "catAngry", .only = "cat1"}},
      .upset = {{.from = "normal", .to = "watch", .effect = "catWatch", .only = "cat1"},
                {.from = "watch", .to = "angry", .effect = "catAngry", .only = "cat1"},
                {.from = "angry", .to = kStays, .only = "cat1"}},
      .loops = kCatLoops,
      .loopPoses = {{"watch", SOUND_WATCHC}, {"angry", SOUND_ANGRYC}, {"laugh", SOUND_LAUGHC}},
  };
  // The ball poses have moods of their own, so the ball stays with the bunny when he gets sad:
  // normal_ball goes to sad_ball, not to sad.
  bunny_ = {
      .name = "bunny",
      .live = [this]() -> Clip* {
        return posR1   ? &child("bunny1")
               : posR2 ? &child("bunny2")
               : posR3 ? &child("bunny3")
               : posR4 ? &child("bunny4")
                       : nullptr;
      },
      .carriedAs = {"Dbunny1"},
      .frets = {{.from = "normal", .to = "sad", .effect = "bunnySob", .only = "bunny1"},
                {.from = "normal_ball", .to = "sad_ball", .effect = "bunnySob", .only = "bunny1"},
                {.from = "normal", .to = "sad", .effect = "bunnySob", .only = "bunny4"}},
      .upset = {{.from = "normal", .to = "sad", .effect = "bunnySob", .only = "bunny1"},
                {.from = "normal_ball", .to = "sad_ball", .effect = "bunnySob", .only = "bunny1"},
                {.from = "sad", .to = kStays, .only = "bunny1"},
                {.from = "sad_ball", .to = kStays, .only = "bunny1"},
                {.from = "normal", .to = "sad", .effect = "bunnySob", .only = "bunny4"},
                {.from = "sad", .to = kStays, .only = "bunny4"}},
      .loops = kBunnyLoops,
      .loopPoses = {{"sad", SOUND_SOBR}, {"laugh", SOUND_LAUGHR}},
  };
  // Charts of moods and live copies take effect through this list of the four.
  waiters = {&lumi_, &bird_, &cat_, &bunny_};

  // Pets ask through hint and Lumi through hintH, so each helper binds an order to the bubble of
  // whoever asks.
  const auto petAsks = [this](const char* order) { return when(hint, order); };
  const auto lumiAsks = [this](const char* order) { return when(hintH, order); };
  // The same copy stands in several rows and the order picks the row. Dbunny1 goes to hitBunny4 at
  // h_bunny3 and h_bunny2, to hitBunny3 at pick_bunny, and into Lumi's arms at h_bunny1. Where
  // picking up closes the bubble, the row tests the hand that actProp has set.
  drops = {
      {.copy = "Dball1",
       .when = [this, petAsks] { return posR1 && petAsks("r_ball1")(); },
       .target = "bunny1",
       .then = [this] { ballGiven(true); }},
      {.copy = "Dball1",
       .when = [this, petAsks] { return posR1 && petAsks("r_ball2")(); },
       .target = "bunny1",
       .then = [this] { ballGiven(false); }},
      {.copy = "Dmilk",
       .when = [this, petAsks] { return posC1 && petAsks("c_milk1")(); },
       .target = "cat1",
       .then = [this] { milkGiven(); }},
      {.copy = "Dbird1",
       .when = [this, lumiAsks] { return posH2 && lumiAsks("h_bird1")(); },
       .target = "bird1",
       .then = [this] { birdCaged(); }},
      {.copy = "Dcat1",
       .when = [this, lumiAsks] { return posH2 && lumiAsks("h_cat2")(); },
       .target = "hitCat3",
       .then = [this] { catSetDown(3); }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("h_bunny3") && pointsAt("drop_bunny4"); },
       .target = "hitBunny4",
       .then = [this] { bunnySetDown(4); }},
      {.copy = "Dcarrot",
       .when = [this] { return posR4 && (orderIs("r_carrot") || orderIs("r_carrot1")) && actsAt(hint); },
       .target = "bunny4",
       .then = [this] { carrotGiven(); }},
      {.copy = "Dcat1",
       .when = [this, lumiAsks] { return posH2 && lumiAsks("h_cat3")(); },
       .target = "hitCat4",
       .then = [this] { catSetDown(4); }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("pick_bunny") && pointsAt("drop_bunny3"); },
       .target = "hitBunny3",
       .then = [this] { bunnySetDown(3); }},
      {.copy = "Dcat1",
       .when = [this, lumiAsks] { return posH2 && lumiAsks("h_cat4")(); },
       .target = "hitCat5",
       .then = [this] { catSetDown(5); }},
      {.copy = "DglassesB",
       .when = [this, lumiAsks] { return posB3 && lumiAsks("h_glassesB")(); },
       .target = "baby2.hitB",
       .then = [this] { glassesOnBird(); }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("h_bunny2") && pointsAt("drop_bunny4"); },
       .target = "hitBunny4",
       .then = [this] { bunnySetDown(4); }},
      // Lumi herself: the pick closed her bubble.
      {.copy = "Dbaby1",
       .when = [this] { return orderIs("h_baby1") || orderIs("h_baby3"); },
       .target = "hitBaby2",
       .then = [this] { lumiMoved(2); }},
      {.copy = "Dbaby1",
       .when = [this] { return orderIs("h_baby2"); },
       .target = "hitBaby3",
       .then = [this] { lumiMoved(3); }},
      {.copy = "Dbunny1",
       .when = [this, lumiAsks] { return posH1 && lumiAsks("h_bunny1")(); },
       .target = "baby1",
       .then = [this] { bunnyInArms(); }},
  };
  // All dressings share the one target, so the order alone tells them apart: Dperfume is
  // perfume_bunny at h_perfume and perfume_cat at h_perfumeC. The lambdas may hold a reference to
  // the row because kDressings lives as long as the program.
  for (const Dressing& item : kDressings) {
    drops.push_back({.copy = item.copy,
                     .when = [this, &item] { return posH2 && orderIs(item.order) && actsAt(hintH); },
                     .target = "baby2.hitB",
                     .then = [this, &item] { dressed(item); }});
  }
}

void Step2_Romparoo::setScreen() {
  // The shared band carries a music toggle, which this game does without.
  if (Clip* music = find("soundBn")) music->hide();
  // Copies for later places are hidden, which leaves bunny1, bird1 and the sleeping cat0 on stage.
  hide({"baby1", "baby2", "baby3", "bunny2", "bunny3", "bunny4", "cat1", "cat2", "cat3", "cat4", "cat5",
        "bird2", "bird3", "ball2", "dressR2"});
  pose("cat0", "sleep");
  child("cat0").setPresses(true, false);
  // The drop areas start closed. actProp or acting opens one when its order needs it, and the
  // handler closes it again.
  for (const char* area : {"hitBaby2", "hitBaby3", "hitCat3", "hitCat4", "hitCat5", "hitBunny3", "hitBunny4",
                           "hitCrown", "hitHatB"})
    child(area).setPresses(false, false);
  // No flag is set for Lumi, who is still outside. Hers comes with lumi1CameIn.
  posR1 = posC1 = posB1 = true;
  playEffects("catSleep");
}

void Step2_Romparoo::firstOrder() {
  pose("bunny1", "normal");
  hint.moveTo(kBunnyBubble, true);
  askPet(bunny_, "r_ball1");
}

// Shows a thought, not an order, so no press answers it. loopCnt1 is shared, hence cleared before
// the new pose begins.
void Step2_Romparoo::bunny1Thinking() {
  loopCnt1 = 0;
  pose("bunny1", "think_ball");
  hint.moveTo(kBunnyThought, true);
  hint.showHint("bunny1_thought");
}

// The idle cats meow now and then, and the fish jumps.
void Step2_Romparoo::counters() {
  // The count stands still while the cat is in another pose and goes on from there; catSetDown
  // clears it at each new place. With kMeowTicks at 70, the seventieth idle call gives the meow.
  if (showing("cat3") && posed("cat3", "normal")) {
    if (++loopCntC == kMeowTicks) {
      pose("cat3", "meow");
      loopCntC = 0;
    }
  } else if (showing("cat5") && posed("cat5", "normal_glasses")) {
    if (++loopCntC == kMeowTicks) {
      pose("cat5", "meow");
      loopCntC = 0;
    }
  }
  // Counts on every call, even while the fish is hidden or already jumping, so the count may pass
  // 85. That is why the test is not for equality: the fish then jumps as soon as it is back on
  // frame 1.
  if (++loopCntF >= kFishTicks && showing("fish") && posed("fish", 1)) {
    pose("fish", 2);
    loopCntF = 0;
  }
}

// Acting points: the hand shows what to take, or where to bring what is in hand already.
void Step2_Romparoo::acting(const Bubble& bubble, std::string_view order) {
  if (&bubble == &hint) {
    // The sleeping cat takes presses from here on, so it can't be woken before the bunny has
    // asked.
    if (order == "r_cat1") {
      child("cat0").setPressable(true);
      pointAt("cat1");
    }
    return;
  }
  if (order == "h_cat1") return pointAt("cat2");
  // Bunny4 wears the crown as part of its pose, so a separate area over it takes the press. Its
  // row also needs the hand on h_crown, set here. The bird's cap on cat5 works the same way below.
  if (order == "h_crown") {
    pointAt("h_crown");
    return child("hitCrown").setPressable(true);
  }
  if (order == "h_hatB1") {
    pointAt("h_hatB1");
    return child("hitHatB").setPressable(true);
  }
  // The item may have been picked up before the bubble was ready; the hand then shows where to
  // bring it.
  if (itemAsked()) pointAt("baby2");
}

// True when the thing in hand is the one the order wants. Having either one alone, such as the wig
// in hand at h_hatR, is not enough.
bool Step2_Romparoo::itemAsked() const {
  for (const auto& [copy, order] : kAskedItems)
    if (carry.carrying(copy) && orderIs(order)) return true;
  return false;
}

// The press

void Step2_Romparoo::pick(std::string_view copy, std::string_view source) {
  // The hidden source goes along with the copy, and restore is what shows it again if the copy
  // goes back.
  hide(source);
  takeAlong(copy, &child(source));
}

// A thing taken back from a pet, who keeps standing there.
void Step2_Romparoo::takeBack(std::string_view copy, std::string_view area, std::string_view from,
                              const char* rests) {
  // Closes the area first, so the thing can't be taken a second time. The pet changes to a pose
  // without it: for the crown, bunny4 goes from normal_crown to normal.
  child(area).setPresses(false, false);
  pose(from, rests);
  takeAlong(copy, &child(from));
}

void Step2_Romparoo::pressed(const std::string& name) {
  // Rows with a copy name are plain pick-ups and are carried out here. Rows without one do their
  // work in their own then, like the milk, which has to stay visible on another frame instead of
  // being hidden by pick.
  if (const Press* press = answerPress(pressTable, name); press && !press->copy.empty())
    pick(press->copy, name);
}

// The picks and the presses where things lie, by the order that is open.
void Step2_Romparoo::pressesOf() {
  // The flag is held by reference, so the row sees its value at the moment of the press. A copy
  // would freeze the value it has while the table is being built.
  const auto at = [](const bool& flag, Condition asked) -> Condition {
    return [&flag, asked = std::move(asked)] { return flag && asked(); };
  };
  const auto petAt = [this, at](const bool& flag, const char* order) { return at(flag, when(hint, order)); };
  const auto lumiAt = [this, at](const bool& flag, const char* order) {
    return at(flag, when(hintH, order));
  };
  // Adds the demand that the hand already points there, for presses that must not count before the
  // player has been shown the place.
  const auto pointed = [this](Condition asked, const char* hand) -> Condition {
    return [this, asked = std::move(asked), hand] { return asked() && pointsAt(hand); };
  };
  // The ball and the things to put on may be taken whenever they are seen.
  for (const char* item : {"ball1", "hatB", "hatR", "hatC", "comb", "perfume", "dressB", "dressC", "scarf"})
    pressTable.push_back(
        {.on = item, .when = [this, item] { return showing(item); }, .copy = std::string("D") + item});
  // The rows of the story proper. A clip may stand in two rows, such as bunny1 at r_bunny2, where
  // he throws the ball, and at h_bunny1, where he is picked up; the order keeps them apart.
  const PressTable story = {
      {.on = "cat0", .when = when(hint, "r_cat1"), .then = [this] { catWoken(); }},
      {.on = "ball2", .when = petAt(posR1, "r_ball2"), .copy = "Dball1"},
      {.on = "milk",
       .when = [this, asked = petAt(posC1, "c_milk1")] { return asked() && posed("milk", 1); },
       .then =
           [this] {
             // Frame 2 also blocks the row itself, which wants frame 1, until restore puts the
             // milk back.
             pose("milk", 2);
             takeAlong("Dmilk", &child("milk"));
           }},
      {.on = "door",
       .when = [this] { return orderIs("open_door") && pointsAt("open_door") && posed("door", 1); },
       .then = [this] { doorOpened(); }},
      {.on = "bunny1", .when = petAt(posR1, "r_bunny2"), .then = [this] { bunnyThrows(); }},
      {.on = "bunny1", .when = lumiAt(posH1, "h_bunny1"), .copy = "Dbunny1"},
      {.on = "baby1", .when = lumiAt(posH1, "h_baby1"), .copy = "Dbaby1"},
      {.on = "baby2", .when = lumiAt(posH2, "h_baby2"), .copy = "Dbaby1"},
      {.on = "baby3", .when = lumiAt(posH3, "h_baby3"), .copy = "Dbaby1"},
      {.on = "dressR1", .when = petAt(posB1, "b_dressR"), .then = [this] { dressPressed(); }},
      {.on = "bird2", .when = lumiAt(posH2, "h_bird1"), .copy = "Dbird1"},
      {.on = "dressR2", .when = lumiAt(posH2, "h_dressR"), .copy = "DdressR1"},
      {.on = "cat2", .when = lumiAt(posH2, "h_cat1"), .then = [this] { cheekPressed(); }},
      {.on = "cat2", .when = lumiAt(posH2, "h_cat2"), .copy = "Dcat1"},
      {.on = "wig", .when = lumiAt(posH2, "h_wig"), .copy = "Dwig"},
      {.on = "bunny2", .when = lumiAt(posR2, "h_bunny3"), .copy = "Dbunny1"},
      {.on = "bowl",
       .when = [this] { return posR4 && (orderIs("r_carrot") || orderIs("r_carrot1")) && actsAt(hint); },
       .then =
           [this] {
             // The first carrot takes the bowl from frame 1 to 2 and the second from 2 to 3;
             // restore undoes exactly one of these steps.
             pose("bowl", orderIs("r_carrot") ? 2 : 3);
             takeAlong("Dcarrot", &child("bowl"));
           }},
      {.on = "cat3", .when = lumiAt(posH2, "h_cat3"), .copy = "Dcat1"},
      {.on = "crown", .when = lumiAt(posH2, "h_crown1"), .then = [this] { crownPressed(); }},
      {.on = "hitCrown",
       .when = pointed(lumiAt(posH2, "h_crown"), "h_crown"),
       .then = [this] { takeBack("Dcrown", "hitCrown", "bunny4", "normal"); }},
      {.on = "bunny4",
       .when = pointed(at(posR4, [this] { return orderIs("pick_bunny"); }), "pick_bunny"),
       .copy = "Dbunny1"},
      {.on = "glassesC", .when = lumiAt(posH2, "h_glassesC"), .copy = "DglassesC"},
      {.on = "bird1", .when = at(posH3, [this] { return actsAt(hintH); }), .then = [this] { cagePressed(); }},
      {.on = "bunny3", .when = lumiAt(posH2, "h_bunny2"), .copy = "Dbunny1"},
      {.on = "cat4", .when = lumiAt(posH2, "h_cat4"), .copy = "Dcat1"},
      {.on = "glassesB", .when = lumiAt(posB3, "h_glassesB"), .copy = "DglassesB"},
      {.on = "hitHatB",
       .when = pointed(lumiAt(posH2, "h_hatB1"), "h_hatB1"),
       .then = [this] { takeBack("DhatB", "hitHatB", "cat5", "normal_glasses"); }},
  };
  // No clip name is in both groups of rows, so their order in the table makes no difference.
  pressTable.insert(pressTable.end(), story.begin(), story.end());
}

// Called with what has come into hand. For a character it clears the flags, which leaves no live
// copy to fret, stops the looping sounds, and opens the one place where the current order wants
// it. For things it just moves the hand.
void Step2_Romparoo::actProp(const std::string& copy) {
  if (copy == "Dbaby1") {
    silenceLumi();
    stopSounds(lumi_.loops);
    posH1 = posH2 = posH3 = false;
    hintH.close();
    const bool toCage = orderIs("h_baby2");
    // The frame follows what she holds: 2 at h_baby1 with the bunny in her arms, 1 at h_baby2 with
    // empty arms, 3 at h_baby3 with the bird.
    pose("Dbaby1", orderIs("h_baby1") ? 2 : toCage ? 1 : 3);
    pointAt(toCage ? "drop_lumi3" : "drop_lumi2");
    // At h_baby2 she goes to the cage, hitBaby3; the other two moves both end at the table,
    // hitBaby2.
    child(toCage ? "hitBaby3" : "hitBaby2").setPressable(true);
  } else if (copy == "Dbunny1") {
    posR1 = posR2 = posR3 = posR4 = false;
    stopSounds(bunny_.loops);
    // Each branch points at the target that the drop row for the same order names. The two have to
    // be changed together, or the bunny could be dropped where no row accepts it.
    if (orderIs("h_bunny1")) {
      pointAt("baby1");
      child("baby1").setPressable(true);
    } else if (orderIs("h_bunny3")) {
      pose("Dbunny1", 2);
      hint.close();
      pointAt("drop_bunny4");
      child("hitBunny4").setPressable(true);
    } else if (orderIs("pick_bunny")) {
      hint.close();
      pointAt("drop_bunny3");
      child("hitBunny3").setPressable(true);
    } else if (orderIs("h_bunny2")) {
      pointAt("drop_bunny4");
      child("hitBunny4").setPressable(true);
    }
  } else if (copy == "Dcat1") {
    // Clearing all five flags is simpler than finding the one in use; catSetDown sets the flag for
    // the new place.
    posC1 = posC2 = posC3 = posC4 = posC5 = false;
    stopSounds(cat_.loops);
    if (orderIs("h_cat2")) {
      pointAt("drop_cat3");
      child("hitCat3").setPressable(true);
    } else if (orderIs("h_cat3")) {
      pointAt("drop_cat4");
      child("hitCat4").setPressable(true);
    } else if (orderIs("h_cat4")) {
      pose("Dcat1", 2);
      pointAt("drop_cat5");
      child("hitCat5").setPressable(true);
    }
  } else if (copy == "Dbird1") {
    posB1 = posB2 = posB3 = false;
    stopSounds(bird_.loops);
    if (orderIs("h_bird1")) {
      pointAt("drop_bird1");
      // The empty cage is the target for the bird, and birdCaged stops it taking presses again.
      child("bird1").setPressable(true);
    }
  } else if (actsAt(hintH)) {
    // Has to come before the test below: these glasses count as an asked item too, and the hand
    // would otherwise go to baby2 instead of the bird.
    if (copy == "DglassesB" && orderIs("h_glassesB") && posB3) return pointAt("drop_glassesB");
    // The crown and the cap count here just after the hand has pointed at them, that is, when they
    // are taken back from the bunny or the cat.
    if ((copy == "Dcrown" && orderIs("h_crown") && pointsAt("h_crown")) ||
        (copy == "DhatB" && orderIs("h_hatB1") && pointsAt("h_hatB1")) || itemAsked())
      pointAt("baby2");
  }
}

// The carrot, the crown and the bird's cap taken back stay in hand at their own order.
bool Step2_Romparoo::staysInHand() const {
  // Besides the order, Lumi's bubble must already show the wish. At the earlier order h_hatB the
  // cap does not stay in hand.
  if (carry.carrying("DhatB")) return orderIs("h_hatB1") && hintH.wish() == "h_hatB1" && actsAt(hintH);
  if (carry.carrying("Dcarrot")) return (orderIs("r_carrot") || orderIs("r_carrot1")) && actsAt(hint);
  if (carry.carrying("Dcrown")) return orderIs("h_crown") && actsAt(hintH);
  return false;
}

void Step2_Romparoo::wrongPress() {
  // Puts the hand back on frame 1, as lumiMoved does, so it no longer points at baby2 when the
  // asked item was brought to the wrong place.
  if (itemAsked() && actsAt(hintH)) pose("hand", 1);
}

void Step2_Romparoo::restore(Clip& source) {
  source.show();
  // The milk's press row wants frame 1; without this it couldn't be picked up again.
  if (source.name() == "milk") source.gotoAndStop(1);
  // At the second carrot the bowl goes back to frame 2, since the first carrot has really been
  // eaten.
  if (source.name() == "bowl") source.gotoAndStop(orderIs("r_carrot1") ? 2 : 1);
}

// Right drops and presses

void Step2_Romparoo::ballGiven(bool first) {
  // The ball is given twice. The first time the bunny keeps it and asks for the cat; the second
  // time he throws it, and playBallAlone later opens the cat's order for milk.
  closeBubbles();
  updateScoreBar();
  child("bunny1").setPresses(false, false);
  if (first) {
    pose("bunny1", "normal_ball");
    askPet(bunny_, "r_cat1");
    return;
  }
  pose("bunny1", "ball_cat");
  pose("cat1", "ball_throw");
  rest(cat_);
  nextAction = "c_milk1";
}

void Step2_Romparoo::catWoken() {
  closeBubbles();
  updateScoreBar();
  child("cat0").setPresses(false, false);
  pose("bunny1", "ball_throw_cat");
  rest(bunny_);
  // No row in either table waits for this order, so the story stands still until letsPlay asks for
  // the ball.
  nextAction = "c_ball";
}

void Step2_Romparoo::milkGiven() {
  closeBubbles();
  updateScoreBar();
  pose("milk", 2);
  child("cat1").setPresses(false, false);
  pose("cat1", "milk");
  playEffects("catDrink");
  rest(cat_);
  loopCnt1 = 0;
  // Set before the bell starts, because the sequence tests this order at tick 13.
  nextAction = "open_door";
  bell_.start();
}

// Undoes the upside-down bubble and the bell, then lets Lumi in. Her flag is left unset until
// lumi1CameIn, so she has no moods while walking in.
void Step2_Romparoo::doorOpened() {
  closeBubbles();
  updateScoreBar();
  hintH.clip().setScale({1, 1});
  pose("bell", 1);
  stopSound(SOUND_DOORBELL);
  pose("door", 2);
  child("door").setPresses(false, false);
  // milkGiven and the bell leave the bunny as ballGiven set him; his own order comes next, so he
  // has to take presses again.
  child("bunny1").setPresses(true, false);
  rest(lumi_);
  showAt("baby1", "come_in");
  playEffects("doorOpen");
  // Named well ahead of time: lumi1CameIn, the clapping and the bunny's thought come before
  // bunny1ThinkDone opens the bubble.
  nextAction = "r_bunny2";
}

// The throw ends in bunny1HitBird. Lumi's order h_bunny1 is named now but asked in lumi1SaidNO,
// after the scolding.
void Step2_Romparoo::bunnyThrows() {
  closeBubbles();
  updateScoreBar();
  rest(bunny_);
  pose("bunny1", "ball_throw_bird");
  pose("baby1", "normal");
  lumi_.timer.reset();
  nextAction = "h_bunny1";
}

void Step2_Romparoo::bunnyInArms() {
  closeBubbles();
  updateScoreBar();
  // The bunny is now part of her pose, and with no posR flag set he has no live copy of his own.
  pose("baby1", "normal_bunny");
  silenceLumi();
  askLumi("h_baby1");
}

// Place is 2 for the table or 3 for the cage. The bubble isn't closed here, since picking her up
// did that.
void Step2_Romparoo::lumiMoved(int place) {
  updateScoreBar();
  pose("hand", 1);
  const std::string area = "hitBaby" + std::to_string(place), copy = "baby" + std::to_string(place);
  child(area).setPresses(false, false);
  show(copy);
  child(copy).setPresses(true, false);
  // The cage needs no further test, as just one order leads there. It takes presses from now on
  // for the three steps in cagePressed.
  if (place == 3) {
    posH3 = true;
    pose("baby3", "normal");
    child("bird1").setPressable(true);
    hintH.moveTo(kLumiAtCage, true);
    return askLumi("h_bird2");
  }
  posH2 = true;
  hintH.moveTo(kLumiAtTable, false);
  rest(lumi_);
  // The order she was carried under is still the current one and tells what she holds, so it has
  // to be read before nextAction is changed.
  if (orderIs("h_baby1")) {
    pose("baby2", "normal_bunny");
    nextAction = "h_comb";
    return toTable_.start();
  }
  pose("baby2", "normal_bird");
  // The cat is the next but one to be moved, at h_cat4.
  child("cat4").setPresses(true, false);
  askLumi("h_bunny2");
}

void Step2_Romparoo::dressPressed() {
  closeBubbles();
  // Takes back the turn that bird1ThinkDone gave the tail for the bird's bubble; the next pet's
  // bubble would inherit it.
  hint.clip().child("tail").setRotation(0);
  updateScoreBar();
  rest(bird_);
  pose("bird1", "empty");
  pose("bird1.doorB", 2);
  show("bird2");
  // The cage is shown empty and bird2 stands outside. With posB1 off, the press row for the dress
  // can't match again.
  posB2 = true;
  posB1 = false;
  pose("bird2", "pick_dress");
  stopSound(SOUND_ANGRYB);
  nextAction = "h_bird1";
}

void Step2_Romparoo::birdCaged() {
  closeBubbles();
  updateScoreBar();
  child("bird1").setPresses(false, false);
  pose("bird1", "tense");
  // Frame 1 is the shut cage door, which cagePressed looks for at h_bird2.
  pose("bird1.doorB", 1);
  pose("baby2", "normal");
  pose("bunny2", "laugh");
  playEffects("bunnyLaugh");
  askLumi("h_dressR");
}

void Step2_Romparoo::cheekPressed() {
  closeBubbles();
  updateScoreBar();
  // Cleared because the count is shared with other clips; catCheekDone then asks for the cat to be
  // moved.
  loopCnt1 = 0;
  pose("baby2", "katy_cheek");
  rest(lumi_);
  nextAction = "h_cat2";
}

void Step2_Romparoo::catSetDown(int place) {
  closeBubbles();
  updateScoreBar();
  // Place 4 gives hitCat4 and cat4, so the names of areas and copies have to keep the same number.
  const std::string area = "hitCat" + std::to_string(place), copy = "cat" + std::to_string(place);
  child(area).setPresses(false, false);
  show(copy);
  child(copy).setPresses(true, false);
  if (place == 3) {
    pose("baby2", "normal");
    pose("cat3", "normal");
    posC3 = true;
    loopCntC = 0;
    return askLumi("h_wig");
  }
  // From here the cat is dressed as cat4, the copy that the dressing rows hide and the callbacks
  // show again.
  if (place == 4) {
    pose("baby2", "normal");
    pose("cat4", "meow");
    posC4 = true;
    playEffects("meow");
    return askLumi("h_dressC");
  }
  pose("baby2", "normal_bird");
  pose("cat5", "normal_glasses");
  posC5 = true;
  loopCntC = 0;
  rest(lumi_);
  // toTable_ reads this order to choose put_bird, so it must be set before the start. putBird then
  // asks for the dress.
  nextAction = "h_dressB";
  toTable_.start();
}

// Place 3 is used once, at pick_bunny. Place 4 is used twice, at h_bunny3 and h_bunny2, and the
// order decides Lumi's pose, where the bubble stands and which carrot is asked for.
void Step2_Romparoo::bunnySetDown(int place) {
  closeBubbles();
  updateScoreBar();
  const std::string area = "hitBunny" + std::to_string(place), copy = "bunny" + std::to_string(place);
  child(area).setPresses(false, false);
  rest(lumi_);
  show(copy);
  child(copy).setPresses(true, false);
  pose(copy, "normal");
  if (place == 3) {
    pose("baby2", "normal");
    posR3 = true;
    hint.moveTo(kBunnyByDoor, false);
    return askLumi("h_perfume");
  }
  pose("baby2", orderIs("h_bunny2") ? "normal_bird" : "normal");
  posR4 = true;
  // The first time the cat sits at her right, and the bubble stands straight over her, its tail down; the
  // second time the cat is up on the table and the bubble goes to her right.
  const bool second = orderIs("h_bunny2");
  hint.moveTo(second ? kBunnyOnFloor : kOverBunnyOnFloor, second);
  hint.clip().child("tail").setRotation(second ? 0 : 40);
  // Opening the new order replaces h_bunny2, which is why the answer was kept in second
  // beforehand.
  askPet(bunny_, second ? "r_carrot1" : "r_carrot");
}

void Step2_Romparoo::carrotGiven() {
  closeBubbles();
  // Undoes the 40 degrees of the first carrot; at the second the tail is straight already.
  hint.clip().child("tail").setRotation(0);
  updateScoreBar();
  child("bunny4").setPresses(false, false);
  pose("bunny4", "carrot");
  rest(bunny_);
  // Read before askLumi changes the order. The first carrot leads to moving the cat at h_cat3, the
  // second to h_cat4.
  const bool second = orderIs("r_carrot1");
  pose("baby2", second ? "normal_bird" : "normal");
  askLumi(second ? "h_cat4" : "h_cat3");
}

void Step2_Romparoo::crownPressed() {
  closeBubbles();
  updateScoreBar();
  rest(lumi_);
  pose("baby2", "normal");
  silenceLumi();
  stopSound(SOUND_EATC);
  pose("bunny4", "pick_crown");
  // Asked later by noBunny, when the bunny has put the crown on and Lumi has told him off.
  nextAction = "h_crown";
}

// Three presses on one cage: the first opens the door, the second makes Lumi reach for the bird,
// the third takes it out. The wish in the bubble is tested along with the order, so a press made
// before the bubble shows does nothing. The else branches keep one press to one step, although the
// first step already asks for the next.
void Step2_Romparoo::cagePressed() {
  if (orderIs("h_bird2") && hintH.wish() == "h_bird2" && posed("bird1.doorB", 1)) {
    closeBubbles();
    updateScoreBar();
    pose("bird1.doorB", 2);
    pose("bird1", "normal");
    pose("baby3", "normal");
    silenceLumi();
    askLumi("h_bird3");
  } else if (orderIs("h_bird3") && hintH.wish() == "h_bird3") {
    closeBubbles();
    updateScoreBar();
    rest(lumi_);
    loopCnt1 = 0;
    pose("baby3", "try_catch_bird");
    pose("bird1.doorB", 2);
    silenceLumi();
    // The first try to catch the bird fails on purpose; comeBird asks once more.
    nextAction = "h_bird4";
  } else if (orderIs("h_bird4") && hintH.wish() == "h_bird4") {
    closeBubbles();
    updateScoreBar();
    rest(lumi_);
    pose("baby3", "pick_bird");
    posB1 = false;
    silenceLumi();
    nextAction = "h_baby3";
  }
}

// Shared by all rows of kDressings. The combing, for example, poses baby2 as comb_bunny, hides the
// table and bunny2, names b_dressR as next and starts the bird's thought.
void Step2_Romparoo::dressed(const Dressing& item) {
  closeBubbles();
  rest(lumi_);
  pose("baby2", item.pose);
  // Lumi's pose takes the place of the table and the pet, and the callback at its end shows them
  // again. The perfume rows name no pet, so there both stay in sight.
  if (item.pet) hide({"table1", item.pet});
  silenceLumi();
  updateScoreBar();
  nextAction = item.next;
  // Taken from the row, because nextAction already holds the order after it.
  const std::string_view order = item.order;
  if (order == "h_comb") birdThinks_.start();
  if (order == "h_dressR") {
    // While Lumi dresses the bunny, cat1 is swapped for cat2, which jumps onto the table.
    // catOnTable asks the next order, so bunnyDressDone doesn't have to.
    hide("cat1");
    child("cat1").setPresses(false, false);
    posC1 = false;
    show("cat2");
    child("cat2").setPresses(true, false);
    posC2 = true;
    pose("cat2", "jump_on_table");
    pose("bird1", "normal");
    pose("milk", 4);
    child("milk").setPresses(false, false);
  }
}

// Stands apart from dressed because it is the last dressing: no further order is named, and
// glassesBDone and veryNice lead to the end.
void Step2_Romparoo::glassesOnBird() {
  closeBubbles();
  pose("baby2", "glasses_bird");
  hide({"table1", "bird3"});
  silenceLumi();
  updateScoreBar();
  busy = true;
}

// Story callbacks

void Step2_Romparoo::bunny1HitCat() {
  // The ball is visible again but takes no presses until letsPlay, after the bunny's invitation.
  show("ball2");
  pose("bunny1", "normal");
  letsPlay_.start();
}

void Step2_Romparoo::letsPlay() {
  pose("cat1", "normal");
  pose("bunny1", "normal");
  child("ball2").setPressable(true);
  askPet(bunny_, "r_ball2");
}

void Step2_Romparoo::playBallAlone() {
  pose("bunny1", "ball");
  posC1 = true;
  pose("cat1", "normal");
  // The pets share one bubble, so it has to move from the bunny to the cat before the cat asks.
  hint.moveTo(kCatBubble, true);
  askPet(cat_, "c_milk1");
}

void Step2_Romparoo::lumi1CameIn() {
  // From here on Lumi has a live copy, so her moods and the rows that need posH1 start to work.
  posH1 = true;
  pose("baby1", "normal");
  hintH.clip().setScale({1, 1});
  hintH.moveTo(kLumiAtDoor, false);
  rest(lumi_);
  lookBunny_.start();
}

void Step2_Romparoo::lookBunnyDone() {
  pose("baby1", "clap");
  playEffects("clap");
  // Starts the hold that ends in the entry for baby1 and clap, which goes on to the bunny's
  // thought.
  isHappy = true;
}

void Step2_Romparoo::bunny1ThinkDone() {
  // The thought has to go first, since the order opens in the same bubble.
  hint.close();
  pose("bunny1", "normal_ball");
  askPet(bunny_, "r_bunny2");
}

// The thrown ball lies as ball1 again and can be picked up, though no order asks for it any more.
// Lumi's scolding runs on to lumi1SaidNO.
void Step2_Romparoo::bunny1HitBird() {
  pose("bunny1", "laugh");
  pose("bird1", "angry");
  playEffects("birdAngry");
  pose("bird1.doorB", 2);
  show("ball1");
  child("ball1").setPressable(true);
  pose("baby1", "no_no");
  rest(bunny_);
  rest(lumi_);
}

void Step2_Romparoo::lumi1SaidNO() {
  pose("bunny1", "normal");
  child("bunny1").setPresses(true, false);
  pose("bird1", "normal");
  pose("baby1", "normal");
  stopSound(SOUND_NO);
  rest(bunny_);
  askLumi("h_bunny1");
}

void Step2_Romparoo::placedBunny() {
  // Brings back the table that toTable_ hid while she put the bunny down.
  show({"table1", "bunny2"});
  posR2 = true;
  pose("bunny2", "normal");
  pose("baby2", "normal");
  rest(bunny_);
  askLumi("h_comb");
}

void Step2_Romparoo::bird1ThinkDone() {
  pose("bird1", "normal");
  pose("bird1.doorB", 2);
  hint.moveTo(kBirdBubble, false);
  // The bubble stands below the door on the other side, so its tail is turned up to the bird.
  // dressPressed straightens it.
  hint.clip().child("tail").setRotation(-40);
  askPet(bird_, "b_dressR");
}

void Step2_Romparoo::bird2PickedDress() {
  pose("bird2", "jump_dress");
  show({"table1", "bunny2", "comb"});
  child("comb").setPressable(true);
  pose("bunny2", "angry");
  pose("baby2", "dnt_mess");
  rest(bird_);
  rest(lumi_);
}

// Both the bird and the dress take presses now, but in a fixed order: the bird first at h_bird1,
// and the dress at h_dressR once birdCaged has asked.
void Step2_Romparoo::dntMessDress() {
  child("bird2").setPressable(true);
  show("dressR2");
  child("dressR2").setPressable(true);
  pose("bird2", "normal");
  pose("bunny2", "normal");
  pose("baby2", "normal");
  rest(bird_);
  rest(bunny_);
  askLumi("h_bird1");
}

// Leaves the next order to catOnTable, as the cat is jumping up at the same time.
void Step2_Romparoo::bunnyDressDone() {
  show({"table1", "bunny2"});
  pose("bunny2", "normal_dress");
  pose("baby2", "normal");
  rest(bunny_);
  rest(lumi_);
}

void Step2_Romparoo::catOnTable() {
  posC2 = true;
  pose("cat2", "normal");
  pose("baby2", "normal");
  rest(cat_);
  askLumi("h_cat1");
}

void Step2_Romparoo::catCheekDone() {
  pose("baby2", "normal");
  askLumi("h_cat2");
}

void Step2_Romparoo::bunnyWigDone() {
  show({"table1", "bunny2"});
  pose("bunny2", "normal_wig");
  pose("baby2", "normal");
  rest(bunny_);
  askLumi("h_hatR");
}

void Step2_Romparoo::bunnyHatDone() {
  show({"table1", "bunny2"});
  pose("bunny2", "laugh_cap");
  // The pose laugh leads to h_bunny3 when the hold ends; laugh1 in catScarfDone leads to h_hatC.
  pose("baby2", "laugh");
  playEffects("laugh");
  rest(bunny_);
  rest(lumi_);
  isHappy = true;
}

void Step2_Romparoo::catDressDone() {
  show({"table1", "cat4"});
  pose("cat4", "normal_dress");
  pose("baby2", "normal");
  askLumi("h_scarf");
}

void Step2_Romparoo::catScarfDone() {
  show({"table1", "cat4"});
  pose("cat4", "laugh_scarf");
  pose("baby2", "laugh1");
  playEffects("laugh");
  rest(lumi_);
  isHappy = true;
}

// The hat didn't suit, so it comes back to its place and can be picked up again. The crown is the
// next order, but cat4ThinkDone asks it after the cat has looked and thought.
void Step2_Romparoo::tryCatHat() {
  show({"table1", "cat4", "hatC"});
  child("hatC").setPressable(true);
  pose("cat4", "look_crown");
  pose("baby2", "normal");
  lumi_.timer.reset();
}

void Step2_Romparoo::lookCrownC() {
  pose("cat4", "think");
  pose("bunny4", "normal");
  stopSound(SOUND_EATR);
  pose("baby2", "normal");
  lumi_.timer.reset();
}

void Step2_Romparoo::cat4ThinkDone() {
  pose("cat4", "normal_scarf");
  pose("baby2", "normal");
  hint.close();
  askLumi("h_crown1");
}

// The crown is on the bunny now. When noBunny asks h_crown, acting opens the area for taking it
// back.
void Step2_Romparoo::bunnyGotCrown() {
  pose("cat4", "watch_scarf");
  pose("bunny4", "normal_crown");
  pose("baby2", "no_bunny");
  lumi_.timer.reset();
}

void Step2_Romparoo::noBunny() {
  pose("cat4", "normal_scarf");
  pose("bunny4", "normal_crown");
  pose("baby2", "normal");
  askLumi("h_crown");
}

void Step2_Romparoo::crownDone() {
  show({"table1", "cat4"});
  pose("cat4", "normal_crown");
  pose("baby2", "normal");
  rest(lumi_);
  // After the pause Lumi thinks of perfume, and the bunny's move to the door comes before the
  // perfume itself is asked for.
  lumiThinks_.start();
}

void Step2_Romparoo::thinkHDone() {
  show({"table1", "cat4"});
  pose("cat4", "normal_crown");
  hintH.close();
  pose("baby2", "normal");
  rest(lumi_);
  pickBunny_.start();
}

// Nothing has to be shown again, as the perfume row hides neither table nor pet.
void Step2_Romparoo::perfumeRDone() {
  pose("bird1", "normal");
  pose("baby2", "normal");
  askLumi("h_glassesC");
}

void Step2_Romparoo::glassesCDone() {
  show({"table1", "cat4"});
  pose("cat4", "normal_glasses");
  pose("bird1", "normal");
  pose("baby2", "normal");
  askLumi("h_perfumeC");
}

void Step2_Romparoo::perfumeCDone() {
  show({"table1", "cat4"});
  pose("cat4", "laugh_glasses");
  pose("bird1", "talk1");
  // The hold on laugh2 ends in the bird_angry pose, for the bird is the one still not dressed.
  pose("baby2", "laugh2");
  playEffects("laugh");
  pose("bunny3", "laugh");
  rest(lumi_);
  isHappy = true;
}

void Step2_Romparoo::birdTalk1Done() { pose("bird1", "angry"); }

void Step2_Romparoo::birdAngry() {
  pose("baby2", "normalUp");
  askLumi("h_baby2");
}

void Step2_Romparoo::comeBird() {
  pose("baby3", "normal");
  pose("bird1", "normal");
  pose("bird1.doorB", 2);
  askLumi("h_bird4");
}

// The bird is part of Lumi's pose from here, so moving her at h_baby3 brings it along to the
// table.
void Step2_Romparoo::pamperBird() {
  stopSound(SOUND_LAUGHB);
  pose("baby3", "normal_bird");
  askLumi("h_baby3");
}

void Step2_Romparoo::putBird() {
  show({"table1", "bird3"});
  posB3 = true;
  pose("bird3", "normal");
  pose("baby2", "normal");
  askLumi("h_dressB");
}

void Step2_Romparoo::birdDone() {
  show({"table1", "bird3"});
  // After the dress the order is h_hatB, so the bird is shown wearing it before the cap is asked
  // for.
  if (orderIs("h_hatB")) pose("bird3", "normal_dress");
  pose("baby2", "normal");
  askLumi("h_hatB");
}

void Step2_Romparoo::birdCapDone() {
  show({"table1", "bird3"});
  pose("bird3", "normal_cap");
  pose("baby2", "normal");
  // Runs after both cap dressings. The first leaves the order at h_hatB, and the cat snatches the
  // cap; the second leaves h_glassesB, and the story goes on with the glasses.
  if (orderIs("h_glassesB")) return askLumi("h_glassesB");
  pose("cat5", "pick_cap");
  pose("bunny4", "normal");
  rest(lumi_);
}

void Step2_Romparoo::catGotHatB() {
  pose("bird3", "angry_dress");
  pose("cat5", "throw_cap");
  pose("bunny4", "catch_cap");
  pose("baby2", "normal");
  rest(lumi_);
  // Lumi reacts after a pause of three ticks. The cap comes back through noParty, stopPlayingCap
  // and giveBack, which asks h_hatB1.
  noParty_.start();
}

void Step2_Romparoo::noParty() {
  pose("bird3", "normal_dress");
  pose("baby2", "give_bird_cap");
  rest(lumi_);
}

void Step2_Romparoo::stopPlayingCap() {
  pose("cat5", "watch_cap");
  playEffects("catWatch");
  pose("bunny4", "sad1");
  playEffects("bunnySob");
}

void Step2_Romparoo::giveBack() {
  pose("bird3", "laugh_dress");
  playEffects("birdLaugh");
  pose("baby2", "normal");
  // acting then opens hitHatB over the cat, and the cap taken there stays in hand until Lumi gets
  // it.
  askLumi("h_hatB1");
}

void Step2_Romparoo::glassesBDone() {
  show({"table1", "bird3"});
  pose("cat5", "normal_glasses");
  pose("bunny4", "normal1");
  pose("bird3", "normal_glasses");
  pose("baby2", "very_nice");
}

void Step2_Romparoo::veryNice() {
  show("table1");
  pose("cat5", "laugh_glasses");
  pose("bunny4", "laugh1");
  pose("bird3", "laugh_glasses");
  // Has to match the winner and winPose given in the constructor.
  pose("baby2", "end_laugh");
  for (const char* effect : {"laugh", "bunnyLaugh", "catLaugh", "birdLaugh"}) playEffects(effect);
  rest(lumi_);
  isHappy = true;
  // Fills the bar outright, so it ends full whatever steps were counted before.
  gameBar().gotoAndStop(kFullBar);
}

void Step2_Romparoo::birdTalk2Done() {
  pose("baby3", "ur_turn");
  pose("bird1", "normal");
  pose("bird1.doorB", 2);
}

void Step2_Romparoo::urTurn() {
  pose("bird1.doorB", 2);
  pose("baby3", "normal");
  pose("bird1", "normal");
  // Asks whatever order is pending instead of a fixed one, so nextAction has to be set before this
  // pose is started.
  askLumi(nextAction);
}

}  // namespace glowbox::romparoo
