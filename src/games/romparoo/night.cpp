/*
 * Runs the first level as a chain of named orders that Lumi, the cat and the bunny ask for in
 * bubbles. A press is matched against pressTable, a picked-up copy goes through actProp, which
 * points the hand at its goal, and a right drop runs a handler from drops. The handler closes the
 * bubbles, advances the score bar and either asks the next order or leaves it in nextAction for a
 * callback or follow-up to take up. The pos flags say which clip of a character is the live one,
 * and showRandomHint joins the chapters, branching on which Lumi is on screen. The tables thus
 * depend on the order being current and often on where the hand points, so an order, its hand and
 * its row must change together.
 */
#include "night.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox::romparoo {
namespace {

const EffectTable kOwnEffects{
    .plays = {{"doorBell", SOUND_DOORBELL},
              {"shock", SOUND_SHOCK},
              {"doorOpen", SOUND_DOORO},
              {"doorClose", SOUND_DOORC},
              {"goodNight", SOUND_GN},
              {"switchOn", SOUND_SWICHON},
              {"fishJump", SOUND_JUMPF},
              {"appear", SOUND_APPEAR},
              {"bunnyEat", SOUND_EATR},
              {"catNo", SOUND_NOC},
              {"catEat", SOUND_EATC},
              {"catDrink", SOUND_DRINKC},
              {"meow", SOUND_MEOWC},
              {"catSleep", SOUND_CATSLEEP},
              {"catPaper", SOUND_PAPERC},
              {"cageShake", SOUND_SHAKE}},
};
// Initialised after kOwnEffects because it reads that table, so the two must keep this sequence.
// Names such as bunnyLaugh, catLaugh and clap, played further down, are not among the level's own
// rows above.
const EffectTable kEffects = joined({&everyPartyLevel(), &kOwnEffects});

// Where the bubbles stand for each stage of the story: over whoever asks, the tail towards them. The bird's
// dream stands right of its cage, its tail leading back: left of it, beside Lumi's cloud, it was taken for
// hers.
constexpr Point kPaperBubble{212, 214}, kDoorBubble{250, 124}, kBunnyPlaceBubble{560, 150},
    kCatPlaceBubble{320, 150}, kCatBedBubble{320, 150}, kAboveTheFish{468, 132}, kBunnyDream{600, 180},
    kBirdDream{716, 128}, kBunnyPhone{600, 180}, kBirdPhone{530, 120}, kCatPhone{420, 270};
// The crib wish's large cloud between the fish and the bunny, its tail ending at the bunny's ear: under the
// cage, where only a small one had room, the bunny in its crib was too small to tell.
constexpr Point kCribCloudMiddle{588, 266}, kBunnyOnTheFloorHead{702, 300};
// The cage wish's large cloud between Lumi by the door and the fish, its tail ending beside her bun, short of
// her face.
constexpr Point kCageCloudMiddle{358, 138}, kLumiByTheDoorHead{250, 186};

// By the door, and for the cat's wish beside it, there is room for a larger cloud; by the crib or the cage it
// would cover the fish's or the bird's face, but above the fish at rest there is room for a middling one.
// The cage wish, the cage large with the bird flying out of it, has the largest: a small cage was read as a
// tap on it, or as Lumi to be brought there.
constexpr float kLargeCloud = 1.4F, kMiddleCloud = 1.3F, kCageCloud = 1.7F;
// timeCounter2 holds the hour shown, 1 to 12. After seven in the morning it jumps past the clock
// face and serves as a plain count up to kLastHour, so the last hour is not a time of day.
constexpr int kLastHour = 19, kHourTicks = 4, kMorningHour = 7, kMorningFrom = 4;

}  // namespace

// Each follow-up pairs counts with actions, and the handlers set it going with start(). The
// conditions inside the actions are tested when the count arrives, not at the start, since the
// story may have moved on by then.
Step1_Romparoo::Step1_Romparoo(Game& game)
    : Step_Romparoo(game, {.number = 1, .effects = &kEffects, .winner = "baby3", .winPose = "laugh_bird"}),
      jump_(loopCnt, {{3, [this] { pose("bunny2", "jump"); }}}),
      bell_(loopCnt,
            {{5,
              [this] {
                // Frame 1 is the silent bell, so a bell already ringing is neither posed nor
                // sounded again. doorOpened puts it back to 1, which lets the same follow-up ring
                // for the second visit.
                if (child("bell").currentFrame() != 1) return;
                pose("bell", 2);
                playEffects("doorBell");
              }},
             {13,
              [this] {
                // Serves both visits, open_door and open_door2, while the door is still shut. No
                // Lumi is on screen to ask this wish, so the bubble is filled here by hand instead
                // of through ask.
                if (child("door").currentFrame() != 1 || !(orderIs("open_door") || orderIs("open_door2")))
                  return;
                // The door's row in pressTable requires the hand at exactly this place, so without
                // this line the press would not open the door.
                pointAt("open_door");
                placeBubble(hintH, kDoorBubble, true);
                hintH.clip().show();
                hintH.picture().gotoAndStop("open_door");
                hintH.clip().gotoAndStop("canAct");
                child("door").setPressable(true);
              }}}),
      shock_(loopCnt, {{3,
                        [this] {
                          pose("baby1", "shock");
                          playEffects("shock");
                        }}}),
      pamperCat_(loopCnt, {{3,
                            [this] {
                              pose("baby1", "pamper_cat");
                              playEffects("meow");
                            }}}),
      pamperBunny_(loopCnt, {{3,
                              [this] {
                                pose("baby2", "pamper_bunny");
                                playEffects("bunnyLaugh");
                              }}}),
      goodNight_(loopCnt, {{3, [this] { pose("baby1", "good_night"); }}}),
      lamp_(loopCnt, {{4,
                       [this] {
                         // lightOff left this order in nextAction without a bubble. The hand on
                         // the lamp is the whole request, and pressButton accepts the press only
                         // while the hand points there.
                         if (!orderIs("h_lamp")) return;
                         pose("baby1", "normal");
                         lumi_.timer.start();
                         changeExp = true;
                         pointAt("btnLamp");
                         child("btnLamp").setPresses(true, false);
                       }}}),
      dreams_(loopCnt, {{5,
                         [this] {
                           placeBubble(hint, kBunnyDream, false);
                           hint.showHint("bunny_drm");
                         }},
                        {6,
                         [this] {
                           // A Bubble made here is a short-lived handle on the hintP clip.
                           // birdFreed builds another handle on the same clip to close the dream,
                           // so nothing has to be kept in between.
                           Bubble dream{*this, "hintP"};
                           placeBubble(dream, kBirdDream, true);
                           dream.showHint("bird_drm");
                         }}}),
      wonder_(loopCnt, {{3, [this] { pose("baby3", "wat_happened"); }}}) {
  // The two pets' wishes open the level in random order. Once both are drawn and met, the empty
  // list makes showRandomHint ring the bell.
  randomArray = {"r_crib", "c_paper"};
  // The size and place are worked out again as a tick step rather than once per wish, because they
  // depend on things that change while a bubble is up, such as the fish's frame.
  tick.after("upright pictures", "Lumi's large clouds", [this] { sizeLumisBubble(); });
  waitersAndTables();
  pressesOf();
  // Holds pointers to the follow-up members built above, every one of them. A new follow-up needs
  // an entry here as well as its start() call.
  followUps = {&jump_, &bell_, &shock_, &pamperCat_, &pamperBunny_, &goodNight_, &lamp_, &dreams_, &wonder_};
  carriedCharacters = {"Dbaby", "Dbird", "Dcat1", "Dbunny1"};
  holdEnds = {
      {"bunny2", "laugh",
       [this] {
         // Ends the laughter of birdFreed, where both pets laugh together, and puts both back at
         // once. The finale uses the pose laugh1 instead, so this entry does not match there.
         if (!posed("cat2", "laugh")) return;
         pose("bunny2", "normal");
         pose("cat2", "normal");
       }},
      {"baby2", "clap",
       [this] {
         // The clapping closes the mobile scene. The orders h_dish and h_chilli1, queued before
         // Lumi moved to the crib, are drawn from here on.
         playEffects("stopClap");
         lumi_.timer.reset();
         pose("baby2", "normal");
         showRandomHint();
       }},
  };
}

void Step1_Romparoo::waitersAndTables() {
  makeLumi(
      lumi_,
      [this]() -> Clip* {
        // While Lumi is carried or gone all three flags are false and there is no live clip, hence
        // the null. The flags are tested in order, so two of them must not be true together.
        return posH1 ? &child("baby1") : posH2 ? &child("baby2") : posH3 ? &child("baby3") : nullptr;
      },
      "Dbaby",
      [](const Condition& waits) {
        // Moods for a Lumi with a pet in her arms. The rows form a circle, tense to sob and back
        // to tense, and the step back stops the sobbing before the tense sound begins. The bunny
        // rows are limited to baby2, the one who holds it.
        return MoodTable{
            {.from = "normal_cat", .to = "tense_cat", .effect = "tense", .when = waits},
            {.from = "tense_cat", .to = "sob_cat", .effect = "sob", .when = waits},
            {.from = "sob_cat", .to = "tense_cat", .effect = "stopSob,tense", .when = waits},
            {.from = "normal_bunny", .to = "tense_bunny", .effect = "tense", .when = waits, .only = "baby2"},
            {.from = "tense_bunny", .to = "sob_bunny", .effect = "sob", .when = waits, .only = "baby2"},
            {.from = "sob_bunny",
             .to = "tense_bunny",
             .effect = "stopSob,tense",
             .when = waits,
             .only = "baby2"},
        };
      },
      {{.from = "normal_cat", .to = "tense_cat", .effect = "tense"},
       {.from = "tense_cat", .to = "sob_cat", .effect = "sob"},
       {.from = "normal_bunny", .to = "tense_bunny", .effect = "tense", .only = "baby2"},
       {.from = "tense_bunny", .to = "sob_bunny", .effect = "sob", .only = "baby2"}});
  // On the floor, as cat1, the cat passes through watch before it gets angry; in its bed, as cat2,
  // it goes from normal straight to angry. The last upset row keeps an already angry cat as it is.
  cat_ = {
      .name = "cat",
      .live = [this]() -> Clip* { return posC1   ? &child("cat1")
                                         : posC2 ? &child("cat2")
                                                 : nullptr; },
      .carriedAs = {"Dcat1"},
      .frets = {{.from = "normal", .to = "watch", .effect = "catWatch", .only = "cat1"},
                {.from = "watch", .to = "angry", .effect = "catAngry", .only = "cat1"},
                {.from = "normal", .to = "angry", .effect = "catAngry", .only = "cat2"}},
      .upset = {{.from = "normal", .to = "watch", .effect = "catWatch", .only = "cat1"},
                {.from = "watch", .to = "angry", .effect = "catAngry", .only = "cat1"},
                {.from = "normal", .to = "angry", .effect = "catAngry", .only = "cat2"},
                {.from = "angry", .to = kStays}},
      .loops = kCatLoops,
      .loopPoses = {{"watch", SOUND_WATCHC}, {"angry", SOUND_ANGRYC}, {"laugh", SOUND_LAUGHC}},
  };
  bunny_ = {
      .name = "bunny",
      // While Lumi strokes it in her arms its laugh goes on.
      .live = [this]() -> Clip* {
        if (posed("baby2", "pamper_bunny")) return nullptr;
        return posR1 ? &child("bunny1") : posR2 ? &child("bunny2") : nullptr;
      },
      .carriedAs = {"Dbunny1"},
      .frets = {{.from = "normal", .to = "sad", .effect = "bunnySob"}},
      .upset = {{.from = "normal", .to = "sad", .effect = "bunnySob"}, {.from = "sad", .to = kStays}},
      .loops = kBunnyLoops,
      .loopPoses = {{"sad", SOUND_SOBR}, {"laugh", SOUND_LAUGHR}},
  };
  waiters = {&lumi_, &cat_, &bunny_};

  // Builds a condition for one order in Lumi's bubble. The rows below that add a flag build it and
  // call it on the spot, which is why they end in a second pair of brackets.
  const auto lumiAsks = [this](const char* order) { return when(hintH, order); };
  // Several rows share a copy, and a few share a target: hitMilk1 takes the milk while Lumi is at
  // place 1 and the dish while she is at place 2. The when conditions tell them apart, so each
  // needs its own order. The r_crib row tests the hand and not the bubble, because actProp closes
  // that bubble at the pick.
  drops = {
      {.copy = "Dpaper",
       .when = [this] { return orderIs("c_paper") && showing("cat1") && actsAt(hint); },
       .target = "cat1",
       .then = [this] { paperGiven(); }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("r_crib") && pointsAt("crib"); },
       .target = "hitCrib",
       .then = [this] { bunnyInCrib(); }},
      {.copy = "Dchilli",
       .when =
           [this] {
             // The bird is offered the chilli twice, under two orders. The flag passed to
             // chilliGiven says which one it is, h_chilli1 being the second.
             return (orderIs("h_chilli") || orderIs("h_chilli1")) && showing("bird") && actsAt(hintH);
           },
       .target = "bird",
       .then = [this] { chilliGiven(orderIs("h_chilli1")); }},
      {.copy = "Dmilk",
       .when = [this, lumiAsks] { return posH1 && lumiAsks("h_milk1")(); },
       .target = "hitMilk1",
       .then = [this] { milkPoured(); }},
      {.copy = "Dcat1",
       .when = [this, lumiAsks] { return posH1 && lumiAsks("h_cat2")(); },
       .target = "hitCat1",
       .then = [this] { catDown(); }},
      {.copy = "Ddish",
       .when = [this, lumiAsks] { return posH2 && lumiAsks("h_dish")(); },
       .target = "hitMilk1",
       .then = [this] { dishGiven(); }},
      {.copy = "Dbunny1",
       .when =
           [this] {
             return (orderIs("h_bunny3") || orderIs("h_bunny5")) && pointsAt("crib") && actsAt(hintH);
           },
       .target = "hitCrib",
       .then = [this] { bunnyBack(orderIs("h_bunny5")); }},
      {.copy = "Dcat1",
       .when = [this, lumiAsks] { return posH1 && lumiAsks("h_cat3")(); },
       .target = "hitCat2",
       .then = [this] { catToBed(); }},
      // Lumi herself: the pick closed her bubble.
      {.copy = "Dbaby",
       .when = [this] { return orderIs("h_baby1"); },
       .target = "hitBaby2",
       .then = [this] { lumiMoved(2); }},
      {.copy = "Dbaby",
       .when = [this] { return orderIs("h_baby2"); },
       .target = "hitBaby1",
       .then = [this] { lumiMoved(1); }},
      {.copy = "Dbaby",
       .when = [this] { return orderIs("h_baby3"); },
       .target = "hitBaby3",
       .then = [this] { lumiMoved(3); }},
      // Things given to Lumi.
      {.copy = "Dcat1",
       .when = [this, lumiAsks] { return posH1 && lumiAsks("h_cat1")(); },
       .target = "baby1",
       .then = [this] { catInArms(); }},
      {.copy = "Dbunny1",
       .when = [this] { return posH2 && (orderIs("h_bunny1") || orderIs("h_bunny2")) && actsAt(hintH); },
       .target = "baby2",
       .then = [this] { bunnyInArms(); }},
      {.copy = "Dcarrot",
       .when = [this] { return posH2 && (orderIs("h_carrot1") || orderIs("h_carrot2")) && actsAt(hintH); },
       .target = "baby2",
       .then = [this] { carrotGiven(); }},
      {.copy = "Dmobile",
       .when = [this, lumiAsks] { return posH2 && lumiAsks("h_mobile")(); },
       .target = "baby2",
       .then = [this] { mobileGiven(); }},
  };
}

void Step1_Romparoo::setScreen() {
  // The shared band carries a music toggle, which this game does without.
  if (Clip* music = find("soundBn")) music->hide();
  // No Lumi is on screen at the start. showRandomHint reads exactly this, neither baby1 nor baby2
  // showing, as the sign that the bell has to ring.
  for (const char* lumi : {"baby1", "baby2", "baby3"}) {
    hide(lumi);
    child(lumi).setPresses(false, false);
  }
  // The pets start out upset, and showRandomHint puts each to normal when its own wish, r_crib or
  // c_paper, comes up.
  pose("bunny1", "sad");
  hide("bunny2");
  child("bunny2").setPresses(false, false);
  pose("cat1", "angry");
  child("cat2").setPressable(false);
  pose("bird", "angry");
  for (const char* night : {"light", "digiBox", "milk1"}) {
    hide(night);
    child(night).setPresses(false, false);
  }
  hide({"digiTime", "digiDate"});
}

// The night clock, while it shows: an hour every four ticks from 8 in the evening to 7 in the morning.
void Step1_Romparoo::beforeSounds() {
  if (showing("digiTime")) nightClock();
}

// Called while the digits show, so showing them in lumi1Gone starts the clock and hiding them here
// stops it. timeCounter3 divides the calls by four and timeCounter2 carries the hour.
void Step1_Romparoo::nightClock() {
  // The end of the night: the digits go, lamp and switches return to their first frames and the
  // dark begins to lift. itsMorning later removes the light clip and rings the bell.
  if (timeCounter2 == kLastHour && timeCounter3 != kHourTicks) {
    hide({"digiTime", "digiDate", "digiBox"});
    timeCounter2 = 0;
    pose("btnLight", 1);
    pose("btnLamp", 1);
    pose("lamp", 1);
    pose("light", 2);
    child("light.blackP").gotoAndPlay(2);
    pose("cat2", "sleep_laugh");
    return;
  }
  if (++timeCounter3 != kHourTicks) return;
  timeCounter3 = 0;
  // The pause after seven o'clock, with the text left standing. The counter leaves the morning
  // step at 15 and gains one every fourth call, so it reaches 19 after 16 calls, and the next call
  // ends the night.
  if (timeCounter2 >= 14) {
    if (timeCounter2 < kLastHour) ++timeCounter2;
    return;
  }
  // After midnight the counter stands at 13, which becomes 1 for one in the morning.
  if (timeCounter2 > 12) timeCounter2 = 1;
  const int hour = timeCounter2;
  std::string text;
  // The night starts in the evening, so the number alone tells morning from evening: 3 gives
  // 03:00AM, 9 gives 9:00PM, and 12 is midnight, 12:00AM.
  if (hour <= kMorningHour)
    text = "0" + std::to_string(hour) + ":00AM";
  else if (hour < 12)
    text = std::to_string(hour) + ":00PM";
  else
    text = "12:00AM";
  child("digiTime").setText(text);
  if (hour >= kMorningFrom && hour <= kMorningHour) child("digiDate").setText("Morning");
  // At seven the count leaves the clock face. It is set to 14 here and raised to 15 by the common
  // increment below.
  if (hour == kMorningHour) {
    pose("wClock", 2);
    timeCounter2 = 14;
  }
  ++timeCounter2;
}

// Orders

void Step1_Romparoo::petsIdle() {
  for (Waiter* pet : {&cat_, &bunny_}) rest(*pet);
}

void Step1_Romparoo::askLumi(std::string order) {
  // The live Lumi drops her last pose before the bubble opens. baby3 has no branch, since the
  // random orders are not drawn while she is on screen.
  if (showing("baby1"))
    pose("baby1", "normal");
  else if (showing("baby2"))
    pose("baby2", "normal");
  ask(hintH, lumi_, std::move(order));
}

// Her wishes read at half size only in a larger cloud, where there is room for one: by the door, or outside
// it; by the crib and the cage above the fish, unless it jumps into the cloud.
void Step1_Romparoo::sizeLumisBubble() {
  // Works on whatever wish is showing and keeps two things between calls: whether the cage cloud
  // is in place, and where the bubble stood before it.
  if (!hintH.showing()) return;
  const std::string_view wish = hintH.wish();
  // The wake-up wish that follows it shows the cage large too, and there the tail keeps clear of her face.
  if (wish == "doorC" || wish == "h_bird1") {
    // Remembered so that the first later pass with a different wish can undo the reach, both the
    // bent tail and the shifted place.
    cageReached_ = true;
    return hintH.reach(kCageCloudMiddle, kLumiByTheDoorHead, kCageCloud, true, kPartyTailEnd);
  }
  if (cageReached_) {
    // Back from the cage wish to where her bubble stood before it, the tail as drawn.
    cageReached_ = false;
    hintH.straightenTail();
    hintH.clip().setPosition(beforeTheCage_);
  }
  // Taken on each pass with a visible wish other than the two cage ones, before the moves below,
  // so there is a place to return to when the cage cloud goes.
  beforeTheCage_ = hintH.clip().position();
  // The doorbell wish counts as by the door although no Lumi is showing yet.
  const bool byTheDoor = showing("baby1") || wish == "open_door";
  // Frame 1 is the fish at rest. When it jumps, Lumi at the crib gets her bubble back at its usual
  // place and plain size, while the one at the cage keeps its place and loses only the extra size.
  const bool aboveTheFish = (showing("baby2") || showing("baby3")) && child("fish").currentFrame() == 1;
  if (aboveTheFish)
    hintH.moveTo(kAboveTheFish, false);
  else if (showing("baby2"))
    hintH.moveTo(kBunnyPlaceBubble, false);
  const float size = byTheDoor ? kLargeCloud : aboveTheFish ? kMiddleCloud : 1.F;
  // A mirrored bubble has a negative horizontal scale, and that sign has to survive the resizing:
  // with x at -1 and a size of 1.3 the scale becomes -1.3 by 1.3. Without this the tail would flip
  // to the other side.
  const Point now = hintH.clip().stance().scale;
  hintH.clip().setScale({now.x < 0 ? -size : size, size});
}

void Step1_Romparoo::askPet(Waiter& pet, std::string order) { ask(hint, pet, std::move(order)); }

// Draws the next order from the list, or opens the next chapter when the list is empty. Refilling
// and drawing do not happen in one call: an empty list is filled for later, and the order that
// leads there is set at once.
void Step1_Romparoo::showRandomHint() {
  petsIdle();
  if (randomArray.empty()) {
    const bool first = showing("baby1"), second = showing("baby2");
    // Nobody has come in yet. The two new orders wait until Lumi has entered and said her lines,
    // when lumiSaidFeed calls here again. nextAction is set directly because the bell follow-up,
    // not ask, brings up the door wish.
    if (!first && !second) {
      randomArray = {"h_cat1", "h_chilli"};
      bell_.start();
      nextAction = "open_door";
    } else if (first && !second) {
      // These two stay queued through the whole bunny and mobile scene and are drawn after the
      // clapping.
      randomArray = {"h_dish", "h_chilli1"};
      pose("baby1", "normal");
      ask(hintH, lumi_, "h_baby1");
    } else if (second && !first) {
      // The list is not refilled here. From h_bunny2 on each order leads to one fixed next order.
      pose("baby2", "normal");
      ask(hintH, lumi_, "h_bunny2");
    }
    return;
  }
  // The index runs from 0 to size minus one, so the list must not be empty, which the return above
  // ensures. The drawn order is erased and so comes up once per filling.
  const auto index = static_cast<std::ptrdiff_t>(game().device().random.below(int(randomArray.size())));
  const std::string order = randomArray[size_t(index)];
  randomArray.erase(randomArray.begin() + index);
  if (order == "r_crib") {
    posR1 = true;
    pose("bunny1", "normal");
    hint.reach(kCribCloudMiddle, kBunnyOnTheFloorHead, kLargeCloud, false, kPartyTailEnd);
    askPet(bunny_, order);
  } else if (order == "c_paper") {
    posC1 = true;
    pose("cat1", "normal");
    placeBubble(hint, kPaperBubble, false, kLargeCloud);
    askPet(cat_, order);
  } else {
    askLumi(order);
  }
}

// Acting points: the hand shows what to take, or where to bring what is in hand already.
void Step1_Romparoo::acting(const Bubble& bubble, std::string_view order) {
  // The hand is more than a hint: many rows of pressTable, and pressButton, accept a press only
  // while it points at the matching place. An order that needs such a hand has to set it here,
  // along with making its clip pressable.
  if (&bubble == &hintH) {
    if (order == "h_cat1" || order == "h_cat3") {
      child("cat1").setPressable(true);
      return pointAt("cat1");
    }
    // The milk may have been picked up before Lumi asked for it. actProp ran too early then to arm
    // the bowl, so it is done here; the dish below works the same way.
    if (carry.carrying("Dmilk") && order == "h_milk1") {
      pointAt("drop_milk1");
      return child("hitMilk1").setPressable(true);
    }
    if (order == "h_cat2") {
      pointAt("pick_cat");
      return child("hitCat").setPressable(true);
    }
    if (carry.carrying("Ddish") && order == "h_dish") {
      pointAt("drop_dish");
      return child("hitMilk1").setPressable(true);
    }
    // Asks the bubble for its present wish instead of using the order passed in.
    if (hintH.wish() == "h_bunny3" || hintH.wish() == "h_bunny5") {
      pointAt("pick_bunny");
      return child("hitBunny").setPressable(true);
    }
    if (order == "h_btnL") {
      child("btnLight").setPressable(true);
      return pointAt("btnLight");
    }
    if (order == "h_door") {
      child("baby1").setPressable(true);
      return pointAt("h_door");
    }
    if (order == "doorC") {
      child("bird").setPressable(true);
      return pointAt("bird1");
    }
  }
  if (&bubble == &hint) {
    if (order == "c_paper" && carry.carrying("Dpaper")) return pointAt("drop_paper");
    if (order == "r_crib") {
      child("bunny1").setPressable(true);
      pointAt("bunny1");
    }
  }
}

// The press

void Step1_Romparoo::pressButton(const std::string& name) {
  // The switches do nothing while something is carried. The test for frame 1 makes each work once,
  // since the handlers leave them on frame 2.
  if (carry.carrying()) return;
  if (name == "btnLight" && orderIs("h_btnL") && pointsAt("btnLight") && posed("btnLight", 1)) lightOff();
  if (name == "btnLamp" && orderIs("h_lamp") && pointsAt("btnLamp") && posed("btnLamp", 1)) lampOn();
}

// Rows of two kinds come back from the table. One with a copy hides the pressed clip and carries
// the copy; one without has its own action and needs nothing more here.
void Step1_Romparoo::pressed(const std::string& name) {
  const Press* press = answerPress(pressTable, name);
  if (!press || press->copy.empty()) return;
  hide(name);
  takeAlong(press->copy, &child(name));
}

// The picks and the presses where things lie, by the order that is open.
void Step1_Romparoo::pressesOf() {
  // The orders are moved into the returned condition, which outlives this function inside
  // pressTable. Any one of them being open is enough.
  const auto lumiAsks = [this](std::vector<std::string> orders) -> Condition {
    return [this, orders = std::move(orders)] {
      return actsAt(hintH) &&
             std::ranges::any_of(orders, [this](const std::string& o) { return orderIs(o); });
    };
  };
  const auto pointed = [this](Condition asked, const char* hand) -> Condition {
    return [this, asked = std::move(asked), hand] { return asked() && pointsAt(hand); };
  };
  // Until the light goes out the paper, the milk, the dish and the ball may be taken at any time.
  for (const char* thing : {"paper", "milk", "dish", "ball"})
    pressTable.push_back(
        {.on = thing, .when = [this] { return !showing("light"); }, .copy = std::string("D") + thing});
  // One clip can have several rows, told apart by the open order: bunny2 is picked up for h_bunny1
  // but put to sleep for h_bunny4. The bowl and the mobile use an action instead of a plain copy
  // because they stay on screen and change frame.
  const PressTable story = {
      {.on = "bunny1", .when = pointed(when(hint, "r_crib"), "bunny1"), .copy = "Dbunny1"},
      {.on = "bunny2", .when = lumiAsks({"h_bunny1", "h_bunny2"}), .copy = "Dbunny1"},
      {.on = "bunny2", .when = lumiAsks({"h_bunny4"}), .then = [this] { bunnyAsleep(); }},
      {.on = "bowl",
       .when = lumiAsks({"h_chilli", "h_chilli1"}),
       .then =
           [this] {
             pose("bowl", 2);
             takeAlong("Dchilli", &child("bowl"));
           }},
      {.on = "bowl",
       .when = lumiAsks({"h_carrot1", "h_carrot2"}),
       .then =
           [this] {
             // Frame 3 belongs to the first carrot and frame 4 to the second. restore maps them
             // back to 1 and 2.
             pose("bowl", orderIs("h_carrot1") ? 3 : 4);
             takeAlong("Dcarrot", &child("bowl"));
           }},
      {.on = "door",
       .when =
           [this] {
             return (orderIs("open_door") || orderIs("open_door2")) && pointsAt("open_door") &&
                    posed("door", 1);
           },
       .then = [this] { doorOpened(); }},
      {.on = "cat1", .when = pointed(lumiAsks({"h_cat1", "h_cat3"}), "cat1"), .copy = "Dcat1"},
      {.on = "hitC2", .when = lumiAsks({"h_cat4"}), .then = [this] { catAsleep(); }},
      {.on = "hitCat",
       .when = pointed(lumiAsks({"h_cat2"}), "pick_cat"),
       .then = [this] { carryFromArms("Dcat1", "hitCat", "baby1"); }},
      {.on = "baby1", .when = lumiAsks({"h_baby1", "h_baby3"}), .copy = "Dbaby"},
      {.on = "baby1", .when = pointed(lumiAsks({"h_door"}), "h_door"), .then = [this] { lumiGoesBack(); }},
      {.on = "baby2", .when = lumiAsks({"h_baby2"}), .copy = "Dbaby"},
      {.on = "mobile",
       .when = [this, asked = lumiAsks({"h_mobile"})] { return asked() && hintH.wish() == "h_mobile"; },
       .then =
           [this] {
             pose("mobile", 3);
             takeAlong("Dmobile", &child("mobile"));
           }},
      {.on = "hitBunny",
       .when = pointed(lumiAsks({"h_bunny3", "h_bunny5"}), "pick_bunny"),
       .then = [this] { carryFromArms("Dbunny1", "hitBunny", "baby2"); }},
      {.on = "bird", .when = lumiAsks({"doorC"}), .then = [this] { cageOpened(); }},
      {.on = "bird", .when = lumiAsks({"h_bird1"}), .then = [this] { birdFreed(); }},
      {.on = "bird",
       .when = [this, asked = lumiAsks({"h_bird2"})] { return asked() && posH3; },
       .then = [this] { birdInHand(); }},
  };
  pressTable.insert(pressTable.end(), story.begin(), story.end());
}

// The cat or the bunny leaves Lumi's arms.
void Step1_Romparoo::carryFromArms(std::string_view copy, std::string_view area, std::string_view from) {
  // A pet in Lumi's arms is part of her pose and has no clip of its own showing. She therefore
  // goes back to normal as the copy is taken, or the pet would be seen twice.
  child(area).setPresses(false, false);
  pose(from, "normal");
  takeAlong(copy, &child(from));
}

// Prepares the goal for what has just been picked up: it points the hand and makes the target
// pressable, always by the open order. If a prop is taken before its order, no branch matches and
// acting does this later.
void Step1_Romparoo::actProp(const std::string& copy) {
  const bool lumiActs = actsAt(hintH);
  if (copy == "Dbaby") {
    silenceLumi();
    stopSounds(lumi_.loops);
    // With no place flag set Lumi has no live clip, so the mood tables have nothing to act on
    // while she is carried. lumiMoved sets the flag of her new place.
    posH1 = posH2 = posH3 = false;
    const char* drop = orderIs("h_baby1") ? "hitBaby2" : orderIs("h_baby2") ? "hitBaby1" : "hitBaby3";
    hintH.close();
    pointAt(orderIs("h_baby1") ? "drop_lumi2" : orderIs("h_baby2") ? "drop_lumi1" : "drop_lumi3");
    child(drop).setPressable(true);
  } else if (copy == "Dbunny1") {
    posR1 = posR2 = false;
    stopSounds(bunny_.loops);
    if (orderIs("r_crib")) {
      // The bunny's bubble closes at the pick, so from here the hand at the crib is the mark by
      // which the drop row knows this order.
      hint.close();
      pointAt("crib");
      child("hitCrib").setPressable(true);
    } else if (orderIs("h_bunny1") || orderIs("h_bunny2")) {
      pointAt("baby2");
      child("baby2").setPressable(true);
    } else if (orderIs("h_bunny3") || orderIs("h_bunny5")) {
      pointAt("crib");
      child("hitCrib").setPressable(true);
    }
  } else if (copy == "Dcat1") {
    // The cat leaves both places at once. The drop handlers decide where it is live again, as
    // catToBed does with posC2.
    posC1 = posC2 = false;
    stopSounds(cat_.loops);
    if (orderIs("h_cat1")) {
      pointAt("baby1");
      child("baby1").setPressable(true);
      show("paper");
    } else if (orderIs("h_cat2")) {
      pointAt("cat1");
      child("hitCat1").setPressable(true);
    } else if (orderIs("h_cat3")) {
      pointAt("cat2");
      child("hitCat2").setPressable(true);
    }
  } else if (copy == "Dmilk" && orderIs("h_milk1") && lumiActs) {
    pointAt("drop_milk1");
    child("hitMilk1").setPressable(true);
  } else if (copy == "Ddish" && orderIs("h_dish") && lumiActs) {
    pointAt("drop_dish");
    child("hitMilk1").setPressable(true);
  } else if (copy == "Dpaper" && orderIs("c_paper") && hint.restsOn("c_paper")) {
    pointAt("drop_paper");
  } else if (copy == "Dchilli" && (orderIs("h_chilli") || orderIs("h_chilli1")) && lumiActs) {
    pointAt("give_chilli");
  }
}

// A wrong press takes back the hand that the paper, milk or dish pointed, and the bowl they armed.
void Step1_Romparoo::wrongPress() {
  if (carry.carrying("Dpaper") && orderIs("c_paper") && actsAt(hint)) pose("hand", 1);
  if (((carry.carrying("Dmilk") && orderIs("h_milk1")) || (carry.carrying("Ddish") && orderIs("h_dish"))) &&
      actsAt(hintH)) {
    pose("hand", 1);
    child("hitMilk1").setPressable(false);
  }
  // Covers a hand left at one of these goals even when the order or bubble tested above no longer
  // matches.
  if (pointsAt("drop_paper") || pointsAt("drop_milk1") || pointsAt("drop_dish")) pose("hand", 1);
}

// Undoes what the pick changed on the source besides hiding it: the bowl's and the mobile's
// frames, and a hand that was pointing at the goal.
void Step1_Romparoo::restore(Clip& source) {
  source.show();
  if (pointsAt("drop_paper") || pointsAt("drop_milk1") || pointsAt("drop_dish")) pose("hand", 1);
  if (carry.carrying("Dchilli") && actsAt(hintH) && posed("bowl", 2)) {
    pose("bowl", 1);
    pose("hand", 1);
  }
  // The bowl goes back to the frame it had before this carrot. The second chilli leaves it on 2,
  // so h_carrot2 returns it to 2, while the first carrot was taken from frame 1.
  if (carry.carrying("Dcarrot")) pose("bowl", orderIs("h_carrot2") ? 2 : 1);
  if (carry.carrying("Dmobile") && orderIs("h_mobile") && actsAt(hintH)) pose("mobile", 1);
}

// Right drops and presses

void Step1_Romparoo::bunnyAsleep() {
  // The handlers here share one pattern: close the bubbles, advance the bar, settle the poses,
  // then name the next order. Where an animation comes first, the order goes into nextAction and a
  // callback asks it.
  closeBubbles();
  updateScoreBar();
  pose("bunny2", "sleep");
  pose("baby1", "normal");
  ask(hintH, lumi_, "h_btnL");
}

void Step1_Romparoo::catAsleep() {
  closeBubbles();
  placeBubble(hintH, kCatBedBubble, true);
  updateScoreBar();
  pose("cat2", "sleep");
  playEffects("catSleep");
  pose("baby1", "normal");
  ask(hintH, lumi_, "h_bunny4");
}

void Step1_Romparoo::lumiGoesBack() {
  closeBubbles();
  updateScoreBar();
  child("baby1").setPresses(false, false);
  pose("baby1", "go_back");
  playEffects("appear");
  rest(lumi_);
  // Not asked at once: the night passes first, and the bell follow-up looks for this order in the
  // morning.
  nextAction = "open_door2";
}

void Step1_Romparoo::cageOpened() {
  closeBubbles();
  updateScoreBar();
  pose("bird.doorC", 2);
  playEffects("doorOpen");
  pose("baby1", "normal");
  ask(hintH, lumi_, "h_bird1");
}

void Step1_Romparoo::birdFreed() {
  closeBubbles();
  // closeBubbles is followed by this separate close for the bird's dream, which was opened on
  // hintP through its own handle.
  Bubble{*this, "hintP"}.close();
  updateScoreBar();
  pose("bird", "shock");
  pose("bunny2", "laugh");
  playEffects("bunnyLaugh");
  pose("cat2", "laugh");
  playEffects("catLaugh");
  isHappy = true;
  pose("baby1", "normal");
  rest(lumi_);
  // Left for birdWokeUp to ask, after the bird has had its fright.
  nextAction = "h_baby3";
}

void Step1_Romparoo::birdInHand() {
  closeBubbles();
  updateScoreBar();
  pose("bird", "normal");
  pose("baby3", "pick_bird");
  rest(lumi_);
  // From this point to the win no further order is asked; the callbacks carry the scene on by
  // themselves.
  busy = true;
}

void Step1_Romparoo::paperGiven() {
  closeBubbles();
  updateScoreBar();
  rest(cat_);
  pose("cat1", "paper_tearing");
  playEffects("catPaper");
  showRandomHint();
}

void Step1_Romparoo::bunnyInCrib() {
  closeBubbles();
  updateScoreBar();
  child("hitCrib").setPressable(false);
  rest(bunny_);
  // The bunny changes clips, from bunny1 on the floor to bunny2 in the crib, and the two flags
  // must swap with it so that the moods act on the visible one.
  posR1 = false;
  show("bunny2");
  child("bunny2").setPressable(true);
  posR2 = true;
  pose("bunny2", "normal");
  pose("baby2", "normal");
  silenceLumi();
  jump_.start();
  showRandomHint();
}

void Step1_Romparoo::chilliGiven(bool second) {
  closeBubbles();
  updateScoreBar();
  // The first chilli is refused and the bowl is full again at once. The second is eaten, and the
  // bowl stays on frame 2, which the second carrot relies on.
  if (second) {
    pose("bird", "chilli");
  } else {
    pose("bird", "no");
    playEffects("birdAngry");
    pose("bowl", 1);
  }
  showRandomHint();
}

void Step1_Romparoo::milkPoured() {
  closeBubbles();
  updateScoreBar();
  child("hitMilk1").setPressable(false);
  show("milk1");
  pose("milk1", 1);
  // The cat is still in her arms here, hence the pose with the cat; the order that follows has it
  // put down.
  pose("baby1", "normal_cat");
  ask(hintH, lumi_, "h_cat2");
}

void Step1_Romparoo::catDown() {
  closeBubbles();
  updateScoreBar();
  child("hitCat1").setPressable(false);
  rest(lumi_);
  pose("baby1", "normal");
  silenceLumi();
  showAt("cat1", "no");
  playEffects("catNo");
  // catMilkThrown goes on through showRandomHint, so a chilli order still in the list comes before
  // Lumi's move.
  nextAction = "h_baby1";
}

void Step1_Romparoo::dishGiven() {
  closeBubbles();
  updateScoreBar();
  child("hitMilk1").setPressable(false);
  pose("cat1", "fish");
  pose("baby2", "normal");
  showRandomHint();
}

void Step1_Romparoo::bunnyBack(bool first) {
  closeBubbles();
  updateScoreBar();
  child("hitCrib").setPressable(false);
  show("bunny2");
  child("bunny2").setPressable(true);
  posR2 = true;
  pose("baby2", "normal");
  silenceLumi();
  // After the first return the bunny is sad, having refused the carrot, and the mobile is to cheer
  // it up. After the second it is content and Lumi can move on.
  pose("bunny2", first ? "sad" : "normal");
  ask(hintH, lumi_, first ? "h_mobile" : "h_baby2");
}

void Step1_Romparoo::catToBed() {
  closeBubbles();
  updateScoreBar();
  child("hitCat2").setPressable(false);
  posC1 = false;
  posC2 = true;
  child("cat2").setChildrenPressable(true);
  pose("cat2", "normal");
  child("cat2.hitC2").setPressable(true);
  pose("baby1", "normal");
  silenceLumi();
  rest(lumi_);
  // Waits for the good-night pose to finish; lumi1SaidGN then asks it.
  nextAction = "h_cat4";
  goodNight_.start();
}

// The place number forms both names, so 2 gives the drop area hitBaby2 and the clip baby2. Callers
// pass 1, 2 or 3, and whatever is neither 1 nor 2 is treated as the cage.
void Step1_Romparoo::lumiMoved(int place) {
  closeBubbles();
  updateScoreBar();
  const std::string area = "hitBaby" + std::to_string(place), copy = "baby" + std::to_string(place);
  child(area).setPressable(false);
  pose("hand", 1);
  show(copy);
  child(copy).setPresses(true, false);
  pose(copy, "normal");
  if (place == 2) {
    posH2 = true;
    pose("bunny2", "normal");
    // The pose changes in these branches do not silence the old poses, so the sounds of the
    // jumping bunny, the singing bird and the eating cat are stopped one by one.
    stopSound(SOUND_JUMP);
    placeBubble(hintH, kBunnyPlaceBubble, false);
    ask(hintH, lumi_, "h_bunny1");
  } else if (place == 1) {
    posH1 = true;
    pose("bird", "normal");
    stopSound(SOUND_SINGB);
    pose("cat1", "normal");
    stopSound(SOUND_EATC);
    showAt("dish", 2);
    child("dish").setPresses(false, false);
    pose("fish", 1);
    placeBubble(hintH, kCatPlaceBubble, true);
    ask(hintH, lumi_, "h_cat3");
  } else {
    posH3 = true;
    ask(hintH, lumi_, "h_bird2");
  }
}

void Step1_Romparoo::catInArms() {
  closeBubbles();
  updateScoreBar();
  rest(lumi_);
  pose("baby1", "normal_cat");
  silenceLumi();
  // Set before the stroking starts, because pamperCatDone asks whatever stands here.
  nextAction = "h_milk1";
  pamperCat_.start();
}

void Step1_Romparoo::bunnyInArms() {
  closeBubbles();
  updateScoreBar();
  pose("baby2", "normal_bunny");
  silenceLumi();
  // The order must be read before the next one replaces it. On the second visit there is no
  // stroking, and the carrot is asked for straight away.
  if (orderIs("h_bunny2")) {
    pose("fish", 1);
    stopSound(SOUND_JUMPF);
    return ask(hintH, lumi_, "h_carrot2");
  }
  rest(lumi_);
  nextAction = "h_carrot1";
  pamperBunny_.start();
}

void Step1_Romparoo::carrotGiven() {
  closeBubbles();
  updateScoreBar();
  rest(lumi_);
  silenceLumi();
  if (orderIs("h_carrot1")) {
    pose("baby2", "dnt_want_carrot");
    playEffects("bunnyNo");
    // Between this and the asking comes the thinking scene: carrot1Done shows a picture, and
    // lumi2ThinkDone then asks for h_bunny5.
    nextAction = "h_bunny5";
  } else {
    pose("baby2", "carrot_eat");
    nextAction = "h_bunny3";
  }
}

void Step1_Romparoo::mobileGiven() {
  closeBubbles();
  updateScoreBar();
  rest(lumi_);
  pose("baby2", "mobile");
  pose("bunny2", "look_lumi");
  pose("cat1", "normal");
  pose("bird", "normal");
  silenceLumi();
  nextAction = "h_bunny2";
}

void Step1_Romparoo::doorOpened() {
  closeBubbles();
  updateScoreBar();
  pose("bell", 1);
  stopSound(SOUND_DOORBELL);
  pose("door", 2);
  child("door").setPresses(false, false);
  rest(lumi_);
  showAt("baby1", "come_in");
  playEffects("doorOpen");
  // One handler serves both visits, and lumi1CameIn tells them apart by the value set here. On the
  // first, h_cat1 works as a marker: the order really asked is drawn later by showRandomHint and
  // may be the chilli.
  nextAction = orderIs("open_door") ? "h_cat1" : "doorC";
}

void Step1_Romparoo::lightOff() {
  pose("hand", 1);
  hintH.close();
  pose("btnLight", 2);
  child("btnLight").setPresses(false, false);
  show("light");
  child("light").setPresses(false, false);
  pose("bird", "sleep");
  pose("baby1", "normal");
  rest(lumi_);
  playEffects("switchOn");
  updateScoreBar();
  // The lamp follow-up checks for this order when its count comes, so it has to be set by then.
  // Until that moment Lumi asks for nothing.
  nextAction = "h_lamp";
  lamp_.start();
}

void Step1_Romparoo::lampOn() {
  pose("hand", 1);
  hintH.close();
  pose("btnLamp", 2);
  child("btnLamp").setPresses(false, false);
  pose("lamp", 2);
  pose("baby1", "normal");
  playEffects("switchOn");
  updateScoreBar();
  ask(hintH, lumi_, "h_door");
}

// Story callbacks

void Step1_Romparoo::lumi1CameIn() {
  posH1 = true;
  child("baby1").setPresses(true, false);
  rest(lumi_);
  pose("baby1", "normal");
  // Off the door, where it stood for the bell, and below the top band in its larger size.
  placeBubble(hintH, kCatPlaceBubble, true);
  // Reads what doorOpened left in nextAction: the first visit goes on to the shock at the state of
  // the pets, the second to the morning greeting.
  if (orderIs("h_cat1")) shock_.start();
  if (orderIs("doorC")) pose("baby1", "good_morning");
}

void Step1_Romparoo::lumi1Shocked() {
  lumi_.timer.reset();
  pose("baby1", "feed_them");
}

void Step1_Romparoo::lumiSaidFeed() {
  lumi_.timer.reset();
  pose("baby1", "normal");
  showRandomHint();
}

void Step1_Romparoo::pamperCatDone() {
  lumi_.timer.reset();
  pose("baby1", "normal_cat");
  ask(hintH, lumi_, nextAction);
}

void Step1_Romparoo::catMilkThrown() {
  lumi_.timer.reset();
  pose("baby1", "normal");
  pose("cat1", "angry");
  playEffects("catAngry");
  rest(cat_);
  showAt("milk1", 2);
  showRandomHint();
}

void Step1_Romparoo::pamperBunnyDone() {
  lumi_.timer.reset();
  pose("baby2", "normal_bunny");
  ask(hintH, lumi_, nextAction);
}

void Step1_Romparoo::carrot1Done() {
  lumi_.timer.reset();
  pose("baby2", "think");
  // A picture of her thought, not an order. It leaves nextAction alone, so h_bunny5 is still there
  // for lumi2ThinkDone.
  hintH.showHint("pet_party");
  rest(lumi_);
}

void Step1_Romparoo::lumi2ThinkDone() {
  lumi_.timer.reset();
  pose("baby2", "normal_bunny");
  pose("bowl", 1);
  hintH.close();
  ask(hintH, lumi_, nextAction);
}

void Step1_Romparoo::allAnimalsHappy() {
  pose("fish", 2);
  pose("bunny2", "normal");
  // The three pets each get a bubble of their own, on hint, hintC and hintP, and none of them is
  // an order. mobileDone sets all three clips back to frame 1.
  placeBubble(hint, kBunnyPhone, false);
  hint.showHint("phone");
  playEffects("bunnyLaugh");
  pose("cat1", "normal");
  Bubble cat{*this, "hintC"};
  placeBubble(cat, kCatPhone, true);
  cat.showHint("phone");
  pose("bird", "normal");
  Bubble parrot{*this, "hintP"};
  placeBubble(parrot, kBirdPhone, false);
  parrot.showHint("phone");
}

void Step1_Romparoo::mobileDone() {
  lumi_.timer.reset();
  rest(lumi_);
  pose("baby2", "look_pets");
  pose("bunny2", "normal");
  petsIdle();
  for (const char* bubble : {"hint", "hintP", "hintC"}) pose(bubble, 1);
  pose("bird", "normal");
  pose("cat1", "normal");
  pose("mobile", 1);
}

void Step1_Romparoo::lookPets() {
  lumi_.timer.reset();
  // There is no callback for the end of this pose; the baby2 entry in holdEnds finishes the
  // clapping and moves the story on.
  pose("baby2", "clap");
  playEffects("clap");
  rest(lumi_);
  isHappy = true;
}

void Step1_Romparoo::bunnyAteCarrot() {
  lumi_.timer.reset();
  pose("baby2", "normal_bunny");
  ask(hintH, lumi_, nextAction);
}

void Step1_Romparoo::lumi1SaidGN() {
  lumi_.timer.reset();
  pose("baby1", "normal");
  placeBubble(hintH, kCatPlaceBubble, true);
  ask(hintH, lumi_, nextAction);
}

void Step1_Romparoo::lumi1Gone() {
  lumi_.timer.reset();
  pose("baby1", "normal");
  hide("baby1");
  // Without a place flag Lumi has no live clip, so she does not fret through the night.
  posH1 = false;
  rest(lumi_);
  stopSound(SOUND_APPEAR);
  pose("door", 1);
  playEffects("doorClose");
  // Showing the digits is what sets the clock running, since beforeSounds checks for them.
  show({"digiBox", "digiTime", "digiDate"});
  dreams_.start();
}

void Step1_Romparoo::itsMorning() {
  hide("light");
  child("light").setPresses(false, false);
  // The same follow-up as on the first day. The order is open_door2 now, which leads doorOpened to
  // the cage instead of the feeding.
  bell_.start();
}

void Step1_Romparoo::lumi1SaidGM() {
  lumi_.timer.reset();
  pose("baby1", "wake_up_bird");
  rest(lumi_);
}

void Step1_Romparoo::lumiSaidWakeUp() {
  lumi_.timer.reset();
  pose("baby1", "normal");
  ask(hintH, lumi_, "doorC");
}

void Step1_Romparoo::birdWokeUp() {
  lumi_.timer.reset();
  pose("bird", "afraid");
  pose("baby1", "normal");
  ask(hintH, lumi_, nextAction);
}

void Step1_Romparoo::lumi3PickedBird() {
  lumi_.timer.reset();
  pose("baby3", "normal_bird");
  rest(lumi_);
  wonder_.start();
}

void Step1_Romparoo::watHappenedB() {
  lumi_.timer.reset();
  pose("baby3", "bird_talk");
  rest(lumi_);
}

void Step1_Romparoo::birdTalkDone() {
  lumi_.timer.reset();
  pose("baby3", "dnt_wry");
  rest(lumi_);
  pose("hintP", 1);
}

void Step1_Romparoo::dntWryBird() {
  lumi_.timer.reset();
  // This clip and pose are the winner and winPose given in the constructor, so a new name here has
  // to be changed there too.
  pose("baby3", "laugh_bird");
  playEffects("laugh");
  playEffects("birdLaugh");
  pose("bunny2", "laugh1");
  playEffects("bunnyLaugh");
  pose("cat2", "laugh1");
  playEffects("catLaugh");
  rest(lumi_);
  isHappy = true;
  // The bar is set straight to full instead of by one more step, so it ends full whatever the
  // steps before added up to.
  gameBar().gotoAndStop(kFullBar);
}

}  // namespace glowbox::romparoo
