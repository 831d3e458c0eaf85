#include "entrance.h"

#include <map>
#include <optional>

#include "core/game.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

// Mom's bubble by the swing, up on her right, on her far side from Lumi, over the ticket booth clear of the
// ticket man's face: on her left it stood over Lumi and was taken for hers.
constexpr BubbleReach kMomOnHerFarSide{{706, 248}, {598, 274}, 1.25f, false};
// Mom sending Lumi to dad: close beside her head on her far side from dad, the dots ending on her hair; high
// over the booth, the dots short, it was taken for dad's.
constexpr BubbleReach kMomSendsLumi{{718, 220}, {622, 278}, 1.24f, false};

// Dad's bubbles at the gate, up on his right between the sellers' faces, the dots ending on his hair on his
// left, away from mom beside him: ending on the right of his crown, they were read as ending between the two.
constexpr BubbleReach kDadsTicketBubble{{282, 178}, {160, 286}, 1.45f, false};

const EffectTable& entranceEffects() {
  static const EffectTable table = [] {
    const EffectTable own{.plays = {{"camera", SOUND_CAM},
                                    {"sNo", SOUND_SECURITYNO},
                                    {"ashYummy", SOUND_ASHYUMMY},
                                    {"ambience", SOUND_AMBIENCE},
                                    {"dadYummy", SOUND_DADYUMMY},
                                    {"dadOk", SOUND_DADOK},
                                    {"ashHurray", SOUND_ASHHURRAY},
                                    {"ashNegative", SOUND_ASHNEGATIVE},
                                    {"dial_ticket", SOUND_TICKET},
                                    {"dial_goInside", SOUND_DIALINSIDE},
                                    {"slide", SOUND_SLIDE},
                                    {"eat", SOUND_EAT},
                                    {"momEat", SOUND_MOMEAT},
                                    {"chairSound", SOUND_CHAIR},
                                    {"dial_comeOn", SOUND_DIALCOMEON},
                                    {"dial_momYes", SOUND_DIALMOMYES},
                                    {"dial_letsEat", SOUND_DIALLETSEAT},
                                    {"dial_popcorn", SOUND_DIALPOPCORN}}};
    EffectTable effects = joined({&everyDolphinLevel(), &own});
    addStops(effects, {"cry", "clap", "laugh", "sob", "comingIn", "laughAshley", "laughMom", "laughDad",
                       "talk", "babyHurray", "sobAshley", "tenseAshley", "ambience", "eat", "momEat"});
    return effects;
  }();
  return table;
}

// Where the hand points once a bubble has popped up, and once the copy is in hand; the later ones are on
// whoever wishes, when their own press answers.
const std::map<std::string, int, std::less<>> kHintFrames{{"wantSeeSawH", 2},
                                                          {"wantSeeSawA", 4},
                                                          {"wantToGoMom", 6},
                                                          {"wantSwingA", 8},
                                                          {"wantHoldMomHand", 10},
                                                          {"wantAshleySwing", 10},
                                                          {"wantSwingD", 13},
                                                          {"wantAshleyFromSwing", 15},
                                                          {"wantIceCream", 31},
                                                          {"wantDadForStare", 22},
                                                          {"pickTicket", 29},
                                                          {"clickMeForStartingDial", 32},
                                                          {"clickUsForPopcorn", 33},
                                                          {"wantGiveIceCreamToBaby", 34},
                                                          {"wantBabyForPatchUp", 35},
                                                          {"wantEntrance", 36},
                                                          {"clickMeForEatIceCream", 37},
                                                          {"clickMeWantCamera", 38},
                                                          {"clickMeForFinalTicket", 39},
                                                          {"wantSeller", 40},
                                                          {"wantIceCreamSeller", 41}};
struct CarryFrame {
  std::string copy, wish;
  int frame;
};
const std::vector<CarryFrame> kCarryFrames{{"Dbaby", "wantSeeSawH", 3},
                                           {"Dashley", "wantSeeSawA", 5},
                                           {"Dbaby", "wantToGoMom", 7},
                                           {"Dashley", "wantSwingA", 9},
                                           {"Dbaby", "wantAshleySwing", 11},
                                           {"DmomDad", "", 14},
                                           {"DashleySob", "", 16},
                                           {"DashleyDad", "", 20},
                                           {"DbabySad", "wantBabyForIceCream", 21},
                                           {"DbabySad", "wantDadForStare", 23},
                                           {"Dmom", "", 24},
                                           {"DallFour", "", 25},
                                           {"DbabyAsh", "", 26},
                                           {"DbabyMom", "", 28},
                                           {"Dticket", "", 30}};

const std::vector<std::string> kSpareHolders{
    "baby1",   "baby2", "baby3", "baby4", "baby5", "baby6", "baby7", "ashley1", "ashley2", "ashley3",
    "ashley4", "mom1",  "mom2",  "mom3",  "mom4",  "dad1",  "dad2",  "dad3",    "dad4"};
const std::vector<std::string> kHitAreas{"hitSeeSawH",
                                         "hitSeeSawA",
                                         "hitPlaceBaby7",
                                         "hitSwing",
                                         "hitPlaceBaby1",
                                         "hitPlaceMomDad",
                                         "hitMomDad",
                                         "hitPlaceDad1",
                                         "hitPlaceAshley1",
                                         "hitPlaceBabyMom",
                                         "hitPlaceAshleyDad",
                                         "hitPlaceBaby3",
                                         "hitDadAshley",
                                         "hitAshleyForIceCream",
                                         "hitDadForIceCream",
                                         "hitBabyForStare",
                                         "hitPlaceMomForPatchUp",
                                         "hitAllFour",
                                         "hitPlaceAllFour",
                                         "hitBabyAshForStatue",
                                         "hitPlaceBabyAshForStatue",
                                         "hitPlaceBaby4",
                                         "hitBabyMomForPopcorn",
                                         "hitPlaceBabyMomForPopcorn",
                                         "hitIceCream",
                                         "hitDadTicket",
                                         "hitSecurityForTicket"};

}  // namespace

Step1_Splasha::Step1_Splasha(Game& game)
    : Step_Splasha(game, {.total = 1,
                          .effects = &entranceEffects(),
                          .spareHolders = kSpareHolders,
                          .hitAreas = kHitAreas,
                          .staysInHand = {"Dbaby", "Dashley", "Ddad", "Dmom", "Dpopcorn", "DashleyDad",
                                          "DmomDad", "DbabyMom", "DashleySob", "DbabySad", "Dticket"},
                          .quietCopies = {"Dbaby", "Dashley", "DmomDad", "DashleySob", "DashleyDad",
                                          "DbabySad", "Dmom", "DbabyAsh", "DallFour", "DbabyMom"}}),
      seeSawPair_(game.device().random, {"baby", "ashley"}),
      popcornPair_(game.device().random, {"baby", "mom"}),
      conePair_(game.device().random, {"ashley", "dad"}) {
  setDrops();
}

// The callbacks

void Step1_Splasha::dadComingInDone() {
  heroine.bubble.aim({576, 340}, 1.3f, 0, true);
  ask(heroine, "clickMeForStartingDial");
}

void Step1_Splasha::sliderDone() {
  poseNow(dad, "blank");
  loopCntDadTalk = 0;
  moveTo(dad, "dad4", "talkAnim");
}

void Step1_Splasha::lookMomDone() {
  pose("seeSaw", "stable");
  pose("seeSaw.baby", "normal");
  pose("seeSaw.ashley", "normal");
  ashley.bubble.aim({360, 335}, 1.2f, 0);
  ask(ashley, "wantSwingA");
}

void Step1_Splasha::thinkOnListenDone() {
  playEffects("tense");
  poseNow(heroine, "sad");
  // Large, for the clasped hands, straight up over Lumi between the sellers' faces: up on her left, beside
  // the swing, the two were read as playing on it.
  heroine.bubble.reach({548, 204}, {560, 336}, 1.7f, true);
  ask(heroine, "wantHoldMomHand");
}

void Step1_Splasha::askAshleySwing() {
  // Back where it stood before the hand was held, the swing and its hop needing less room.
  heroine.bubble.aim({540, 340}, 1.3f, 0, true);
  ask(heroine, "wantAshleySwing");
}

void Step1_Splasha::dial_askMomDone() {
  poseNow(mom, "lookBaby");
  poseNow(heroine, "yesAnim");
}

void Step1_Splasha::onceAngryDone() {
  poseNow(dad, "normal");
  poseNow(heroine, "bitAshley");
  pose("ticketMan", "giveTicket");
  poseNow(dad, "takeTicket");
  met(heroine);
}

void Step1_Splasha::bitAshleyDone() {
  poseNow(heroine, "angry");
  playEffects("sobAshley");
  pose("swing", "bitSob");
}

void Step1_Splasha::askSwingD() {
  setPresses("hitMomDad", true);
  // Up on dad's right, over his head and clear of mom's: leaning left over mom, it was taken for hers. As
  // large as the stage's edge and the ticket man's face let it be, for the swing with Ashley on it.
  dad.bubble.reach({722, 212}, {714, 284}, 1.22f, false);
  ask(dad, "wantSwingD");
}

void Step1_Splasha::babySadDone() {
  poseNow(mom, "normal");
  setPresses("baby1", true);
  mom.bubble.reach(kMomSendsLumi);
  ask(mom, "wantBabyForIceCream");
}

void Step1_Splasha::ashleyDial_okDone() {
  poseNow(dad, "normal");
  // Large, up on dad's left, the side of the cart, under the popcorn seller's face and clear of Lumi, its
  // dots coming in low onto his hair, away from Ashley on his right: on that side, or straight over his head,
  // it was taken for hers, and coming down steeply onto his crown, in line with her head, for hers again.
  dad.bubble.reach({376, 238}, {486, 286}, 1.5f, false);
  ask(dad, "wantIceCream");
  setPresses("hitDadAshley", true);
}

void Step1_Splasha::dial_EatPopcornDone() {
  poseNow(mom, "normal");
  mom.bubble.reach(kMomOnHerFarSide);
  ask(mom, "clickUsForPopcorn");
  setPresses("hitBabyMomForPopcorn", true);
}

void Step1_Splasha::yummyAnimDone() {
  pose("iceCreamCounter", "laugh");
  ask(heroine, "wantDadForStare");
}

void Step1_Splasha::callMom() {
  // Large, so that mom hurrying to crying Lumi with open arms reads at a glance.
  mom.bubble.aim({480, 318}, 1.55f, 0);
  ask(mom, "wantBabyForPatchUp");
  child("mom3").setChildrenPressable(false);
}

void Step1_Splasha::dadSayOkDone() {
  poseNow(mom, "normal");
  poseNow(heroine, "normal");
  poseNow(ashley, "ExpNormalIceCream");
  // Large and up on Ashley's right, away from the family, so that the bite gone from her cone shows.
  ashley.bubble.reach({494, 252}, {372, 336}, 1.7f, false);
  ask(ashley, "clickMeForEatIceCream");
}

void Step1_Splasha::sayOkForPhotoDone() {
  child("seeSaw").setPresses(false, false);
  setPresses("hitBabyAshForStatue", true);
  // High and straight over Lumi, clear of mom's hair, the dots running straight down to Lumi's: up on her
  // right it stood over Ashley and was taken for hers, and on mom's side for mom's.
  heroine.bubble.reach({304, 192}, {300, 342}, 1.45f, false);
  ask(heroine, "wantStatue");
}

void Step1_Splasha::dial_momPhotoDone() {
  mom.bubble.aim({250, 288}, 1.3f, 0);
  ask(mom, "clickMeWantCamera");
}

void Step1_Splasha::removeTicketDone() {
  poseNow(dad, "ExpNormalTicket");
  // Up on dad's right, away from the guard, its dots ending on the crown of his head on the side away from
  // mom: close over his shoulder, with the guard in it, it was taken for the guard's, and ending on his hair
  // by mom's, for a wish of them both.
  dad.bubble.reach(kDadsTicketBubble);
  ask(dad, "pickTicket");
  setPresses("hitDadTicket", true);
}

void Step1_Splasha::dial_canGoInsideDone() {
  poseNow(dad, "normal");
  poseNow(mom, "normal");
  poseNow(ashley, "hurrayAnim");
  poseNow(heroine, "hurrayAnim");
}

// The random pairs: each draw asks one of the two; once both are met, the story goes on.

void Step1_Splasha::randActionSeeSaw() {
  const std::optional<std::string> drawn = seeSawPair_.draw();
  if (drawn == "baby") {
    setPresses("hitSeeSawH", true);
    ask(heroine, "wantSeeSawH");
  } else if (drawn == "ashley") {
    setPresses("hitSeeSawA", true);
    ashley.bubble.aim({482, 330}, 1.2f, 0, true);
    ask(ashley, "wantSeeSawA");
  } else {
    pose("seeSaw", "play");
    pointAt(27);
    heroine.nextAction = "clickCounterBoard";
  }
}

void Step1_Splasha::randActionWantPopcorn() {
  const std::optional<std::string> drawn = popcornPair_.draw();
  if (drawn == "baby") {
    heroine.bubble.aim({560, 350}, 1.4f, 0);
    ask(heroine, "wantPopcornCup");
  } else if (drawn == "mom") {
    // Large, up on mom's right between the two sellers' faces, for the cup in her hand.
    mom.bubble.reach({562, 204}, {486, 272}, 1.35f, false);
    ask(mom, "wantPopcornCup");
  } else {
    canClickPopcornSeller = true;
    poseNow(dad, "lookIceCreamVendor");
    pose("iceCreamCounter", "normal");
    setPresses("hitIceCreamSeller", true);
    ashley.bubble.aim({258, 352}, 1.35f, 0);
    ask(ashley, "wantIceCreamSeller");
  }
}

void Step1_Splasha::randActionWantIceCreamCone() {
  const std::optional<std::string> drawn = conePair_.draw();
  if (drawn == "ashley") {
    setPresses("hitIceCream", true);
    // Large, up on Ashley's right over the swing, away from dad's head, for the cone in her hand.
    ashley.bubble.reach({322, 226}, {264, 336}, 1.35f, false);
    ask(ashley, "wantIceCreamCone");
  } else if (drawn == "dad") {
    setPresses("hitIceCream", true);
    // Up on dad's right over the swing, away from the guard, large enough for the cart, the arrow and the
    // cone going into his hand.
    dad.bubble.reach({296, 194}, {204, 290}, 1.5f, false);
    ask(dad, "wantIceCreamCone");
  } else {
    pose("iceCreamCounter", "lookAtAshIcecream");
    setPresses("hitIceCream", false);
  }
  if (drawn && conePair_.drawnAll()) babyCanStopEating = true;
}

// Staged waits: the first test that matches ends the wait.
bool Step1_Splasha::stagedStep() {
  if (labelFits(*ashley.current, "laughAtBaby")) {
    poseNow(ashley, "ExpNormalIceCream");
    playEffects("stopLaughAshley");
    poseNow(dad, "normalIceCream");
    playEffects("stopLaughDad");
    child("seeSaw").setPresses(false, false);
    // Over the cart on Ashley's left, away from Lumi, under the seller's face, the dots coming down onto the
    // left of her crown: ending on its middle, by Lumi's head, it was taken for Lumi's.
    ashley.bubble.reach({228, 232}, {240, 340}, 1.15f, false);
    ask(ashley, "wantGiveIceCreamToBaby");
  } else if (labelFits(*ashley.current, "laughWithIceCream")) {
    for (const char* stop : {"stopLaughAshley", "stopLaughMom", "stopLaughDad", "stopLaugh"})
      playEffects(stop);
    poseNow(ashley, "ExpNormalIceCream");
    poseNow(dad, "normal");
    poseNow(heroine, "normal");
    poseNow(mom, "normal");
    // On dad's left over the guard, away from mom, the dots ending on his hair, mirrored so that the gate in
    // it stands on the left, as on the plaza: over the middle of the family it was taken for mom's.
    dad.bubble.reach({90, 212}, {158, 286}, 1.25f, true);
    // The gate glows as soon as it is wished for, so that the wish is seen to lead there.
    show("gateGoal");
    ask(dad, "wantEntrance");
    setPresses("hitAllFour", true);
  } else if (labelFits(*heroine.current, "laughAfterFinalPhoto")) {
    for (Actor* who : family) poseNow(*who, "normal");
    for (const char* stop : {"stopLaugh", "stopLaughAshley", "stopLaughMom", "stopLaughDad"})
      playEffects(stop);
    // Where his ticket's bubble stands next: on his left, squeezed by the stage's edge over the gate, it was
    // read as a walk through the gate.
    dad.bubble.reach(kDadsTicketBubble);
    ask(dad, "clickMeForFinalTicket");
  } else if (labelFits(*heroine.current, "happy")) {
    endWithPanel();
  } else {
    return false;
  }
  return true;
}

void Step1_Splasha::stopLumiLoopSounds() {
  if (mom.current == find("mom3") && !labelFits(*mom.current, "eatPopcorn")) playEffects("stopMomEat");
  if (heroine.current == find("baby3") && !labelFits(*heroine.current, "eatPopcorn")) playEffects("stopEat");
  Step_Splasha::stopLumiLoopSounds();
}

// The girls on the seesaw fret there as well.
void Step1_Splasha::propReactions(Actor& who) {
  if (&who == &heroine && (posed("seeSaw", "withBaby") || posed("seeSaw", "stable"))) {
    static const MoodTable frets{{"normal", "watch", "watch"},
                                 {"watch", "tense", "tense"},
                                 {"tense", "sobbing", "sob"},
                                 {"sobbing", "tense", "tense"}};
    stepMood(child("seeSaw").child("baby"), frets);
  } else if (&who == &ashley && (posed("seeSaw", "withAshley") || posed("seeSaw", "stable"))) {
    static const MoodTable frets{{"normal", "tense", "tenseAshley"},
                                 {"tense", "sobbing", "sobAshley"},
                                 {"sobbing", "tense", "tenseAshley"}};
    stepMood(child("seeSaw").child("ashley"), frets);
  }
}

void Step1_Splasha::actProp(const std::string& name) {
  if (const auto frame = kHintFrames.find(name); frame != kHintFrames.end()) return pointAt(frame->second);
  for (const CarryFrame& row : kCarryFrames) {
    if (row.copy != name) continue;
    if (row.wish.empty() || wants(heroine, row.wish) || wants(ashley, row.wish) || wants(mom, row.wish))
      return pointAt(row.frame);
  }
}

void Step1_Splasha::pressMet(Actor& who) {
  closeHint(who);
  met(who);
  updateScoreBar();
}

// The right drops, in the order the story meets them.
void Step1_Splasha::setDrops() {
  const auto drop = [this](std::string copy, Actor& who, std::string wish, std::string area,
                           std::function<void()> then) {
    drops.push_back({.copy = std::move(copy),
                     .when = [this, &who, wish] { return wants(who, wish); },
                     .target = area,
                     .then =
                         [this, &who, area, then] {
                           who.nextAction.clear();
                           closeHint(who);
                           met(who);
                           // A hit area closes; a holder that is dropped on stays as it was.
                           if (area.starts_with("hit")) setPresses(area, false);
                           then();
                         }});
  };
  drop("Dbaby", heroine, "wantSeeSawH", "hitSeeSawH", [this] {
    pose("seeSaw", "withBaby");
    updateScoreBar();
    randActionSeeSaw();
  });
  drop("Dashley", ashley, "wantSeeSawA", "hitSeeSawA", [this] {
    pose("seeSaw", "withAshley");
    updateScoreBar();
    randActionSeeSaw();
  });
  drop("Dashley", ashley, "wantSwingA", "hitSwing", [this] {
    child("seeSaw").setPressable(false);
    pose("swing", "play");
    setPresses("hitSeaSawForShake", true);
    // Large enough for her run and its arrow to mom, between the guard's cap and the ice-cream man.
    heroine.bubble.aim({206, 308}, 1.2f, 0, true);
    ask(heroine, "wantToGoMom");
    updateScoreBar();
  });
  drop("Dbaby", heroine, "wantToGoMom", "hitPlaceBaby7", [this] {
    moveTo(heroine, "baby7", "normal");
    pose("ticketMan", "normal");
    poseNow(dad, "askTicket");
    updateScoreBar();
  });
  drop("Dbaby", heroine, "wantAshleySwing", "hitPlaceBaby1", [this] {
    moveTo(heroine, "baby1", "dial_wantPlay");
    pose("swing", "lookBaby");
    updateScoreBar();
  });
  drop("DmomDad", dad, "wantSwingD", "hitPlaceMomDad", [this] {
    setPresses("hitMomDad", false);
    canClickPopcornSeller = false;
    moveTo(dad, "dad1", "lookKids");
    setPresses("swing", true);
    // Up on dad's right, away from Ashley, the dots ending on his hair: on his left it stood over the swing
    // and was taken for Ashley's; further right, over mom's head, for mom's.
    dad.bubble.reach({562, 196}, {506, 284}, 1.15f, false);
    ask(dad, "wantAshleyFromSwing");
    moveTo(mom, "mom4", "lookKids");
    updateScoreBar();
  });
  drop("DashleySob", dad, "wantAshleyFromSwing", "hitPlaceAshley1", [this] {
    ashley.current = &child("ashley1");
    poseNow(dad, "pamper");
    updateScoreBar();
  });
  drop("DbabySad", mom, "wantBabyForIceCream", "hitPlaceBaby4", [this] {
    moveTo(heroine, "baby4", "lookDadSad");
    poseNow(mom, "lookDad");
    poseNow(dad, "dial_letsIcecream");
    poseNow(ashley, "lookDad");
    updateScoreBar();
  });
  drop("DashleyDad", dad, "wantIceCream", "hitPlaceAshleyDad", [this] {
    canClickPopcornSeller = true;
    moveTo(dad, "dad2", "talkWithIcecreamVendor");
    canClickIcecreamVendor = false;
    pose("iceCreamCounter", "lookDad");
    moveTo(ashley, "ashley2", "normal");
    poseNow(mom, "lookBaby");
    poseNow(heroine, "dial_EatPopcorn");
    met(heroine);
    updateScoreBar();
  });
  drop("DbabyMom", mom, "clickUsForPopcorn", "hitPlaceBabyMomForPopcorn", [this] {
    setPresses("hitBabyMomForPopcorn", false);
    canClickPopcornSeller = false;
    moveTo(mom, "mom3", "normal");
    moveTo(heroine, "baby3", "normal");
    // Over Lumi on the side away from mom, so that it reads as hers.
    heroine.bubble.aim({556, 356}, 1.2f, 0);
    ask(heroine, "wantSeller");
    updateScoreBar();
  });
  drop("Dpopcorn", heroine, "wantPopcornCup", "baby3", [this] {
    poseNow(heroine, "eatPopcorn");
    updateScoreBar();
    randActionWantPopcorn();
  });
  drop("Dpopcorn", mom, "wantPopcornCup", "mom3.hitMom3", [this] {
    poseNow(mom, "eatPopcorn");
    updateScoreBar();
    randActionWantPopcorn();
  });
  drop("DiAsh", ashley, "wantIceCreamCone", "hitAshleyForIceCream", [this] {
    poseNow(ashley, "eatIceCream");
    updateScoreBar();
    randActionWantIceCreamCone();
  });
  drop("DiDad", dad, "wantIceCreamCone", "hitDadForIceCream", [this] {
    poseNow(dad, "eatIceCream");
    updateScoreBar();
    randActionWantIceCreamCone();
  });
  drop("DbabySad", heroine, "wantDadForStare", "hitBabyForStare", [this] {
    moveTo(heroine, "baby2", "stareDad");
    poseNow(dad, "laughAtBaby");
    playEffects("laughDad");
    poseNow(ashley, "laughAtBaby");
    playEffects("laughAshley");
    updateScoreBar();
    startHold();
  });
  drop("Dmom", mom, "wantBabyForPatchUp", "hitPlaceMomForPatchUp", [this] {
    moveTo(mom, "mom1", "normal");
    poseNow(dad, "dial_patchUp");
    updateScoreBar();
  });
  drop("DallFour", dad, "wantEntrance", "hitPlaceAllFour", [this] {
    setPresses("hitAllFour", false);
    hide({"gateGoal"});
    canClickSecurity = false;
    moveTo(dad, "dad3", "lookSecurity");
    moveTo(mom, "mom2", "lookSecurity");
    moveTo(ashley, "ashley4", "lookSecurity");
    moveTo(heroine, "baby6", "lookSecurity");
    pose("security", "noAnim");
    updateScoreBar();
  });
  drop("DbabyAsh", heroine, "wantStatue", "hitPlaceBabyAshForStatue", [this] {
    setPresses("hitBabyAshForStatue", false);
    moveTo(ashley, "ashley3", "normal");
    moveTo(heroine, "baby5", "dial_momPhoto");
    updateScoreBar();
  });
  drop("Dticket", dad, "pickTicket", "hitSecurityForTicket", [this] {
    pose("security", "dial_canGoInside");
    poseNow(mom, "lookSecurity");
    poseNow(dad, "lookSecurity");
    updateScoreBar();
  });
}

// With nothing in hand: the wish that the press meets, or a prop's idle turn.
void Step1_Splasha::pressed(const std::string& name) {
  const auto pickUp = [this](Actor& who, std::string_view copy, std::initializer_list<std::string_view> blank,
                             std::initializer_list<std::string_view> open) {
    closeHint(who);
    for (const std::string_view holder : blank) pose(holder, "blank");
    for (const std::string_view area : open) setPresses(area, true);
    attachDragObject(copy);
  };
  if (name == "baby") {
    if (ready(heroine, "clickMeForStartingDial")) {
      closeHint(heroine);
      poseNow(heroine, "dial_counter");
      return pressMet(heroine);
    }
    if (ready(heroine, "wantSeeSawH")) {
      setPresses("hitSeaSawForShake", false);
      return pickUp(heroine, "Dbaby", {"baby"}, {});
    }
  } else if (name == "ashley" && ready(ashley, "wantSeeSawA")) {
    setPresses("hitSeaSawForShake", false);
    return pickUp(ashley, "Dashley", {"ashley"}, {});
  } else if (name == "counterBoard" && wants(heroine, "clickCounterBoard")) {
    heroine.nextAction.clear();
    pointAt(1);
    pose("counterBoard", 2);
    child("slider").gotoAndPlay(2);
    return updateScoreBar();
  } else if (name == "hitAshley" && ready(ashley, "wantSwingA")) {
    return pickUp(ashley, "Dashley", {"seeSaw.ashley"}, {"hitSwing"});
  } else if (name == "hitBaby" && ready(heroine, "wantToGoMom")) {
    child("seeSaw").setPressable(false);
    pose("seeSaw", "empty");
    return pickUp(heroine, "Dbaby", {}, {"hitPlaceBaby7"});
  } else if (name == "baby7") {
    if (ready(heroine, "wantHoldMomHand")) {
      closeHint(heroine);
      poseNow(heroine, "blank");
      poseNow(mom, "pullHand");
      return pressMet(heroine);
    }
    if (ready(heroine, "wantAshleySwing")) return pickUp(heroine, "Dbaby", {"baby7"}, {"hitPlaceBaby1"});
  } else if (name == "mom" && ready(heroine, "wantHoldMomHand")) {
    // Her bubble shows mom's hand taking hers: a child reaches for mom as readily as for Lumi.
    return pressed("baby7");
  } else if (name == "hitMomDad" && ready(dad, "wantSwingD")) {
    setPresses("hitMomDad", false);
    return pickUp(dad, "DmomDad", {dad.current->name(), mom.current->name()}, {"hitPlaceMomDad"});
  } else if (name == "swing") {
    if (ready(dad, "wantAshleyFromSwing")) {
      pose("swing", "empty");
      return pickUp(dad, "DashleySob", {}, {"hitPlaceAshley1"});
    }
    if (posed("swing", "empty")) pose("swing", "shake");
  } else if (name == "baby1" && ready(mom, "wantBabyForIceCream")) {
    return pickUp(mom, "DbabySad", {"baby1"}, {"hitPlaceBaby4"});
  } else if (name == "hitDadAshley" && ready(dad, "wantIceCream")) {
    setPresses("hitDadAshley", false);
    return pickUp(dad, "DashleyDad", {dad.current->name(), ashley.current->name()}, {"hitPlaceAshleyDad"});
  } else if (name == "hitBabyMomForPopcorn" && ready(mom, "clickUsForPopcorn")) {
    return pickUp(mom, "DbabyMom", {mom.current->name(), heroine.current->name()},
                  {"hitPlaceBabyMomForPopcorn"});
  } else if (name == "hitSeller") {
    if (ready(heroine, "wantSeller")) {
      closeHint(heroine);
      pose("counter", "keepPopcorn");
      poseNow(heroine, "normal");
      return pressMet(heroine);
    }
    const bool talking = std::ranges::any_of(
        family, [](const Actor* who) { return who->current && labelFits(*who->current, "*dial*"); });
    if (canClickPopcornSeller && !posed("counter", "dial_wantSomething") && !talking &&
        !labelFits(*dad.current, "*askTicket*"))
      pose("counter", "dial_wantSomething");
  } else if (name == "popcorn") {
    // The cups stand at the seller's chest, where a child reaches for him.
    if (ready(heroine, "wantSeller")) return pressed("hitSeller");
    for (auto [who, cup] : {std::pair{&heroine, "p1"}, {&mom, "p2"}}) {
      if (!ready(*who, "wantPopcornCup")) continue;
      // Mom's cup goes into her hands, where nothing else shows it on its way.
      pointAt(who == &mom ? 42 : 1);
      hide(std::string("counter.popcorn.") + cup);
      attachDragObject("Dpopcorn");
      return;
    }
  } else if (name == "hitIceCreamSeller") {
    if (ready(ashley, "wantIceCreamSeller")) {
      closeHint(ashley);
      poseNow(ashley, "normal");
      setPresses("hitIceCreamSeller", false);
      pose("iceCreamCounter", "giveIceCream");
      return pressMet(ashley);
    }
    if (canClickIcecreamVendor && !posed("iceCreamCounter", "lookFront"))
      pose("iceCreamCounter", "lookFront");
  } else if (name == "hitIceCream") {
    for (auto [who, cone, area, copy] : {std::tuple{&ashley, "iAsh", "hitAshleyForIceCream", "DiAsh"},
                                         {&dad, "iDad", "hitDadForIceCream", "DiDad"}}) {
      if (!ready(*who, "wantIceCreamCone")) continue;
      pointAt(1);
      hide(std::string("iceCreamCounter.mc.handMC.") + cone);
      if (conePair_.drawnAll()) pose("iceCreamCounter", "normal");
      setPresses(area, true);
      attachDragObject(copy);
      return;
    }
  } else if (name == "baby3" && ready(heroine, "wantDadForStare")) {
    return pickUp(heroine, "DbabySad", {"baby3"}, {"hitBabyForStare"});
  } else if (name == "ashley2" && ready(ashley, "wantGiveIceCreamToBaby")) {
    closeHint(ashley);
    momCanFinishPopcorn = true;
    poseNow(ashley, "giveIceCream");
    return pressMet(ashley);
  } else if (name == "mom3" && ready(mom, "wantBabyForPatchUp")) {
    return pickUp(mom, "Dmom", {"mom3"}, {"hitPlaceMomForPatchUp"});
  } else if (name == "hitAllFour" && ready(dad, "wantEntrance")) {
    setPresses("hitAllFour", false);
    for (const Actor* who : family) who->current->gotoAndStop("blank");
    return pickUp(dad, "DallFour", {}, {"hitPlaceAllFour"});
  } else if (name == "ashley4" && ready(ashley, "clickMeForEatIceCream")) {
    closeHint(ashley);
    poseNow(ashley, "finishIceCream");
    return pressMet(ashley);
  } else if (name == "hitBabyAshForStatue" && ready(heroine, "wantStatue")) {
    setPresses("hitBabyAshForStatue", false);
    return pickUp(heroine, "DbabyAsh", {heroine.current->name(), ashley.current->name()},
                  {"hitPlaceBabyAshForStatue"});
  } else if (name == "mom2" && ready(mom, "clickMeWantCamera")) {
    closeHint(mom);
    poseNow(mom, "takePhoto");
    poseNow(ashley, "pose");
    poseNow(heroine, "pose");
    return pressMet(mom);
  } else if (name == "dad3" && ready(dad, "clickMeForFinalTicket")) {
    closeHint(dad);
    poseNow(dad, "removeTicket");
    return pressMet(dad);
  } else if (name == "hitDadTicket" && ready(dad, "pickTicket")) {
    poseNow(dad, "normal");
    return pickUp(dad, "Dticket", {}, {"hitSecurityForTicket"});
  } else if (name == "security") {
    if (canClickSecurity && !posed("security", "lookLeftRight")) pose("security", "lookLeftRight");
  } else if (name == "hitSeaSawForShake") {
    if (posed("seeSaw", "empty")) pose("seeSaw", "shake");
  }
}

}  // namespace glowbox::splasha
