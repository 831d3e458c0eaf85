// The two car trips: getting in, driving off and getting out.
#include "pet_shop.h"

namespace glowbox::bublin {
namespace {

constexpr int kDoorShut = 1, kDoorOpen = 2;
constexpr int kButtonActive = 2;

}  // namespace

Drops Step2_Bublin::tripDrops() {
  return {
      {.copy = "Dlumi", .cue = "drop1Hand", .target = "car.door1.hitcar", .then = [this] { seatLumi(); }},
      {.copy = "Dboy2", .cue = "drop2Hand", .target = "car.door2.hitcar", .then = [this] { seatBoy(); }},
      {.copy = "Dlumi", .cue = "lumishopHand", .target = "baby1.babyhit", .then = [this] { putLumiDown(); }},
      {.copy = "Dboy2", .cue = "boyshopHand", .target = "boy1", .then = [this] { putBoyDown(); }},
  };
}

// Both current children are pointed back at the scene's own baby and boy, because putLumiDown()
// and putBoyDown() leave them on baby1 and boy1.
void Step2_Bublin::waitForCar() {
  hide({"shopHand", "lumiHand", "boyHand", "drop1Hand", "drop2Hand"});
  currentBaby = child("baby");
  currentBoy = child("boy");
  pose("car", kArriving);
}

void Step2_Bublin::openDoor(const Passenger& who) {
  const std::string door = std::string("car.") + who.door;
  // A press counts only on a shut door while car.arr shows. Opening the door hides car.arr, so a
  // repeated press neither scores nor points again.
  if (!posed(door, kDoorShut) || !showing("car.arr")) return;
  pose(door, kDoorOpen);
  hide("car.arr");
  updateScoreBar();
  if (boarding()) return show(who.pointingAtChild);
  child(door).setPresses(false, false);  // the next press is for whoever sits behind it
  show(who.pointingAtSeat);
}

// The bag and the pot are in the children's own clips, and so go with them.
void Step2_Bublin::lift(const Passenger& who) {
  // The hand that is showing tells which leg this is: pointingAtChild means boarding,
  // pointingAtSeat means getting out. With neither showing, nothing is picked up and current stays
  // as it was.
  if (showing(who.pointingAtChild)) {
    hide({who.pointingAtChild, who.name});
    show(who.pointingAtDoor);
  } else if (showing(who.pointingAtSeat)) {
    hide({who.pointingAtSeat, std::string("car.") + who.name});
    show(who.pointingAtPlace);
  } else {
    return;
  }
  pickUp(who.copy);
  who.current = {};
}

void Step2_Bublin::seatLumi() {
  hide("drop1Hand");
  pose("car", kLumiIn);
  updateScoreBar();
}

void Step2_Bublin::seatBoy() {
  hide("drop2Hand");
  pose("car", kBothIn);
  updateScoreBar();
  // The go button is made active only here, once both children are in; pressButton() ignores it in
  // any other pose.
  pose(in(kHome) ? "btnShop" : "btnHome", kButtonActive);
  show("shopHand");
  playEffects("car");
}

// Each go button leads to the frame after its own.
void Step2_Bublin::pressButton(const std::string& name) {
  if (name != "btnShop" && name != "btnInShop" && name != "btnHome") return;
  if (!posed(name, kButtonActive)) return;
  hide("shopHand");
  sound().playSound(SOUND_CLICK);
  updateScoreBar();
  // Walking in involves no car, so this return comes before the car sound is stopped and the drive
  // begins.
  if (name == "btnInShop") return gotoAndPlay(kWalkIn);
  stopSound(SOUND_CAR);
  playEffects("drive");
  nextFrame();
}

void Step2_Bublin::arrive() {
  hide({"baby1", "boy1", "lumishopHand", "boyshopHand", "picklumiHand", "pickboyHand"});
  stopSound(SOUND_DRIVE);
  pose("car", kArrived);
}

void Step2_Bublin::putLumiDown() {
  showAt("baby1", in(kShopDoor) ? "normal" : "Expnormalbag");
  currentBaby = child("baby1");
  lumiMood.reset();
  hide("lumishopHand");
  pose("car", kLumiOut);
  updateScoreBar();
}

void Step2_Bublin::putBoyDown() {
  show("boy1");
  currentBoy = child("boy1");
  hide("boyshopHand");
  pose("car", kBothOut);
  updateScoreBar();
  // At the shop door the trip goes on through btnInShop; anywhere else both children are pleased
  // and it ends.
  if (in(kShopDoor)) {
    pose("btnInShop", kButtonActive);
    return show("shopHand");
  }
  pose("baby1", "happy");
  pose("boy1", "happy");
  playEffects("laugh");
  playEffects("bhappy");
}

void Step2_Bublin::leaveShop() {
  waitForCar();
  poseBoth("Expnormalbag", "Expnormalpot");
  lumiMood.reset();
  boyMood.reset();
  isClickable = false;
}

}  // namespace glowbox::bublin
