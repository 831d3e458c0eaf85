// Inside the shop: eight orders, the bag, the card and the payment.
#include "pet_shop.h"

namespace glowbox::bublin {
namespace {

constexpr int kDeliveriesToALaugh = 3;
constexpr int kShopDoneTicks = 40;
constexpr int kBagShut = 1, kBagOpen = 2;
constexpr int kShopkeeperTakesCard = 3;
constexpr Point kCardInBag{115.4f, 420.2f};

}  // namespace

// Each names a thing on the shelf, its wish and its tag; after a "D" its copy, and after a "t" its picture in
// the trolley.
const std::vector<std::string> Step2_Bublin::kGoods{"tank",  "tree", "stone",    "food",
                                                    "wfood", "bed",  "medicine", "oxygen"};

Drops Step2_Bublin::shopDrops() {
  Drops all{{.copy = "Dcard",
             .when = [this] { return hint.wish() == "h_card"; },
             .target = "unkle.hitunkle",
             .then = [this] { pay(); }}};
  for (const std::string& item : kGoods) {
    all.push_back({.copy = "D" + item,
                   .when = [this, &item] { return hint.wish() == item; },
                   .target = "trolly.thit",
                   .aim = Aim::Pointer,
                   .then = [this, &item] { deliver(item); }});
  }
  return all;
}

// The story

void Step2_Bublin::openShop() {
  orders_.busy = false;
  currentBaby = child("baby");
  currentBoy = child("boy");
  calmBoth();
  for (const std::string& item : kGoods) hide("trolly.t" + item);
  hide({"bagHand", "unkleHand", "placeObjectHand"});
}

void Step2_Bublin::beforeClock() {
  if (orders_.tick()) getOrder();
}

void Step2_Bublin::getOrder() {
  poseBoth("normal", "normal");
  if (const auto order = orders_.draw()) hint.showHint(*order);
}

void Step2_Bublin::deliver(const std::string& item) {
  showAt("trolly.t" + item, "dropped");
  hide({"hint", "placeObjectHand"});
  updateScoreBar();
  calmBoth();
  // Lumi lays it in, unless the laugh below comes first.
  pose("baby", "put");
  child("baby.held").gotoAndStop(item);
  pose("unkle", "writing");
  playEffects("write");
  orders_.busy = false;
  orders_.setDelay(kFewestOrderTicks, kMostOrderTicks);
  checkComplete();
}

void Step2_Bublin::checkComplete() {
  const bool complete = ++totalToyCount == std::ssize(kGoods);
  if (!complete && totalToyCount % kDeliveriesToALaugh != 0) return;
  orders_.busy = complete;
  const char* joy = complete ? "clap" : "laugh";
  poseBoth(joy, "happy");
  playEffects(joy);
  playEffects("bhappy");
}

void Step2_Bublin::askForBag() {
  hint.showHint("h_bag");
  show("bagHand");
  calmBoth();
}

void Step2_Bublin::openBag() {
  if (hint.wish() != "h_bag" || !posed("bag", kBagShut)) return;
  pose("bag", kBagOpen);
  poseBoth("normal", "normal");
  boyMood.reset();
  hint.showHint("h_card");
  updateScoreBar();
}

void Step2_Bublin::takeCard() {
  pickUp("Dcard", &child("bag.card"));
  show("unkleHand");
  hide("bagHand");
}

// The shopkeeper's clips go on from here, and end with both children happy.
void Step2_Bublin::pay() {
  hide({"hint", "unkleHand"});
  pose("unkle", kShopkeeperTakesCard);
  calmBoth();
  updateScoreBar();
}

void Step2_Bublin::afterBar() {
  if (!in(kShop) || !posed("baby", "happy")) return;
  isClickable = true;
  if (!fill.countHold(kShopDoneTicks)) return;
  fill.resetCount();
  gotoAndPlay("goback");
}

void Step2_Bublin::poseBoth(const char* lumi, const char* boy) const {
  pose("baby", lumi);
  pose("boy", boy);
}

void Step2_Bublin::calmBoth() {
  poseBoth("normal", "normal");
  lumiMood.reset();
  boyMood.reset();
}

// Carrying. Only the shop's things have a home to glide back to.

void Step2_Bublin::pointHands() {
  if (in(kShop) && carry.carrying("D" + std::string(hint.wish()))) show("placeObjectHand");
}

Point Step2_Bublin::glideTarget() const {
  return carry.carrying("Dcard") ? kCardInBag : Step_Bublin::glideTarget();
}

void Step2_Bublin::penalise() {
  if (!hint.showing()) return;
  upset(child("baby"), kLumiUpset);
  stepMood(child("boy"), kBoyUpset);
}

void Step2_Bublin::onMotionFinish(Clip& home) {
  Step_Bublin::onMotionFinish(home);
  hide("placeObjectHand");
  if (home.name() != "card") return;
  hide("unkleHand");
  show("bagHand");
}

void Step2_Bublin::onMove(Event& move) {
  if (!in(kShop) || posed("baby", "happy")) return;
  Step_Bublin::onMove(move);
  child("tool").raise();
}

}  // namespace glowbox::bublin
