/*
 * Builds the rule list for a level in two stages instead of writing it out in place. carried()
 * turns a table of copies, targets and hand frames into drop rules, and entrance() appends the
 * rules for bubbles and taps behind them. The finished vector is handed to kEntrance during static
 * initialisation. Many carries are described in both stages, so a change of target has to be made
 * in both.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The parameter is named wish and hides the function of that name, so the call must be written
// walk::wish; unqualified, it would try to call the string and fail to compile.
Sight lumi(std::string wish) { return walk::wish("bubbleH", std::move(wish)); }
Sight ashley(std::string wish) { return walk::wish("bubbleA", std::move(wish)); }
// The bubble matters as much as the words: wantPopcornCup takes the popcorn to hitMom3 when read
// here, but to baby3 when read from bubbleH.
Sight mom(std::string wish) { return walk::wish("bubbleM", std::move(wish)); }
// wantIceCreamCone is also shared, with bubbleA: here the copy is DiDad, there it is DiAsh.
Sight dad(std::string wish) { return walk::wish("bubbleD", std::move(wish)); }

// Someone carried: the hand shows where they go.
std::vector<Rule> carried() {
  // A copy's name does not settle its target. Dbaby goes to hitSeeSawH at frame 3, hitPlaceBaby7
  // at frame 7 and hitPlaceBaby1 at frame 11, so each row needs its hand frame, and no frame is
  // used twice.
  const struct {
    const char *copy, *target;
    int hand;
  } places[]{
      {"Dbaby", "hitSeeSawH", 3},
      {"Dashley", "hitSeeSawA", 5},
      {"Dbaby", "hitPlaceBaby7", 7},
      {"Dashley", "hitSwing", 9},
      {"Dbaby", "hitPlaceBaby1", 11},
      {"DmomDad", "hitPlaceMomDad", 14},
      {"DashleySob", "hitPlaceAshley1", 16},
      {"DashleyDad", "hitPlaceAshleyDad", 20},
      {"DbabySad", "hitPlaceBaby4", 21},
      {"DbabySad", "hitBabyForStare", 23},
      {"Dmom", "hitPlaceMomForPatchUp", 24},
      {"DallFour", "hitPlaceAllFour", 25},
      {"DbabyAsh", "hitPlaceBabyAshForStatue", 26},
      {"DbabyMom", "hitPlaceBabyMomForPopcorn", 28},
      {"Dticket", "hitSecurityForTicket", 30},
  };
  std::vector<Rule> rules;
  // Each row becomes one rule that needs both the copy and the frame; {"Dashley", "hitSwing", 9}
  // holds only while Dashley is carried and hand1 shows 9.
  for (const auto& place : places)
    rules.push_back({carrying(place.copy) && shows("hand1", place.hand), dropOn(place.target)});
  return rules;
}

// Whoever's bubble is open says what to take, or whom to tap.
std::vector<Rule> entrance() {
  // Starting from the carried rules puts them ahead of the bubble rules, the same order the other
  // tables use.
  std::vector<Rule> rules = carried();
  std::vector<Rule> wishes{
      {lumi("clickMeForStartingDial"), press("baby")},
      {lumi("wantSeeSawH"), bring("baby", "hitSeeSawH")},
      {ashley("wantSeeSawA"), bring("ashley", "hitSeeSawA")},
      {shows("hand1", 27), press("counterBoard")},
      {ashley("wantSwingA"), bring("hitAshley", "hitSwing").as("Dashley")},
      {lumi("wantToGoMom"), bring("hitBaby", "hitPlaceBaby7").as("Dbaby")},
      {lumi("wantHoldMomHand"), press("baby7")},
      {lumi("wantAshleySwing"), bring("baby7", "hitPlaceBaby1").as("Dbaby")},
      {dad("wantSwingD"), bring("hitMomDad", "hitPlaceMomDad").as("DmomDad")},
      {dad("wantAshleyFromSwing"), bring("swing", "hitPlaceAshley1").as("DashleySob")},
      {mom("wantBabyForIceCream"), bring("baby1", "hitPlaceBaby4").as("DbabySad")},
      {dad("wantIceCream"), bring("hitDadAshley", "hitPlaceAshleyDad").as("DashleyDad")},
      {mom("clickUsForPopcorn"), bring("hitBabyMomForPopcorn", "hitPlaceBabyMomForPopcorn").as("DbabyMom")},
      {lumi("wantSeller"), press("hitSeller")},
      {lumi("wantPopcornCup"), bring("popcorn", "baby3").as("Dpopcorn")},
      {mom("wantPopcornCup"), bring("popcorn", "hitMom3").as("Dpopcorn")},
      {ashley("wantIceCreamSeller"), press("hitIceCreamSeller")},
      {ashley("wantIceCreamCone"), bring("hitIceCream", "hitAshleyForIceCream").as("DiAsh")},
      {dad("wantIceCreamCone"), bring("hitIceCream", "hitDadForIceCream").as("DiDad")},
      {lumi("wantDadForStare"), bring("baby3", "hitBabyForStare").as("DbabySad")},
      {ashley("wantGiveIceCreamToBaby"), press("ashley2")},
      {mom("wantBabyForPatchUp"), bring("mom3", "hitPlaceMomForPatchUp").as("Dmom")},
      {dad("wantEntrance"), bring("hitAllFour", "hitPlaceAllFour").as("DallFour")},
      {ashley("clickMeForEatIceCream"), press("ashley4")},
      {lumi("wantStatue"), bring("hitBabyAshForStatue", "hitPlaceBabyAshForStatue").as("DbabyAsh")},
      {mom("clickMeWantCamera"), press("mom2")},
      {dad("clickMeForFinalTicket"), press("dad3")},
      {dad("pickTicket"), bring("hitDadTicket", "hitSecurityForTicket").as("Dticket")},
  };
  // The loop variable is a non-const reference so that each rule can be moved out; wishes is left
  // with moved-from elements and is not read again.
  for (Rule& rule : wishes) rules.push_back(std::move(rule));
  return rules;
}

// The rules member is filled by a call, so entrance() runs once, while this object is being
// constructed. lostOnTick works out to 3720.
const Registered kEntrance({
    .module = "MainClass_Splasha",
    .level = 1,
    .points = 2800,
    .lostOnTick = 120 * 31,
    .winPose = 19,
    .rules = entrance(),
});

}  // namespace
}  // namespace glowbox
