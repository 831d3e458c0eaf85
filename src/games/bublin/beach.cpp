/*
 * Plays the beach level as a chain of drops. A press reaches attachDragObject, which picks up a
 * copy if the moment allows; the drops table ties that copy to a target and to the give or put
 * step that follows. Those steps pose the children, move the score bars and may show the next
 * wish. A copy that comes back ends in onMotionFinish, which undoes the pick-up. Meanwhile the
 * mood tables change the pose of whichever child clip currentBaby and currentBoy point at.
 */
#include "beach.h"

namespace glowbox::bublin {
namespace {

constexpr float kLumiPoolBubbleX = 400;
constexpr Point kBoyPoolBubble{580, 85};
constexpr float kOutOfReachX = -300;

// Splashing is the pose that the put steps give a child in the pool, so this level adds rows for
// it to the shared tables.
const MoodTable kLumiUpsetHere =
    kLumiUpset + MoodTable{{"splashing", "tense", "tense"},
                           {.from = "Expnormal*", .to = kNextFrame, .effect = "sobbing", .costs = false}};
const MoodTable kBoyUpsetHere = kBoyUpset + MoodTable{{"splashing", "tense", "btense"}, {"tense", kStays}};

}  // namespace

Step1_Bublin::Step1_Bublin(Game& game)
    : Step_Bublin(game, {.seconds = 180, .bar = {.window = 30, .interval = 3}, .firstWishTick = 8}) {
  // Keeps a reference to the bubble and a bare pointer to the wish, and is called long after the
  // constructor: pass it a bubble that lives as long as the level, and a string literal.
  const auto shows = [](const Bubble& bubble, const char* wish) {
    return [&bubble, wish] { return bubble.shows(wish); };
  };
  // Dboy and Dlumi carry no condition, because attachDragObject lifts a child only while the wish
  // in its bubble is h_pool.
  drops = {
      {.copy = "Dbucket",
       .when = shows(hintH, "h_bucket"),
       .cue = "giveHand",
       .target = "baby1.babyhit",
       .then = [this] { giveBucket(); }},
      {.copy = "Dscoop",
       .when = [this] { return hintB.restsOn("h_scoop"); },
       .cue = "giveboyHand",
       .target = "boy1.boyhit",
       .then = [this] { giveScoop(); }},
      {.copy = "Dflag",
       .when = shows(hintB, "h_flag"),
       .cue = "giveboyHand",
       .target = "boy1.boyhit",
       .then = [this] { giveFlag(); }},
      {.copy = "Dboy", .cue = "pool1Hand", .target = "hitpool", .then = [this] { putBoyInPool(); }},
      {.copy = "Dlumi",
       .cue = "pool2Hand",
       .target = "hitpool",
       .part = "hit",
       .then = [this] { putLumiInPool(); }},
      {.copy = "Dbiscuit",
       .when = shows(hintH, "h_biscuit"),
       .target = "baby2.babyhit",
       .then = [this] { giveBiscuit(); }},
      {.copy = "Dlolly",
       .when = shows(hintB, "h_lolly"),
       .target = "boy2.boyhit",
       .then = [this] { giveLolly(); }},
      {.copy = "Dbowl",
       .when = shows(hintH, "h_bowl"),
       .target = "baby2.babyhit",
       .then = [this] { giveBowl(); }},
      {.copy = "Dfish1",
       .when = shows(hintB, "h_fish"),
       .target = "baby2.babyhit",
       .then = [this] { giveFish(); }},
  };
  setMoods();
}

void Step1_Bublin::setInitState() {
  stopSound(SOUND_CAT);
  hide({"castle", "baby2", "boy2"});
  hide({"giveHand", "giveboyHand", "flagHand", "pool1Hand", "pool2Hand", "fishHand", "dropfishHand"});
  // The beach clips come first. putLumiInPool and putBoyInPool point these at baby2 and boy2, so
  // that moods and penalties reach the clip in play.
  currentBaby = child("baby1");
  currentBoy = child("boy1");
  playEffects("cuckoo");
}

// The story. Between two of these, the clips carry it on.

void Step1_Bublin::giveBucket() {
  hide({"hintH", "giveHand"});
  pose("baby1", "Expnormalbucket");
  lumiMood.reset();
  pose("boy1", "normal");
  updateScoreBar();
  hintB.showHint("h_scoop");
}

void Step1_Bublin::giveScoop() {
  hide({"hintB", "giveboyHand", "boy1"});  // Lumi's clip draws him digging
  pose("baby1", "pouring");
  playEffects("dig");
  updateSecondBar();
}

void Step1_Bublin::giveFlag() {
  hide({"hintB", "giveboyHand", "flagHand"});
  pose("baby1", "normal");
  lumiMood.reset();
  pose("boy1", "flag");
  updateScoreBar();
  playEffects("cuckoo");
}

void Step1_Bublin::putBoyInPool() {
  hide("pool1Hand");
  showAt("boy2", "splashing");
  currentBoy = child("boy2");
  lumiMood.reset();
  playEffects("splash");
  updateScoreBar();
}

void Step1_Bublin::putLumiInPool() {
  hide("pool2Hand");
  // This target serves Dboy as well as Dlumi, and neither can land once it is gone, so Lumi has to
  // be the later of the two.
  child("hitpool").setPressable(false);
  child("hitpool").setX(kOutOfReachX);
  showAt("baby2", "splashing");
  currentBaby = child("baby2");
  lumiMood.reset();
  updateScoreBar();
}

void Step1_Bublin::giveBiscuit() {
  hintH.hide();
  pose("baby2", "eating");
  updateScoreBar();
  playEffects("cuckoo");
}

void Step1_Bublin::giveLolly() {
  hintB.hide();
  pose("boy2", "lolly");
  updateScoreBar();
}

void Step1_Bublin::giveBowl() {
  hintH.hide();
  pose("baby2", "Expnormalbowl");
  lumiMood.reset();
  updateScoreBar();
  // The boy's bubble asks for the fish, yet its row in the drops table aims at baby2, so Lumi
  // receives it.
  hintB.showHint("h_fish");
  pose("water.fish", 1);
  stopSound(SOUND_JUMP);
  show("fishHand");
  playEffects("cuckoo");
}

void Step1_Bublin::giveFish() {
  hide({"hintB", "dropfishHand"});
  pose("baby2", "fish");
  updateScoreBar();
}

// Waiting

void Step1_Bublin::setMoods() {
  // Asked each time a row is tried, not here. Its two uses are opposites: these rows take Lumi
  // from splashing to watch only while hintH shows, and from watch to normal only when it does
  // not.
  const auto asks = [this] { return hintH.showing(); };
  lumiMood.first = {60, kLumiWatches + MoodTable{{"Expnormal*", kNextFrame, "sobbing", asks},
                                                 {"splashing", "watch", "watch", asks}}};
  lumiMood.later = {70, MoodTable{{.from = "watch", .to = "normal", .when = std::not_fn(asks)}} + kLumiFrets};
  boyMood.first = {60, kBoyWatches + MoodTable{{"splashing", "watch"}}};
  boyMood.later = {80, kBoyFrets};
}

void Step1_Bublin::BabyReaction() { tickMood(lumiMood, {&*currentBaby}); }

void Step1_Bublin::BoyReaction() {
  // The boy's pose may change only while his bubble rests; at other times the wait is merely
  // counted.
  if (hintB.rests())
    tickMood(boyMood, {&*currentBoy});
  else
    boyMood.countOnly();
}

void Step1_Bublin::beforeClock() {
  // Once baby2 shows, both bubbles belong over the pool. The positions are constants, so setting
  // them again on a later call changes nothing.
  if (!showing("baby2")) return;
  hintH.clip().setX(kLumiPoolBubbleX);
  hintB.clip().setPosition(kBoyPoolBubble);
}

void Step1_Bublin::pointHands() {
  if (carry.carrying("Dbucket") && hintH.restsOn("h_bucket")) show("giveHand");
  if (carry.carrying("Dscoop") && hintB.restsOn("h_scoop")) show("giveboyHand");
  if (!hintB.restsOn("h_flag")) return;
  if (carry.carrying("Dflag")) show("giveboyHand");
  // The hand points at the flag only while that clip stands on frame 1. Once the wish has moved
  // on, the return above leaves flagHand alone, so giveFlag hides it.
  child("flagHand").setVisible(posed("flag", 1));
}

// Carrying

void Step1_Bublin::attachDragObject(const std::string& name) {
  if (Swimmer* swimmer = swimmerOnBeach(name)) {
    // A child with another wish stays put, and the press does not go on to the base class.
    if (swimmer->bubble.wish() == "h_pool") lift(*swimmer);
  } else if (name == "fish") {
    if (hintB.wish() != "h_fish") return;
    pickUp("Dfish1");
    hide("fishHand");
    show("dropfishHand");
    pose("water", 1);
    stopSound(SOUND_JUMP);
  } else if (name == "lolly") {
    Clip& jar = child("lolly");
    // A jar on its last frame gives nothing. From frame 1 comes Dlolly, which has a row in the
    // drops table, and the jar is to stand on 2; from later frames comes Dlollyp, which has no row
    // there.
    if (!jar.atLastFrame())
      pickUp(jar.currentFrame() == 1 ? "Dlolly" : "Dlollyp", &jar, jar.currentFrame() + 1);
  } else if (name == "biscuit") {
    Clip& plate = child("biscuit");
    pickUp("Dbiscuit", &plate, plate.currentFrame() + 1);
  } else {
    Step_Bublin::attachDragObject(name);
  }
}

Step1_Bublin::Swimmer* Step1_Bublin::swimmerOnBeach(const std::string& name) {
  return name == lumi_.onBeach ? &lumi_ : name == boy_.onBeach ? &boy_ : nullptr;
}

void Step1_Bublin::lift(Swimmer& swimmer) {
  // Read before pickUp touches the clip, so that setBack can restore the pose the child was in.
  swimmer.poseWhenTaken = child(swimmer.onBeach).currentLabel();
  pickUp(swimmer.copy, &child(swimmer.onBeach));
  swimmer.bubble.hide();
  hide(swimmer.pointingAtChild);
  show(swimmer.pointingAtPool);
}

void Step1_Bublin::setBack(const Swimmer& swimmer) {
  pose(swimmer.onBeach, swimmer.poseWhenTaken);
  // Not every pose has a sound, and at() would throw for one that is missing.
  if (swimmer.moodSounds.contains(swimmer.poseWhenTaken))
    playEffects(swimmer.moodSounds.at(swimmer.poseWhenTaken));
  hide(swimmer.pointingAtPool);
  show(swimmer.pointingAtChild);
  swimmer.bubble.clip().show();
}

void Step1_Bublin::penalise() {
  // Lumi comes first: with both bubbles showing only she is upset, and with neither nobody is.
  if (hintH.showing())
    upset(*currentBaby, kLumiUpsetHere);
  else if (hintB.showing())
    upset(*currentBoy, kBoyUpsetHere);
}

void Step1_Bublin::onMotionFinish(Clip& home) {
  const std::string name = home.name();
  // Returns early, as the line below would put the child on frame 1 and lose the pose that lift
  // saved.
  if (const Swimmer* swimmer = swimmerOnBeach(name)) return setBack(*swimmer);

  // Plate and jar count what was taken, so they go back by one: picked up from frame 1, the jar
  // stands on 2 and returns to 1, and the next press gives Dlolly again. Other things have one
  // resting frame.
  home.gotoAndStop(name == "biscuit" || name == "lolly" ? home.currentFrame() - 1 : 1);
  if (name == "bucket" && hintH.wish() == "h_bucket") hide("giveHand");
  // The wish is the thing's name with a prefix, so scoop is compared with h_scoop. The hand stays
  // if the boy wants something else.
  if ((name == "scoop" || name == "flag") && hintB.wish() == "h_" + name) hide("giveboyHand");
  if (name == "flag" && hintB.restsOn("h_flag")) show("flagHand");
}

void Step1_Bublin::restoreWhenWon(Clip&) {
  pose("bucket", 1);
  pose("scoop", 1);
  // Frame 2 is where one pick-up from a full jar or plate leaves it, so the sweet and the biscuit
  // already given stay gone.
  pose("lolly", 2);
  pose("biscuit", 2);
}

}  // namespace glowbox::bublin
