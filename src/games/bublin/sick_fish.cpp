/*
 * Runs the fourth level's story as a chain of wishes: a given thing, a press on the tank or a
 * stroke sets a pose, and the clips later put up the next wish. A thing for the tank takes two
 * steps, since giveForTank() only puts it in Lumi's hands and clickActivity() sends it on. hint
 * carries her wishes and hint1 the boy's, and the drops, hands, moods and penalties read these two
 * bubbles.
 */
#include "sick_fish.h"

#include <utility>

namespace glowbox::bublin {
namespace {

constexpr int kStrokesToComfort = 5;

// Expnormal* covers the poses giveForTank() makes, so Expnormalball moves to the next frame with a
// sob, and an Expsobbing pose stays put at a further penalty.
const MoodTable kLumiUpsetHere =
    kLumiUpset + MoodTable{{"Expnormal*", kNextFrame, "sobbing"}, {"Expsobbing*", kStays}};

}  // namespace

Step4_Bublin::Step4_Bublin(Game& game)
    : TankSide(game, {.seconds = 180, .bar = {.window = 30, .interval = 3}, .firstWishTick = 5}) {
  drops = {
      {.copy = "Dball",
       .when = [this] { return hint.wish() == "h_ball"; },
       .cue = "giveHand",
       .target = "baby.babyhit",
       .then = [this] { giveBall(); }},
      {.copy = "Dwfood",
       .when = [this] { return hint1.shows("h_wfood"); },
       .cue = "giveboyHand",
       .target = "boy.babyhit",
       .then = [this] { giveWrongFood(); }},
      {.copy = "Dmedicine",
       .when = [this] { return hint.wish() == "h_medicine"; },
       .cue = "giveHand",
       .target = "baby.babyhit",
       .then = [this] { giveForTank("medicine"); }},
      {.copy = "Dcamera",
       .when = [this] { return hint.shows("h_camera"); },
       .cue = "giveHand",
       .target = "baby.babyhit",
       .then = [this] { giveCamera(); }},
  };
  nameTag.rows = {{"ball", 70}, {"wfood", 70}, {"medicine", 90}, {"camera", 70}};
  setRubs();
  setMoods();
}

void Step4_Bublin::setInitState() {
  hide({"baby.tball", "baby.twfood", "hint1"});
  hide({"tankHand", "giveHand", "giveboyHand"});
}

// The story. Between two of these, the clips carry it on.

void Step4_Bublin::giveBall() {
  giveForTank("ball");
  lumiMood.reset();
}

void Step4_Bublin::giveForTank(const std::string& thing) {
  hide({"hint", "giveHand"});
  heldForTank_ = thing;
  pose("baby", "Expnormal" + thing);
  calmBoy();
  updateScoreBar();
  show("tankHand");
}

// The press that gave her the thing comes here too, if it lay over the tank.
void Step4_Bublin::clickActivity(const std::string& name) {
  if (name != "tank" || !showing("tankHand")) return;
  // The count is raised before the pose below starts the throw, whose clip reads it at its end: 1
  // leads to clapping, 2 to the laugh.
  if (heldForTank_ == "ball") ++dropballCount;
  hide({"hint", "tankHand"});
  pose("baby", std::exchange(heldForTank_, {}));
  calmBoy();
  updateSecondBar();
}

void Step4_Bublin::giveWrongFood() {
  hide({"hint1", "giveboyHand"});
  // The done mark outlasts the hidden bubble. ballplayani_564 reads it to let the second ball game
  // run on instead of asking for the wrong food again.
  hint1.picture().gotoAndStop("done");
  pose("boy", "wfood");
  updateScoreBar();
}

// She is comforted by strokes of the bare pointer over her.
void Step4_Bublin::setRubs() {
  rubs.emplace_back(Rubbing::Rules{
      .when = [this] { return !carry.carrying() && posed("baby", "cry") && hint.wish() == "h_move"; },
      // The boy's hit area has the same name as hers.
      .spots = {{.clip = "baby.babyhit", .by = kStrokesToComfort}},
      .stroked = [this] { lumiMood.reset(); },
      .then = [this] { comforted(); }});
}

void Step4_Bublin::comforted() {
  playEffects("sobbing");
  pose("baby", "sobbing");
  pose("boy", "tense");
  hint.showHint("h_medicine");
  updateScoreBar();
}

void Step4_Bublin::giveCamera() {
  hide({"hint", "giveHand"});
  isPhotoClick = true;
  pose("baby", "photo");
  pose("boy", "normal");
  updateScoreBar();
}

// Waiting

void Step4_Bublin::setMoods() {
  lumiMood.first = {60, kLumiWatches};
  // Watching gives way to normal while the boy wants h_wfood, and crying holds while the wish is
  // h_move, since the strokes are accepted only in the cry pose.
  lumiMood.later = {
      70, MoodTable{{.from = "watch", .to = "normal", .when = [this] { return hint1.shows("h_wfood"); }},
                    {.from = "cry", .to = kStays, .when = [this] { return hint.wish() == "h_move"; }}} +
              kLumiFrets};
  boyMood.first = {60, boyWatches()};
  boyMood.later = {80, kBoyFrets};
  setPetMoods("");  // the cat's own clip meows
}

// Carrying

void Step4_Bublin::pointHands() {
  if (hint.rests() && carriesWish(hint)) show("giveHand");
  if (hint1.rests() && carriesWish(hint1)) show("giveboyHand");
}

void Step4_Bublin::penalise() {
  // giveForTank() hides the hint, so the tank hand is what shows that she still waits with a thing
  // in her hands.
  const bool lumiWaits = hint.showing() || showing("tankHand");
  if (lumiWaits) upset(child("baby"), kLumiUpsetHere);
  if (lumiWaits || hint1.showing()) stepMood(child("boy"), kBoyUpset);
}

void Step4_Bublin::onMotionFinish(Clip& home) {
  home.gotoAndStop(1);
  if (carriesWish(hint)) hide("giveHand");
  if (carriesWish(hint1)) hide("giveboyHand");
}

}  // namespace glowbox::bublin
