/*
 * Runs the third level's story, in which Lumi's tank is furnished, filled and stocked by granting
 * one wish at a time. A piece goes through givePiece() into her hands and, on a press on the tank,
 * through putPieceInTank(); water, fish and food need no such press. The clips then report back
 * through awaitOrder(), checkComplete() and endWatching(), which either let orders_ draw the next
 * piece or hold it with busy. totalToyCount decides between these, and the wish in hint decides
 * which drops and presses count.
 */
#include "tank.h"

#include "core/game.h"

namespace glowbox::bublin {
namespace {

constexpr int kFewestOrderTicks = 10, kMostOrderTicks = 19;
// In totalToyCount, which counts the three ordered pieces and the second watching.
constexpr int kSecondWatchingDue = 2, kFurnished = 4;

const MoodTable kLumiUpsetHere =
    kLumiUpset + MoodTable{{.from = "Expnormal*", .to = kNextFrame, .effect = "sobbing", .costs = false},
                           {"Expsobbing*", kStays}};

bool isVessel(std::string_view name) { return name == "water" || name == "fish"; }

}  // namespace

Step3_Bublin::Step3_Bublin(Game& game)
    : TankSide(
          game,
          {.seconds = 180, .bar = {.window = 15, .interval = 2, .closesExactly = true}, .firstWishTick = 8}),
      orders_(game.device().random, {"h_bed", "h_oxygen", "h_stone"}) {
  // From bed this makes the copy Dbed and the wish h_bed, so the names have to keep that pattern.
  // thing is captured by value because the condition is tested long after this call has ended.
  const auto toLumi = [this](const std::string& thing, std::function<void()> then) {
    return Drop{.copy = "D" + thing,
                .when = [this, thing] { return hint.shows("h_" + thing); },
                .cue = "giveHand",
                .target = "baby.babyhit",
                .then = std::move(then)};
  };
  drops = {
      toLumi("tree", [this] { givePiece("tree"); }),     toLumi("bed", [this] { givePiece("bed"); }),
      toLumi("oxygen", [this] { givePiece("oxygen"); }), toLumi("stone", [this] { givePiece("stone"); }),
      toLumi("water", [this] { giveWater(); }),          toLumi("fish", [this] { giveForTank("fish"); }),
      toLumi("food", [this] { giveForTank("food"); }),
  };
  constexpr float kTagAbove = 34;
  nameTag.rows = {
      {"food", kTagAbove},
      {"bed", kTagAbove},
      {"oxygen", kTagAbove},
      {"stone", kTagAbove},
      {"tree", kTagAbove},
      {"water", kTagAbove, [this] { return posed("water", kFull); }},
      {"fish", kTagAbove, [this] { return posed("fish", kFull); }},
  };
  setMoods();
}

void Step3_Bublin::setInitState() {
  hide({"baby.ttree", "baby.tbed", "baby.tstone", "baby.toxygen", "baby.tfish", "baby.twater"});
  hide({"tankHand", "giveHand"});
}

// The story. Between two of these, the clips carry it on.

void Step3_Bublin::givePiece(const std::string& piece) {
  hide("giveHand");
  // The piece is kept until the press on the tank, when its bare name becomes the pose that throws
  // it in: first Expnormaltree, then tree.
  heldPiece_ = piece;
  pose("baby", "Expnormal" + piece);
  lumiMood.reset();
  calmBoy();
  updateScoreBar();
  hint.showHint("h_tank");
  hint.picture().child("held").gotoAndStop(piece);
  show("tankHand");
}

void Step3_Bublin::clickActivity(const std::string& name) {
  if (name == "tank" && hint.restsOn("h_tank")) putPieceInTank();
  if (name == "fish" && hint.restsOn("h_fish1")) watchFish();
}

void Step3_Bublin::putPieceInTank() {
  pose("baby", heldPiece_);
  hide({"hint", "tankHand"});
  calmBoy();
  updateScoreBar();
}

void Step3_Bublin::watchFish() {
  hint.hide();
  pose("fish", kFishJumping);
  child("fish.jfish").gotoAndPlay(2);
  pose("baby", "fishwatch");
  pose("boy", "happy");
  playEffects("bhappy");
  fishWatch = true;
  updateScoreBar();
}

void Step3_Bublin::endWatching() {
  fishWatch = false;
  pose("fish", kFull);
  calmBoy();
  lumiMood.reset();
  // This clears busy and checkComplete() may set it again, so it has to come first. At the end of
  // the first watching the count is 0 and only the delay starts.
  awaitOrder();
  // After the first watching she claps on until the order comes.
  if (totalToyCount > 0) checkComplete();
}

void Step3_Bublin::awaitOrder() {
  orders_.busy = false;
  orders_.setDelay(kFewestOrderTicks, kMostOrderTicks);
}

void Step3_Bublin::beforeClock() {
  if (orders_.tick()) getOrder();
}

void Step3_Bublin::getOrder() {
  pose("baby", "normal");
  if (const auto wish = orders_.draw()) hint.showHint(*wish);
}

void Step3_Bublin::checkComplete() {
  // The first ordered piece makes the count 1 and the orders go on. The second makes it 2 and
  // calls for the fish watching, whose end makes it 3 with the orders free again. The third piece
  // makes it 4, and the laugh then leads to the water.
  if (++totalToyCount >= kFurnished) {
    orders_.busy = true;
    pose("baby", "laugh");
    pose("boy", "happy");
    playEffects("laugh");
    playEffects("bhappy");
    return;
  }
  pose("baby", "normal");
  if (totalToyCount == kSecondWatchingDue) {
    orders_.busy = true;
    hint.showHint("h_fish1");
  }
}

void Step3_Bublin::giveWater() {
  giveForTank("water");
  child("baby.dropwater").gotoAndPlay(2);
}

void Step3_Bublin::giveForTank(const std::string& thing) {
  hide({"hint", "giveHand"});
  pose("baby", thing);
  calmBoy();
  updateScoreBar();
}

// Waiting

void Step3_Bublin::setMoods() {
  lumiMood.first = {60, kLumiWatches + MoodTable{{"Expnormal*", kNextFrame, "sobbing"}}};
  lumiMood.later = {70, kLumiFrets};
  boyMood.first = {60, boyWatches()};
  boyMood.later = {70, kBoyFrets};
  setPetMoods("cat");
}

void Step3_Bublin::BoyReaction() {
  // His timer stands still while nothing is being asked for.
  if (hint.showing()) Step_Bublin::BoyReaction();
}

// Carrying

void Step3_Bublin::attachDragObject(const std::string& name) {
  // During h_fish1 a press on the pot means watching, so it must not start a drag.
  if (name == "fish" && hint.wish() == "h_fish1") return;
  if (isVessel(name)) pose("D" + name, posed(name, kEmpty) ? kEmptyCopy : kFullCopy);
  Step_Bublin::attachDragObject(name);
}

void Step3_Bublin::pointHands() {
  if (hint.rests() && carriesWish(hint)) show("giveHand");
}

void Step3_Bublin::penalise() {
  if (!hint.showing()) return;
  upset(child("baby"), kLumiUpsetHere);
  stepMood(child("boy"), kBoyUpset);
}

void Step3_Bublin::onMotionFinish(Clip& home) {
  // An empty copy sends its jug or pot back to kEmpty (3). Anything else goes to frame 1, which is
  // kFull for a vessel and serves as the resting frame of the other things.
  home.gotoAndStop(isVessel(home.name()) && carry.copy().currentFrame() == kEmptyCopy ? kEmpty : kFull);
  if (carriesWish(hint)) hide("giveHand");
}

void Step3_Bublin::restoreWhenWon(Clip&) {
  pose("water", kEmpty);
  pose("fish", kEmpty);
  pose("food", 1);
}

}  // namespace glowbox::bublin
