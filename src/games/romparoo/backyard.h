#pragma once

#include <string>
#include <vector>

#include "step.h"

namespace glowbox::romparoo {

// Level 3: the backyard party. Lumi lets her pets out to the swing, the trampoline and the sand pit; Jake
// comes with Roxy and Charlie, Roxy wrecks Lumi's sand house and Jake gives her a present; the carousel and
// the tub; at the party table Liam comes with Tommy and Tweedy, and Tommy jumps through Liam's hoop; last,
// Lumi's fish jumps through her ring and everyone laughs.
class Step3_Romparoo : public Step_Romparoo {
 public:
  explicit Step3_Romparoo(Game& game);

  // Story callbacks, called by the clips when their animations reach their end.
  void doorOpened();
  void cat1CameOut();
  void bunny1CameOut();
  void cameInBY();
  void yeahPartyBK();
  void lovelyPets();
  void catOnCahir();
  void jakeSaidHiLumi();
  void hiJake();
  void nicePrep();
  void njoyParty();
  void roxyDestroy();
  void roxyDestroyBack();
  void dntCry();
  void giftInHand();
  void giftDone();
  void thankuJake();
  void jakeSaidOK();
  void liamHi();
  void lumiHi();
  void liamSry();
  void noProblem();
  void juiceDone();
  void letMeshoeLiam();
  void tommyOut();
  void hoopLDone();
  void letMeShow();
  void hoopHDone();
  void petShow();
  // Called by clips that no step of the story shows.
  void cameInJake();
  void liamCame();
  void giftPut();
  void tweedyDrop();
  // Level 4's, which clips of both levels may call.
  void hoopLDoneLast() {}
  void hoopH8Done() {}
  void danceDone() {}

  // Set when Roxy goes for the sand house: Lumi's building then comes to its end.
  bool stopSand = false;

 private:
  void setScreen() override;
  void firstOrder() override { showRandomHint(); }
  void pressed(const std::string& name) override;
  void actProp(const std::string& copy) override;
  void acting(const Bubble& bubble, std::string_view order) override;
  void wrongPress() override;
  void restore(Clip& source) override;

  void showRandomHint();
  // Order openings, with the bubble moved over whoever asks.
  void askLumi(std::string order);
  void askPet(Waiter& pet, std::string order);
  void askFriend(Waiter& pal, std::string order);
  void place(const Bubble& bubble, std::string_view order) const;
  // Right actions: the bubbles closed, the points and the bar.
  void rightAction();
  void pick(const std::string& source, const std::string& copy);
  // A place that a character's copy is dropped on: shown, pressable, live.
  void arrive(std::string_view copy);
  void setPresses(std::string_view path, bool on) const;

  void lumiMoved(std::string_view to);
  void gateOpened();
  void giftGiven();
  void tommyJumps();
  void jakeIn();
  void liamIn();
  void ridesCarousel(std::string_view rider);
  void lumiAtSandPit();
  void fedAtTable(std::string_view who, std::string_view pose);

  void waitersAndTables();
  void dropsOfPets();
  void dropsOfFriends();
  void dropsOfLumi();
  void pressesOf();
  Condition asks(const bool& at, const Bubble& bubble, std::vector<std::string> orders) const;
  void followUpsOf();

  // In backyard_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptFriends(LevelScripts clips);
  void scriptPets(LevelScripts clips);

  Waiter lumi_, bird_, cat_, bunny_, jake_, liam_, tommy_, roxy_;
  // Asks with nobody waiting: Charlie, and the bird's second chilli.
  Waiter nobody_;
  bool posH2 = false, posH3 = false, posH4 = false, posH5 = false, posH6 = false;
  bool posR1 = false, posR2 = false, posR3 = false, posC1 = false, posC2 = false, posC3 = false;
  bool posB1 = false, posBS = false;
  bool posJ2 = false, posJ3 = false, posJ4 = false, posJ5 = false, posJT = false;
  bool posL2 = false, posL3 = false, posL4 = false, posRX1 = false, posT1 = false;
  std::vector<std::string> randomArray;

  // The timed follow-ups, all on the shared count.
  Sequence chat_, doorOpening_, toTrampoline_, offTrampoline_, sandPlay_, sandHouse_, bell_, talk_, wreck_,
      tommyShakes_, lovely_, atGate_, greeting_, rideOver_;
};

}  // namespace glowbox::romparoo
