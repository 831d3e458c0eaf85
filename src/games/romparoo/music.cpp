/*
 * Runs the party's music level as a chain of orders, each opened by a bubble or by the pointing
 * hand and closed by a right drop or press. The constructor fills the tables for drops, waiters
 * and presses; a press takes a copy along, actProp prepares the place where it may be dropped, and
 * the drop's handler pays the score bar and opens the next order. The drumming leads to the pets'
 * three wishes in random order, then come Jake's, Liam's and Lumi's. Where an animation must
 * finish first, a clip's callback carries the story on, up to thanxFrnd, which ends the level
 * happily.
 */
#include "music.h"

#include "core/game.h"

namespace glowbox::romparoo {
namespace {

const EffectTable kOwnEffects{
    .plays = {{"no", SOUND_NO},
              {"appear", SOUND_APPEAR},
              {"drum", SOUND_DRUM},
              {"piano", SOUND_PIANO},
              {"laughLiam", SOUND_LAUGHB2},
              {"watchLiam", SOUND_WATCHB2},
              {"tenseLiam", SOUND_TENSEDB2},
              {"sobLiam", SOUND_SOBB2},
              {"laughJake", SOUND_LAUGHB1},
              {"watchJake", SOUND_WATCHB1},
              {"tenseJake", SOUND_TENSEDB1},
              {"sobJake", SOUND_SOBB1},
              {"thanx", SOUND_THANX},
              {"charlieSing", SOUND_SINGCH}},
};
// The level's own names are added to those shared by the party levels. Effects used below but not
// listed above, such as birdSing or catLaugh, come from the shared table.
const EffectTable kEffects = joined({&everyPartyLevel(), &kOwnEffects});

// Bubbles over whoever asks, the tail towards them. Roxy's stands right over her head, at the stage's edge
// and clear of Jake's; the cat's stands low at her face's level, far below Lumi's head.
constexpr Point kFluteBubble{252, 378}, kPianoBubble{328.2F, 240.7F}, kRoxyBubble{718, 244},
    kHoopBubble{368.1F, 134.75F}, kLumiBesideBubble{206, 134};
constexpr float kRoxyTail = 34, kFluteTail = -54;
// These are counted in calls of counters(), from the moment waitTicks is set to 0: the dance
// starts at the 10th call and the talk 30 calls later.
constexpr int kBirdWaits = 10, kDanceFrom = 10, kTalkFrom = 40;

}  // namespace

Step4_Romparoo::Step4_Romparoo(Game& game)
    : Step_Romparoo(game, {.number = 4,
                           .effects = &kEffects,
                           .seconds = 180,
                           .bar{.window = 18, .interval = 2},
                           .holdTicks = 20,
                           .bonusPerSecond = 5,
                           .winner = "baby8",
                           .winPose = "end_laugh"}) {
  // Holds the wishes still to be asked. showRandomHint and counters take entries out, and an empty
  // list means that it is Jake's turn.
  randomArray = {"c_flute", "b_mike", "r_piano"};
  waitersAndTables();
  pressesOf();
  carriedCharacters = {"Dbaby1", "Dbird1", "Dcat1", "Dbunny1", "Droxy1"};

  // Builds a condition for an order in Lumi's bubble. The rows that also need one of her flags
  // call the result at once, inside their own lambda.
  const auto lumiActs = [this](const char* order) { return when(hintH, order); };
  // Dhoop has two rows, told apart by the open order: l_hoop1 gives it to Liam, h_hoop1 to Lumi.
  // The bird, the bunny and Roxy also need the hand at their drop place, and actProp points it
  // there only if they were picked up for the right order.
  drops = {
      {.copy = "Dbird1",
       .when = [this] { return orderIs("b_mike") && pointsAt("drop_bird12"); },
       .target = "hitMike",
       .then = [this] { birdAtMike(); }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("r_piano") && pointsAt("drop_bunny5"); },
       .target = "hitPiano",
       .then = [this] { bunnyAtPiano(); }},
      // The flute counts as soon as it is wanted, bubble or not.
      {.copy = "Dflute",
       .when = [this] { return orderIs("c_flute"); },
       .target = "cat4",
       .then = [this] { catPlaysFlute(); }},
      {.copy = "Droxy1",
       .when = [this] { return orderIs("rx_roxy3") && pointsAt("drop_roxy4"); },
       .target = "hitRoxy",
       .then = [this] { roxyBrought(); }},
      {.copy = "Dhoop", .when = when(hintF, "l_hoop1"), .target = "liam6", .then = [this] { hoopToLiam(); }},
      {.copy = "Dcat1",
       .when = [this, lumiActs] { return posH8 && lumiActs("h_cat123")(); },
       .target = "hitCat5",
       .then = [this] { catBesideLumi(); }},
      {.copy = "Dbaby1",
       .when = [this] { return orderIs("h_baby6"); },
       .target = "hitBaby8",
       .then = [this] { lumiMoved(); }},
      {.copy = "Dstick",
       .when = [this, lumiActs] { return posH7 && lumiActs("h_stick")(); },
       .target = "baby7",
       .then = [this] { lumiDrums(); }},
      {.copy = "Dhoop",
       .when = [this, lumiActs] { return posH8 && lumiActs("h_hoop1")(); },
       .target = "baby8",
       .then = [this] { lumiHoops(); }},
  };
}

void Step4_Romparoo::waitersAndTables() {
  // Both read Lumi's timer when a mood is about to change, not when the table is built. With them
  // she goes on to sob only while she waits, and returns from watch to normal only while she
  // doesn't.
  const auto waits = [this] { return lumi_.timer.waits(); };
  const auto idle = [this] { return !lumi_.timer.waits(); };
  // Lumi is one waiter with two places, baby7 and baby8. While she is carried both flags are down,
  // so live gives null and there is no clip to change moods on.
  lumi_ = {
      .name = "Lumi",
      .live = [this]() -> Clip* { return posH7   ? &child("baby7")
                                         : posH8 ? &child("baby8")
                                                 : nullptr; },
      .carriedAs = {"Dbaby1"},
      .frets = {{.from = "normal", .to = "watch", .effect = "watch"},
                {.from = "watch", .to = "normal", .when = idle},
                {.from = "watch", .to = "tense", .effect = "tense"},
                {.from = "tense", .to = "sob", .effect = "sob", .when = waits},
                {.from = "sob", .to = "tense", .effect = "tense,stopSob", .when = waits},
                {.from = "cry", .to = "sob", .effect = "stopCry,sob", .when = waits}},
      .upset = {{.from = "normal", .to = "watch", .effect = "watch"},
                {.from = "watch", .to = "tense", .effect = "tense"},
                {.from = "tense", .to = "sob", .effect = "sob"},
                // Whatever she shows, the bar pays.
                {.from = "*", .to = kStays}},
      .loops = {SOUND_CRY, SOUND_SOB, SOUND_TENSED, SOUND_WATCH},
      .loopPoses = {{"cry", SOUND_CRY}, {"sob", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}},
      .moodTicks = 60,
      .alwaysFrets = true,
  };
  // The cat has a live clip only at its first place. Once it has been carried off, posC4 is down
  // and cat5 beside Lumi is not part of this waiter.
  cat_ = {.name = "cat",
          .live = [this]() -> Clip* { return posC4 ? &child("cat4") : nullptr; },
          .carriedAs = {"Dcat1"},
          .frets = {{.from = "normal", .to = "watch", .effect = "catWatch"}},
          .upset = {{.from = "normal", .to = "watch", .effect = "catWatch"}, {.from = "*", .to = kStays}},
          .loops = {SOUND_WATCHC, SOUND_ANGRYC, SOUND_NOC, SOUND_LAUGHC},
          .loopPoses = {{"watch", SOUND_WATCHC}, {"angry", SOUND_ANGRYC}, {"laugh", SOUND_LAUGHC}},
          .moodTicks = 60};
  bunny_ = {.name = "bunny",
            .live = [this]() -> Clip* { return posR4 ? &child("bunny4") : nullptr; },
            .carriedAs = {"Dbunny1"},
            .frets = {{.from = "normal", .to = "sad", .effect = "bunnySob"}},
            .upset = {{.from = "normal", .to = "sad", .effect = "bunnySob"}, {.from = "*", .to = kStays}},
            .loops = {SOUND_SOBR, SOUND_LAUGHR, SOUND_NOR},
            .loopPoses = {{"sad", SOUND_SOBR}, {"laugh", SOUND_LAUGHR}},
            .moodTicks = 60};
  // The bird stays a waiter at the microphone too, but its mood rows are limited to bird2, so
  // bird3 doesn't turn angry while it sings.
  bird_ = {.name = "bird",
           .live = [this]() -> Clip* { return posB2   ? &child("bird2")
                                              : posB3 ? &child("bird3")
                                                      : nullptr; },
           .carriedAs = {"Dbird1"},
           .frets = {{.from = "normal", .to = "angry", .effect = "birdAngry", .only = "bird2"}},
           .upset = {{.from = "normal", .to = "angry", .effect = "birdAngry", .only = "bird2"},
                     {.from = "*", .to = kStays}},
           .loops = {SOUND_LAUGHB, SOUND_ANGRYB, SOUND_SINGB},
           .loopPoses = {{"angry", SOUND_ANGRYB}, {"laugh", SOUND_LAUGHB}, {"sing", SOUND_SINGB}},
           .moodTicks = 60};
  jake_ = {.name = "Jake",
           .live = [this]() -> Clip* { return &child("jake5"); },
           .frets = {{.from = "normal", .to = "watch", .effect = "watchJake"},
                     {.from = "watch", .to = "tense", .effect = "tenseJake"},
                     {.from = "tense", .to = "sob", .effect = "sobJake"},
                     {.from = "sob", .to = "tense", .effect = "tenseJake"}},
           .upset = {{.from = "normal", .to = "watch", .effect = "watchJake"},
                     {.from = "watch", .to = "tense", .effect = "tenseJake"},
                     {.from = "tense", .to = "sob", .effect = "sobJake"},
                     {.from = "*", .to = kStays}},
           .moodTicks = 50};
  // Liam has two ladders of moods. Without the hoop he goes from normal through watch and tense to
  // sob; with it he goes from normal_hoop straight to tense_hoop and then sob_hoop. Each ladder
  // swings back from sob to tense, so a long wait alternates between the two.
  liam_ = {.name = "Liam",
           .live = [this]() -> Clip* { return &child("liam6"); },
           .frets = {{.from = "normal", .to = "watch", .effect = "watchLiam"},
                     {.from = "watch", .to = "tense", .effect = "tenseLiam"},
                     {.from = "tense", .to = "sob", .effect = "sobLiam"},
                     {.from = "sob", .to = "tense", .effect = "tenseLiam"},
                     {.from = "normal_hoop", .to = "tense_hoop", .effect = "tenseLiam"},
                     {.from = "tense_hoop", .to = "sob_hoop", .effect = "sobLiam"},
                     {.from = "sob_hoop", .to = "tense_hoop", .effect = "tenseLiam"}},
           .upset = {{.from = "normal", .to = "watch", .effect = "watchLiam"},
                     {.from = "watch", .to = "tense", .effect = "tenseLiam"},
                     {.from = "tense", .to = "sob", .effect = "sobLiam"},
                     {.from = "normal_hoop", .to = "tense_hoop", .effect = "tenseLiam"},
                     {.from = "tense_hoop", .to = "sob_hoop", .effect = "sobLiam"},
                     {.from = "*", .to = kStays}},
           .loops = {SOUND_SOBB2, SOUND_WATCHB2, SOUND_TENSEDB2},
           .loopPoses = {{"sob", SOUND_SOBB2}, {"watch", SOUND_WATCHB2}, {"tense", SOUND_TENSEDB2}},
           .moodTicks = 50};
  // These point at members of this object, so they hold only as long as it stays where it is.
  waiters = {&lumi_, &bird_, &cat_, &bunny_, &jake_, &liam_};
}

void Step4_Romparoo::setScreen() {
  if (Clip* music = find("soundBn")) music->hide();
  for (const char* who : {"baby7", "liam6", "jake5", "bird2", "cat4", "bunny4"}) {
    child(who).setPressable(true);
    pose(who, "normal");
  }
  if (Clip* swing = find("swing1")) swing->gotoAndStop(1);
  pose("sw4", 2);
  for (const char* later : {"baby8", "cat5", "bunny5", "bird3", "roxy4", "charlie"}) {
    hide(later);
    child(later).setPresses(false, false);
  }
  // This comes after the loop above, which has just put both boys into their normal pose.
  pose("jake5", "gossip");
  pose("liam6", "gossip");
}

// The pets' three wishes in any order, then Jake's.
void Step4_Romparoo::showRandomHint() {
  // The pet whose wish was just granted must not go on fretting, so all three timers and moods are
  // set back before the next order opens.
  for (Waiter* pet : {&cat_, &bunny_, &bird_}) pet->timer.reset(), rest(*pet);
  if (randomArray.empty()) {
    pose("jake5", "normal");
    pose("roxy3", "normal");
    child("roxy3").setPressable(true);
    hintF.moveTo(kRoxyBubble);
    hintF.clip().child("tail").setRotation(kRoxyTail);
    return ask(hintF, jake_, "rx_roxy3");
  }
  // The index is kept in a member because the bird's entry is taken out of the list only later, in
  // counters. Until then neither r1 nor the list may change.
  r1 = size_t(game().device().random.below(int(randomArray.size())));
  const std::string order = randomArray[r1];
  if (order == "b_mike") {
    // The bird has no bubble: the hand shows it a little later.
    nextAction = order;
    isCan10 = true;
    waitTicks = 0;
    return;
  }
  // A wish with a bubble leaves the list as soon as it is asked, so it can't be drawn twice.
  randomArray.erase(randomArray.begin() + std::ptrdiff_t(r1));
  if (order == "r_piano") {
    pose("bunny4", "normal");
    hint.moveTo(kPianoBubble, true);
    hint.clip().child("tail").setRotation(0);
    ask(hint, bunny_, order);
  } else {
    pose("cat4", "normal");
    hint.moveTo(kFluteBubble, false);
    hint.clip().child("tail").setRotation(kFluteTail);
    ask(hint, cat_, order);
  }
}

void Step4_Romparoo::counters() {
  // waitTicks grows here only while isCan10 is up. On the 10th call the bird's order really opens:
  // the timer is started by hand, as there is no ask, the finger points at the bird, and the entry
  // at r1 leaves the list.
  if (isCan10 && ++waitTicks == kBirdWaits) {
    isCan10 = false;
    pose("bird2", "normal");
    bird_.timer.start();
    pointAt("pick_bird2");
    randomArray.erase(randomArray.begin() + std::ptrdiff_t(r1));
  }
  // The closing dance uses the same waitTicks. The two waits don't overlap, since this flag goes
  // up only after Lumi's hoop, long after the pets' wishes.
  if (!isCan11) return;
  ++waitTicks;
  if (waitTicks == kDanceFrom) {
    for (const char* who : {"baby8", "liam6", "jake5", "cat5"}) pose(who, "dance");
    pose("tommy2", "laugh");
  }
  if (waitTicks == kTalkFrom) {
    // Lowering the flag at the 40th call ends the count, so the poses below are set once.
    isCan11 = false;
    pose("baby8", "look_liam");
    pose("liam6", "talk");
    pose("jake5", "talk");
    pose("tommy2", "normal");
    pose("cat5", "normal");
  }
}

// The press

void Step4_Romparoo::pressed(const std::string& name) {
  const Press* press = answerPress(pressTable, name);
  // A row without a copy, such as Tommy's, has nothing to carry, so the thing pressed stays as its
  // own handler left it.
  if (!press || press->copy.empty()) return;
  hide(name);
  takeAlong(press->copy, &child(name));
}

// The picks, by who is where and the order that is open; and Tommy's jump.
void Step4_Romparoo::pressesOf() {
  // The flag is held by reference so that it is read at each press; a copy would keep the value it
  // had in the constructor. That works because the flags are members and live as long as the
  // table.
  const auto at = [](const bool& flag, Condition asked) -> Condition {
    return [&flag, asked = std::move(asked)] { return flag && asked(); };
  };
  // The stick, the flute and the hoop have no condition and can be picked up at any time; whether
  // they are wanted is decided at the drop. The characters can be lifted only from their place and
  // for their order.
  pressTable = {
      {.on = "stick", .copy = "Dstick"},
      {.on = "flute", .copy = "Dflute"},
      {.on = "hoop", .copy = "Dhoop"},
      {.on = "baby7", .when = at(posH7, when(hintH, "h_baby6")), .copy = "Dbaby1"},
      {.on = "bunny4", .when = at(posR4, when(hint, "r_piano")), .copy = "Dbunny1"},
      {.on = "cat4", .when = at(posC4, when(hintH, "h_cat123")), .copy = "Dcat1"},
      {.on = "bird2",
       .when = at(posB2, [this] { return orderIs("b_mike") && pointsAt("pick_bird2"); }),
       .copy = "Dbird1"},
      {.on = "roxy3", .when = at(posRX3, when(hintF, "rx_roxy3")), .copy = "Droxy1"},
      {.on = "tommy2", .when = when(hintF, "l_tommy1"), .then = [this] { tommyJumpsThrough(); }},
  };
}

// Liam's last order is met by a press, not a drop, so the score is paid here. Tommy stays hidden
// until the jump is over and hoopLDoneLast shows him again.
void Step4_Romparoo::tommyJumpsThrough() {
  updateScoreBar();
  closeBubbles();
  pose("liam6", "tommy_jump1");
  hide("tommy2");
  rest(liam_);
}

// For each character the place flag goes down first, whatever the order, so that its waiter has no
// live clip while it is carried. Only if the order fits does the finger move to the drop place and
// the area there become pressable; the drop's handler switches that area off again.
void Step4_Romparoo::actProp(const std::string& copy) {
  // The finger holds the stick over her hands, so that the stick is seen given and not dropped.
  if (copy == "Dstick" && posH7 && orderIs("h_stick")) pointAt("drop_stick");
  if (copy == "Dbaby1") {
    silenceLumi();
    posH7 = posH8 = false;
    if (!orderIs("h_baby6")) return;
    // The press has hidden baby7. It is shown again in a pose without her, so that her place
    // doesn't vanish while she is carried.
    show("baby7");
    pose("baby7", "no_baby");
    pose("Dbaby1", 1);
    hintH.close();
    pointAt("drop_baby8");
    child("hitBaby8").setPressable(true);
  } else if (copy == "Dbunny1") {
    posR4 = false;
    stopSounds({SOUND_SOBR, SOUND_LAUGHR, SOUND_NOR});
    if (!orderIs("r_piano")) return;
    pose("Dbunny1", 2);
    hint.close();
    pointAt("drop_bunny5");
    child("hitPiano").setPressable(true);
  } else if (copy == "Dbird1") {
    // The order alone isn't enough here: b_mike is already the next action during the bird's
    // ten-tick wait, and the finger reaches the bird only at its end.
    const bool wanted = orderIs("b_mike") && pointsAt("pick_bird2");
    posB2 = posB3 = false;
    stopSounds({SOUND_LAUGHB, SOUND_ANGRYB, SOUND_SINGB});
    if (!wanted) return;
    pose("Dbird1", 2);
    hint.close();
    pointAt("drop_bird12");
    child("hitMike").setPressable(true);
  } else if (copy == "Droxy1") {
    posRX3 = false;
    if (!orderIs("rx_roxy3")) return;
    pose("Droxy1", 2);
    hint.close();  // the friends' bubble stays open while Roxy is carried
    pointAt("drop_roxy4");
    child("hitRoxy").setPressable(true);
  } else if (copy == "Dcat1") {
    posC4 = false;
    stopSounds({SOUND_WATCHC, SOUND_ANGRYC, SOUND_NOC, SOUND_LAUGHC});
    if (!orderIs("h_cat123")) return;
    pointAt("h_cat123");
    child("hitCat5").setPressable(true);
    // The cat had been playing the flute, whose prop was hidden when it was picked up; it comes
    // back once the cat is lifted.
    show("flute");
  }
}

// Right drops

void Step4_Romparoo::birdAtMike() {
  child("hitMike").setPressable(false);
  updateScoreBar();
  pose("hand", 1);
  hint.close();
  show("bird3");
  child("bird3").setPressable(true);
  // With this flag up the bird's waiter finds its clip again, now bird3 in place of bird2.
  posB3 = true;
  pose("bird3", "sing");
  playEffects("birdSing");
  pose("sw4", 1);
  show("charlie");
  pose("charlie", "fly");
  // If the bird's wish was the last on the list, this opens Jake's order instead of another pet's.
  showRandomHint();
}

void Step4_Romparoo::bunnyAtPiano() {
  child("hitPiano").setPressable(false);
  updateScoreBar();
  pose("hand", 1);
  hint.close();
  show("bunny5");
  child("bunny5").gotoAndPlay(1);
  playEffects("piano");
  showRandomHint();
}

// The cat is the one pet that stays where it is. posC4 is left up, because the cat must be picked
// up from this place later for h_cat123.
void Step4_Romparoo::catPlaysFlute() {
  updateScoreBar();
  pose("hand", 1);
  hint.close();
  pose("cat4", "flute");
  showRandomHint();
}

void Step4_Romparoo::roxyBrought() {
  child("hitRoxy").setPressable(false);
  updateScoreBar();
  pose("hand", 1);
  hintF.close();
  rest(jake_);
  pose("jake5", "salsa");
  // Jake and Liam share this bubble, so it is moved and its tail turned back from Roxy's angle
  // before Liam asks.
  hintF.moveTo(kHoopBubble);
  hintF.clip().child("tail").setRotation(0);
  pose("liam6", "normal");
  ask(hintF, liam_, "l_hoop1");
}

void Step4_Romparoo::hoopToLiam() {
  updateScoreBar();
  pose("hand", 1);
  hintF.close();
  // The hoop pose puts Liam on his second ladder of moods while he waits for Tommy.
  pose("liam6", "normal_hoop");
  ask(hintF, liam_, "l_tommy1");
}

void Step4_Romparoo::catBesideLumi() {
  child("hitCat5").setPressable(false);
  updateScoreBar();
  pose("hand", 1);
  hintH.close();
  show("cat5");
  pose("cat5", "normal");
  pose("baby8", "normal");
  ask(hintH, lumi_, "h_hoop1");
}

void Step4_Romparoo::lumiMoved() {
  child("hitBaby8").setPressable(false);
  updateScoreBar();
  pose("hand", 1);
  hintH.moveTo(kLumiBesideBubble, true);
  show("baby8");
  child("baby8").setPresses(true, false);
  // posH7 has been down since she was lifted, so from here her waiter uses baby8, and the drops
  // for the cat and the hoop, which ask for this flag, can count.
  posH8 = true;
  child("cat4").setPressable(true);
  pose("liam6", "normal1");
  pose("baby8", "normal");
  ask(hintH, lumi_, "h_cat123");
}

void Step4_Romparoo::lumiDrums() {
  pose("hand", 1);
  hintH.close();
  lumi_.timer.reset();
  rest(lumi_);
  pose("liam6", "normal");
  pose("jake5", "normal");
  pose("baby7", "play_drum");
  // Her mood sounds are silenced before the drum starts. The drum then plays on through the
  // friends' orders until hoopLDoneLast stops it.
  silenceLumi();
  playEffects("drum");
  updateScoreBar();
  showRandomHint();
}

void Step4_Romparoo::lumiHoops() {
  pose("hand", 1);
  hintH.close();
  lumi_.timer.reset();
  rest(lumi_);
  pose("baby8", "hula_hoop");
  silenceLumi();
  updateScoreBar();
  pose("tommy2", "bark");
  pose("jake5", "laugh");
  playEffects("laughJake");
  pose("liam6", "laugh1");
  playEffects("laughLiam");
  show("roxy4");
  pose("roxy4", "meow");
  // No order follows this one: the clips' callbacks and the count in counters play the ending.
  busy = true;
}

// The story's callbacks

void Step4_Romparoo::hoopLDoneLast() {
  pose("liam6", "normal");
  pose("tommy2", "normal");
  // Lumi needs the hoop herself later, for h_hoop1, so it returns to the stage and can be pressed
  // again.
  show("hoop");
  child("hoop").setPressable(true);
  show({"tommy2", "stick"});
  pose("baby7", "normal");
  stopSound(SOUND_DRUM);
  ask(hintH, lumi_, "h_baby6");
}

void Step4_Romparoo::hoopH8Done() {
  pose("liam6", "laugh1");
  pose("jake5", "laugh");
  show("hoop");
  pose("baby8", "normal");
  isCan11 = true;
  // The bird's wait left this at 10. Without the reset the next call would make it 11, and the
  // dance, which starts at exactly 10, would be skipped.
  waitTicks = 0;
}

void Step4_Romparoo::bestParty() {
  pose("liam6", "normal1");
  pose("jake5", "normal");
  show("hoop");
  pose("baby8", "thanx");
}

void Step4_Romparoo::thanxFrnd() {
  pose("liam6", "laugh1");
  playEffects("laughLiam");
  pose("jake5", "laugh");
  playEffects("laughJake");
  pose("baby8", "end_laugh");
  playEffects("laugh");
  pose("tommy2", "laugh");
  pose("cat5", "laugh");
  playEffects("catLaugh");
  isHappy = true;
  // The happy end shows a full bar, whatever the score had left in it.
  gameBar().gotoAndStop(kFullBar);
}

void Step4_Romparoo::scriptClips(LevelScripts clips) {
  Step_Romparoo::scriptClips(clips);
  clips["hintbubble1_frnd_l3_1183"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintF(); });
  clips["Mc_LiamTommyjump_lastframe_1044"]
      .silencesAt(3, {SOUND_JUMP})
      .playsAt(4, "jump")
      .silencesAt(16, {SOUND_JUMP})
      .playsAt(17, "jump")
      .afterPasses(27, loopCnt1, 1, [this](Clip&) {
        stopSound(SOUND_JUMP);
        hoopLDoneLast();
      });
  // Two passes of frame 19 make up Lumi's turn with the hoop; hoopH8Done then starts the count
  // towards the dance.
  clips["Babyshulahup_1221"].afterPasses(19, loopCnt1, 2, [this](Clip&) { hoopH8Done(); });
  clips["Mc_LiamRnormal_talk_L4_1054"].endsAt(26, [this](Clip&) { bestParty(); });
  clips["Babystnd_say_thanx_L4_1228"]
      .playsAt(8, "thanx")
      .silencesAt(12, {SOUND_THANX})
      .endsAt(15, [this](Clip&) { thanxFrnd(); });
  // Charlie's song starts only when the flight that birdAtMike set off has ended.
  clips["Flying_1207"].endsAt(15, [this](Clip&) {
    playEffects("charlieSing");
    pose("charlie", "sing");
  });
}

}  // namespace glowbox::romparoo
