#pragma once

#include "levels/orders.h"
#include "step.h"

namespace glowbox::bublin {

// Level 2. Lumi and the boy ride to the pet shop, fill a trolley for the fish, pay, and ride home again.
class Step2_Bublin : public Step_Bublin {
 public:
  explicit Step2_Bublin(Game& game);

 private:
  // Frames of the level's own timeline
  enum Scene {
    kHome = 1,
    kDriveToShop,
    kShopDoor,
    kWalkIn,
    kShop = 20,
    kWalkOut,
    kShopExit = 39,
    kDriveHome,
    kHomeAgain,
  };
  enum CarFrame { kArriving = 1, kParked, kLumiIn, kBothIn, kDriving, kArrived, kLumiOut, kBothOut };

  bool in(Scene scene) const { return currentFrame() == scene; }
  bool boarding() const { return in(kHome) || in(kShopExit); }
  bool gettingOut() const { return in(kShopDoor) || in(kHomeAgain); }

  // In pet_shop.cpp: what holds in every scene

  void setInitState() override;
  bool finalPose() const override { return in(kHomeAgain) && posed("baby1", "happy"); }
  void setMoods();
  void react() override;
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;

  // In pet_shop_trips.cpp

  // A child's door and copy, and the hands that lead it into the car and out again.
  struct Passenger {
    const char *name, *door, *copy;
    const char *pointingAtChild, *pointingAtDoor, *pointingAtSeat, *pointingAtPlace;
    ClipRef& current;
  };
  Drops tripDrops();
  void waitForCar();
  void openDoor(const Passenger& who);
  void lift(const Passenger& who);
  void seatLumi();
  void seatBoy();
  void pressButton(const std::string& name) override;
  void arrive();
  void putLumiDown();
  void putBoyDown();
  void leaveShop();

  // In pet_shop_shopping.cpp

  Drops shopDrops();
  void openShop();
  void beforeClock() override;
  void getOrder();
  void deliver(const std::string& item);
  void checkComplete();
  void askForBag();
  void openBag();
  void takeCard();
  void pay();
  void afterBar() override;
  void poseBoth(const char* lumi, const char* boy) const;
  void calmBoth();
  void pointHands() override;
  Point glideTarget() const override;
  void penalise() override;
  void onMotionFinish(Clip& home) override;
  void onMove(Event& move) override;

  // In pet_shop_clips.cpp

  void scriptClips(LevelScripts clips) override;
  void scriptScenes(LevelScripts clips);
  void scriptCharacters(LevelScripts clips);
  void scriptShop(LevelScripts clips);

  // Whose moods run: nobody's from a pick-up until the child stands again.
  ClipRef currentBaby, currentBoy;
  const Passenger lumi_{"baby",      "door1",        "Dlumi",        "lumiHand",
                        "drop1Hand", "picklumiHand", "lumishopHand", currentBaby};
  const Passenger boy_{"boy",       "door2",       "Dboy2",       "boyHand",
                       "drop2Hand", "pickboyHand", "boyshopHand", currentBoy};

  static const std::vector<std::string> kGoods;
  static constexpr int kFewestOrderTicks = 5, kMostOrderTicks = 24;
  Bubble hint{*this, "hint"};
  Orders orders_;
  int totalToyCount = 0, clapCount = 0;
};

}  // namespace glowbox::bublin
