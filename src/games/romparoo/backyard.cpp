/*
 * Runs a garden party level as a chain of orders kept in nextAction. An order is shown in a bubble
 * by askLumi, askPet or askFriend; pressTable decides what may then be picked up, actProp points
 * the hand and opens the drop area, and the matching row of drops scores, changes poses and sets
 * the next order. Between orders, timed follow-ups and story callbacks from the clips carry the
 * scene on. The pos flags record which copy of a character is present, and presses, drops and
 * moods depend on them. The text of an order must be the same in each table that mentions it.
 */
#include "backyard.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox::romparoo {
namespace {

// The keys are the names by which playEffects() and the mood tables call for a sound. Some of
// those ending in Liam or Jake are put together at run time, for instance "$sob" and "Jake" to
// "sobJake", so a search for the full key may find just this row.
const EffectTable kOwnEffects{
    .plays = {{"doorBell", SOUND_DOORBELL},  {"doorOpen", SOUND_DOORO},
              {"doorClose", SOUND_DOORC},    {"no", SOUND_NO},
              {"appear", SOUND_APPEAR},      {"fishJump", SOUND_JUMPF},
              {"splash", SOUND_SPLASH},      {"eat", SOUND_EAT},
              {"hiBaby", SOUND_HI},          {"drink", SOUND_DRINK},
              {"thanx", SOUND_THANX},        {"bunnyEat", SOUND_EATR},
              {"catNo", SOUND_NOC},          {"catEat", SOUND_EATC},
              {"catDrink", SOUND_DRINKC},    {"cageShake", SOUND_SHAKE},
              {"drum", SOUND_DRUM},          {"piano", SOUND_PIANO},
              {"laughLiam", SOUND_LAUGHB2},  {"watchLiam", SOUND_WATCHB2},
              {"tenseLiam", SOUND_TENSEDB2}, {"sobLiam", SOUND_SOBB2},
              {"laughJake", SOUND_LAUGHB1},  {"watchJake", SOUND_WATCHB1},
              {"tenseJake", SOUND_TENSEDB1}, {"sobJake", SOUND_SOBB1},
              {"hiJake", SOUND_HIB1},        {"birdEat", SOUND_EATB}},
};
// Has to follow kOwnEffects: globals of one source file are initialised in the order they are
// written, and joined() reads that table. The level's rules keep the address of this one, so it
// has to outlive the level.
const EffectTable kEffects = joined({&everyPartyLevel(), &kOwnEffects});

// Where each order's bubble opens: over whoever asks, its tail towards them.
struct Place {
  // Compared as a whole with the order being asked; place() takes the first row that matches.
  const char* order;
  Point at;
  bool mirrored;
  // Turned over, hanging from its tail.
  bool upsideDown = false;
  // The tail swung clockwise from its slant, in the bubble's own turn: beside a head with no room above it.
  float turn = 0;
  // Large enough that a place in it is told at half size; a little smaller where there is no room.
  float size = 1.3F;
};
// Spots that orders can share. kLumiAtTable serves five rows below, so moving it moves five
// bubbles at once, while an order with a spot of its own writes the point in its row.
constexpr Point kLumiAtTable{216, 238}, kLumiAtDoor{284, 116}, kLumiInYard{420, 186},
    kLumiByTrampoline{620, 222}, kLumiInSandPit{110, 212}, kBird{560, 126}, kCatOnChairRight{326, 252},
    kBirdOnSwing{428, 271}, kCharlieOnSwing{722, 110}, kCatOnChair{138, 266}, kRoxy{610, 248},
    kBunnyAtSandPit{116, 302}, kTommy{216, 184}, kJakeInYard{695, 181}, kJakeByTrampoline{350, 116},
    kJakeAtSandPit{274, 248}, kJakeAtTable{452, 232}, kLiamAtTable{560, 238}, kLiamAtHoop{706, 180};
// Mirrored, the tail points down to the left. By the trampoline Lumi's bubble stands at the height of her
// head, with its tail swung level, clear of the faces on the trampoline and the swings. In the sand pit it
// stands over her, its tail straight down: beside her it stood over Jake, and her wishes were taken for his.
constexpr Place kPlaces[] = {
    {"h_muffin1", kLumiAtTable, false},
    {"h_baby1", {230, 244}, false},
    {"h_baby7", {326, 128}, true, false, -40, 1.5F},
    {"h_baby2", kLumiInYard, false},
    {"h_baby3", kLumiByTrampoline, true, false, -40, 1.45F},
    {"open_door1", kLumiInSandPit, true, false, 40},
    {"h_baby8", kLumiInSandPit, true, false, 40},
    {"h_baby9", kLumiByTrampoline, true, false, -40, 1.36F},
    {"h_gift", kLumiInSandPit, true, false, 40, 1.5F},
    {"h_ribbon", kLumiInSandPit, true, false, 40},
    {"h_baby4", kLumiInYard, false},
    {"h_muffin2", kLumiAtTable, false},
    {"open_door2", kLumiAtTable, false},
    {"h_muffin3", kLumiAtTable, false},
    {"h_fish", kLumiAtTable, false},
    {"h_baby5", {230, 244}, false},
    {"h_hoop", {380, 116}, false},
    {"b_chilli", kBird, true},
    {"b_bird1", {352, 112}, false, false, -11, 1.4F},
    {"r_tramp", {220, 276}, false, false, -50},
    {"c_tramp", {525, 276}, true, false, -30},
    {"c_milk", kCatOnChairRight, true, false, 0, 1.45F},
    {"rx_cookie", kRoxy, true},
    {"r_carrot", kBunnyAtSandPit, true},
    {"b_chilli1", kBirdOnSwing, false, true},
    {"b_chilli2", kCharlieOnSwing, true, false, -40, 1.2F},
    {"c_ribbon", kCatOnChair, false},
    {"rx_ribbon", kRoxy, true},
    {"r_tub", kBunnyAtSandPit, true},
    {"t_tub", kTommy, true},
    {"j_tramp", kJakeInYard, true},
    {"j_jake3", kJakeByTrampoline, false},
    {"j_ribbon", kJakeAtSandPit, true},
    {"j_jake2", kJakeInYard, true},
    {"j_muffin", kJakeAtTable, true},
    {"l_sandwich", kLiamAtTable, true},
    {"j_juice", {366, 214}, true, false, 40},
    {"l_tweedy", {394, 226}, false},
    {"l_liam3", kLiamAtTable, true},
    {"l_hoop", kLiamAtHoop, true},
    {"l_tommy", {700, 190}, true, false, 0, 1.45F},
};

// Bubbles whose tail is drawn from the cloud's middle to a head of their own. Charlie, on Jake's hand, is
// asked for from above on the left, the tail ending at his hat: straight from above it ran on to Jake's face,
// level with it it ended between the two, and stopping short of him it was taken for Jake's.
struct Reach {
  // An order listed here is not looked up in kPlaces, because place() tries the reaches first.
  const char* order;
  BubbleReach at;
};
// Lumi in the sand pit holds the present right of her face: the tail comes down to her head left of it.
constexpr Reach kReaches[] = {
    {"ch_bird21", {{404, 248}, {538, 300}, 1.3F, false, kPartyTailEnd}},
    {"h_gift1", {{112, 206}, {84, 336}, 1.75F, true, kPartyTailEnd}},
};

// What the pick at an order arms: the hand, and the area that the copy is dropped on.
struct Arms {
  // actProp matches the order together with the copy, since one copy can serve many orders: Dbaby1
  // stands in nine rows.
  const char* order;
  const char* copy;
  const char* hand;
  // Null where the copy is dropped on a character, as with the muffin, the sandwich and the juice;
  // there is then no area to switch on.
  const char* area;
};
// An order may stand here once. lumiMoved searches by the order alone and uses the row's area
// without a check, so each order that carries Lumi needs a row, and that row needs an area. The
// pick opens the area and the right drop closes it again.
constexpr Arms kArms[] = {
    {"h_baby1", "Dbaby1", "drop_baby2", "hitBaby2"},
    {"h_baby7", "Dbaby1", "drop_baby5", "hitBaby5"},
    {"b_bird1", "Dbird1", "drop_bird1", "hitSwing1"},
    {"h_baby2", "Dbaby1", "drop_babyT", "hitBaby3"},
    {"r_tramp", "Dbunny1", "r_tramp", "hitTrampL"},
    {"c_tramp", "Dcat1", "c_tramp", "hitTrampR"},
    {"h_baby3", "Dbaby1", "drop_baby4", "hitBaby4"},
    {"pick_jake", "Djake", "drop_jake2", "hitJake2"},
    {"h_baby8", "Dbaby1", "drop_baby3", "hitBaby3"},
    {"ch_bird21", "Dcharlie", "drop_bird2", "hitSwing2"},
    {"j_tramp", "Djake", "drop_trampJ", "hitTrampJ"},
    {"h_baby9", "Dbaby1", "drop_baby4", "hitBaby4"},
    {"j_jake3", "Djake", "drop_jake31", "hitJake3"},
    {"h_gift1", "Dgift", "drop_gift", "hitGift2"},
    {"h_ribbon", "Dbaby1", "drop_babyR", "hitBabyR"},
    {"j_ribbon", "Djake", "drop_jakeR", "hitJakeR"},
    {"c_ribbon", "Dcat1", "drop_catR", "hitCatR"},
    {"rx_ribbon", "Droxy1", "drop_roxyR", "hitRoxyR"},
    {"r_tub", "Dbunny1", "drop_bunnyT", "tub"},
    {"h_baby4", "Dbaby1", "drop_baby6", "hitBaby6"},
    {"j_jake2", "Djake", "drop_jake3", "hitJake4"},
    {"l_liam1", "Dliam", "drop_liam3", "hitLiam3"},
    {"t_tub", "Dtommy1", "drop_tommyT", "tub"},
    {"l_tweedy", "Dtweedy1", "drop_tweedy", "tub"},
    {"l_liam3", "Dliam", "drop_liam4", "hitLiam4"},
    {"h_fish", "Dfish1", "drop_fish", "hitTramp"},
    {"h_baby5", "Dbaby1", "drop_baby3", "hitBaby3"},
    {"h_muffin1", "Dmuffin", "drop_muffin", nullptr},
    {"l_sandwich", "Dsandwich", "drop_sandwich", nullptr},
    {"j_juice", "Djuice", "drop_juice", nullptr},
};

// Lumi is carried to the sand pit sitting, elsewhere standing.
bool toSandPit(std::string_view order) { return order == "h_baby3" || order == "h_baby9"; }

}  // namespace

// Sets the level's rules and builds the follow-ups, which are lists of counts with the action due
// at each count. The actions capture this and look at the scene when they run, so one follow-up
// can serve several moments of the story by testing nextAction or what is showing. They count on
// the one loopCnt, so two that ran at the same time would be on the same counter.
Step3_Romparoo::Step3_Romparoo(Game& game)
    : Step_Romparoo(game, {.number = 3,
                           .effects = &kEffects,
                           .ticksPerSecond = 31,
                           .bar{.window = 4, .interval = 2},
                           .petBubbleDelay = 4,
                           .holdTicks = 15,
                           .bonusPerSecond = 10,
                           .winner = "baby3",
                           .winPose = "end_laugh"}),
      // The timed follow-ups, all on the shared count. The pets chat at the window; then Lumi wants out.
      chat_(loopCnt, {{4,
                       [this] {
                         // The chat text is in view from count 4 until count 16, where it is
                         // hidden and rewound.
                         pose("bunny1", "talk");
                         pose("cat1", "talk");
                         show("text_CB");
                         child("text_CB").gotoAndPlay(1);
                       }},
                      {16,
                       [this] {
                         pose("bunny1", "bangs");
                         pose("cat1", "bangs");
                         hide("text_CB");
                         child("text_CB").gotoAndStop(1);
                         // The eating sound is ended together with the pose it went with, before
                         // Lumi turns normal and asks.
                         stopSound(SOUND_EAT);
                         pose("baby6", "normal");
                         setPresses("baby6", true);
                         // Reached once both opening orders are served. With this order open, a
                         // press on baby6 lifts her for the first carry.
                         askLumi("h_baby1");
                       }}}),
      // Lumi opens the garden door.
      doorOpening_(loopCnt, {{3, [this] { pose("baby2", "open_door"); }}}),
      // The bunny, then the cat, wants to join Lumi on the trampoline.
      toTrampoline_(loopCnt, {{4,
                               [this] {
                                 // Used twice: lumiMoved starts it with r_tramp and the bunny's
                                 // drop starts it again with c_tramp, so the order tells whose
                                 // turn it is.
                                 const bool bunny = orderIs("r_tramp");
                                 const char* who = bunny ? "bunny2" : "cat2";
                                 pose(who, "normal");
                                 setPresses(who, true);
                                 askPet(bunny ? bunny_ : cat_, nextAction);
                               }}}),
      // Lumi gets off the trampoline.
      offTrampoline_(loopCnt, {{8,
                                [this] {
                                  // On her first stay the trampoline is posed "lumi" and there is
                                  // a jump to end. On the second it is posed "jake" and this part
                                  // is skipped. Either way she comes back as baby3 and asks what
                                  // the starting drop left in nextAction, h_baby3 the first time
                                  // and h_baby9 the second.
                                  if (posed("trampoline", "lumi")) {
                                    pose("trampoline.t1.baby", 1);
                                    stopSound(SOUND_JUMP);
                                  }
                                  hide("trampoline.t1.baby");
                                  arrive("baby3");
                                  askLumi(nextAction);
                                }}}),
      // After the first carry to the sand pit she builds while the pets come off the trampoline; after the
      // second, Roxy comes for the house.
      sandPlay_(loopCnt, {{3, [this] { lumiAtSandPit(); }},
                          {15,
                           [this] {
                             if (!posed("trampoline", "lumi")) return;
                             hide("trampoline.t1.bunny");
                             arrive("bunny3");
                             rest(bunny_);
                             pose("bunny3", "jump_sand");
                           }},
                          {28,
                           [this] {
                             if (!posed("trampoline", "lumi")) return;
                             hide("trampoline.t1.cat");
                             stopSound(SOUND_JUMP);
                             arrive("cat3");
                             pose("cat3", "jump_sand");
                             // Has to be the last change. The steps at 15 and 28 both test for the
                             // "lumi" pose, so a trampoline reset at 15 would leave the cat on it.
                             pose("trampoline", 1);
                           }}}),
      sandHouse_(loopCnt, {{3,
                            [this] {
                              lumiAtSandPit();
                              // Chains on to wreck_. Jake is not at the pit yet, so that follow-up
                              // takes the branch in which Roxy goes for the house.
                              wreck_.start();
                            }}}),
      // The doorbell: a friend and a pet wait at the gate.
      bell_(loopCnt, {{5,
                       [this] {
                         // Frame 1 is the bell at rest. gateOpened puts it back there, without
                         // which the second visit could not ring. The order says who comes:
                         // open_door1 brings Jake and Roxy, open_door2 brings Liam and Tommy.
                         if (!posed("bell", 1)) return;
                         show(orderIs("open_door1") ? "jake1" : "liam1");
                         show(orderIs("open_door1") ? "roxy0" : "tommy0");
                         pose("bell", 2);
                         playEffects("doorBell");
                       }},
                      {12,
                       [this] {
                         // Nothing is asked if the gate already stands open; it is on frame 1
                         // while closed.
                         if (!posed("gate", 1)) return;
                         if (orderIs("open_door1")) {
                           pose("baby4", "normal");
                           show("baby4.sand");
                         } else {
                           pose("baby6", "normal");
                           pose("jake4", "normal");
                         }
                         askLumi(nextAction);
                       }}}),
      // Someone speaks, by who is there.
      talk_(loopCnt, {{3,
                       [this] {
                         // A pick hides its source, so the copy of Lumi that is in view tells
                         // which scene this is. Here baby3 means the closing show, for which the
                         // fish tub and the trampoline make room.
                         if (showing("baby3")) {
                           pose("baby3", "pet_show");
                           hide({"fish2", "trampoline"});
                         } else if (showing("baby4")) {
                           pose("jake2", "nice");
                           pose("baby4", "look_jake3");
                           show("baby4.sand");
                         } else if (showing("baby6") && showing("liam3") && orderIs("j_jake2")) {
                           // With Lumi at the table the order separates two scenes. liamIn leaves
                           // j_jake2 as the sign for Liam's greeting; after Tommy's jump the order
                           // is h_fish, so the branch below this one runs and she just talks.
                           pose("jake4", "look_ribbon");
                           pose("baby6", "look_liam");
                           pose("liam3", "say_hi");
                         } else if (showing("baby6")) {
                           pose("baby6", "talk");
                         }
                       }}}),
      // Roxy goes for the sand house; or, with Jake beside Lumi, he comforts her.
      wreck_(loopCnt, {{5,
                        [this] {
                          // The drop of j_jake3 shows jake3 before it starts this follow-up, and
                          // that is how the second run differs from the first.
                          if (showing("jake3")) return pose("jake3", "dnt_cry");
                          pose("roxy1", "destroySand");
                          stopSand = true;
                        }}}),
      // Tommy shakes himself dry and goes to jump through the hoop.
      tommyShakes_(loopCnt, {{4, [this] { pose("tommy1", "shake"); }},
                             {9, [this] { pose("tommy1", "normal"); }},
                             {11,
                              [this] {
                                // Tommy's own clip stays hidden during the jump; hoopLDone shows
                                // it again.
                                hide("tommy1");
                                pose("liam4", "tommy_jump");
                              }}}),
      // Lumi shows off her pets.
      lovely_(loopCnt, {{4, [this] { pose("baby5", "talk1"); }}}),
      // The hand points at the friend at the gate.
      atGate_(loopCnt, {{4,
                         [this] {
                           const char* pal = showing("jake1") ? "jake1" : "liam1";
                           if (!showing(pal)) return;
                           // The press rows for jake1 and liam1 require the hand to point at them,
                           // so until this count a press on a friend at the gate picks up nothing.
                           pointAt(showing("jake1") ? "pick_jake" : "pick_liam");
                           setPresses(pal, true);
                         }}}),
      // Jake says hello.
      greeting_(loopCnt, {{3,
                           [this] {
                             if (showing("jake2")) pose("jake2", "hi_lumi");
                           }}}),
      // The carousel ride ends.
      rideOver_(loopCnt, {{9, [this] {
                             // The clips whose names end in R are shown while a rider is away.
                             // ridesCarousel, lumiMoved and Jake's own drop make the opposite
                             // exchange when someone gets on.
                             hide({"ribbon.r1.baby", "ribbon.r1.jake"});
                             show({"ribbon.r1.babyR", "ribbon.r1.jakeR"});
                             arrive("baby5");
                             // Raises posJ2, without which the later press on jake2 for j_jake2
                             // would find no matching row.
                             arrive("jake2");
                             pose("jake2", "normal");
                             askLumi(nextAction);
                           }}}) {
  // The tables are filled in the body, when the members they refer to exist. Their lambdas hold
  // this, so the level has to stay at one address.
  waitersAndTables();
  followUpsOf();
  // Copies that stand for characters, with the present counted among them. Plain things such as
  // Dmilk or Dcookie are left out.
  carriedCharacters = {"Dbaby1", "Dbird1", "Dcat1",    "Dbunny1", "Djake", "Dcharlie",
                       "Dliam",  "Droxy1", "Dtweedy1", "Dtommy1", "Dgift"};
  // giftInHand begins this hold with the laugh1 pose. When it ends the laughter is silenced and
  // Lumi asks h_gift, which the drop of j_jake3 left in nextAction.
  holdEnds = {{"baby4", "laugh1", [this] {
                 playEffects("stopLaugh");
                 stopSounds({SOUND_LAUGHR, SOUND_LAUGHB1, SOUND_LAUGHB2});
                 pose("baby4", "normal");
                 pose("bunny3", "normal");
                 askLumi(nextAction);
               }}};
}

void Step3_Romparoo::waitersAndTables() {
  makeLumi(
      lumi_,
      [this]() -> Clip* {
        // The first raised flag wins, so no two of them should be up together. Null comes back
        // while Lumi is carried, as actProp lowers them all, and while she is on the trampoline or
        // the carousel, where lumiMoved raises none.
        for (const auto& [flag, copy] : {std::pair{posH2, "baby2"},
                                         {posH3, "baby3"},
                                         {posH4, "baby4"},
                                         {posH5, "baby5"},
                                         {posH6, "baby6"}})
          if (flag) return &child(copy);
        return nullptr;
      },
      "Dbaby1",
      // Holding the present she frets whether she waits or not.
      [](const Condition& waits) {
        // The first row has no condition, so she grows tense even when no order is open. The other
        // two need her to be waiting, and swing her between tense_gift and sob_gift.
        return MoodTable{
            {.from = "normal_gift", .to = "tense_gift", .effect = "tense", .only = "baby4"},
            {.from = "tense_gift", .to = "sob_gift", .effect = "sob", .when = waits, .only = "baby4"},
            {.from = "sob_gift",
             .to = "tense_gift",
             .effect = "stopSob,tense",
             .when = waits,
             .only = "baby4"}};
      },
      {{.from = "normal_gift", .to = "tense_gift", .effect = "tense", .only = "baby4"},
       {.from = "tense_gift", .to = "sob_gift", .effect = "sob", .only = "baby4"}},
      /*looksFirst=*/true);
  lumi_.moodTicks = 60;
  // After a wrong press a normal bird turns angry, and the closing "*" row with kStays leaves him
  // as he is in his other poses. The upset tables of the other pets end with the same row.
  bird_ = {
      .name = "bird",
      .live = [this]() -> Clip* {
        if (posB1) return &child("bird1");
        // On the swing the bird is a clip inside swing1, so the swing's pose is checked before
        // that clip is looked for.
        if (posBS && posed("swing1", "swing")) return find("swing1.s1.bird");
        return nullptr;
      },
      .carriedAs = {"Dbird1"},
      .frets = {{.from = "normal", .to = "angry", .effect = "birdAngry"}},
      .upset = {{.from = "normal", .to = "angry", .effect = "birdAngry"}, {.from = "*", .to = kStays}},
      .loops = kBirdLoops,
      .loopPoses = {{"angry", SOUND_ANGRYB}, {"laugh", SOUND_LAUGHB}, {"sing", SOUND_SINGB}},
      .moodTicks = 60,
  };
  // cat1, the copy at the window, has the flag posC1 but is not live here: until the cat has come
  // out as cat2 it neither waits nor frets.
  cat_ = {
      .name = "cat",
      .live = [this]() -> Clip* { return posC2   ? &child("cat2")
                                         : posC3 ? &child("cat3")
                                                 : nullptr; },
      .carriedAs = {"Dcat1"},
      .frets = {{.from = "normal", .to = "watch", .effect = "catWatch"}},
      .upset = {{.from = "normal", .to = "watch", .effect = "catWatch"}, {.from = "*", .to = kStays}},
      .loops = kCatLoops,
      .loopPoses = {{"watch", SOUND_WATCHC}, {"angry", SOUND_ANGRYC}, {"laugh", SOUND_LAUGHC}},
      .moodTicks = 60,
  };
  // As with the cat, the window copy bunny1 is left out, so posR1 alone gives no live clip.
  bunny_ = {
      .name = "bunny",
      .live = [this]() -> Clip* { return posR2   ? &child("bunny2")
                                         : posR3 ? &child("bunny3")
                                                 : nullptr; },
      .carriedAs = {"Dbunny1"},
      .frets = {{.from = "normal", .to = "sad", .effect = "bunnySob"}},
      .upset = {{.from = "normal", .to = "sad", .effect = "bunnySob"}, {.from = "*", .to = kStays}},
      .loops = kBunnyLoops,
      .loopPoses = {{"sad", SOUND_SOBR}, {"laugh", SOUND_LAUGHR}},
      .moodTicks = 60,
  };
  // A friend who waits goes from normal through watch and tense to sob, and from then on swings
  // between sob and tense. The "$" marks where the friend's name has to be joined on.
  const MoodTable friendFrets = {{.from = "normal", .to = "watch", .effect = "$watch"},
                                 {.from = "watch", .to = "tense", .effect = "$tense"},
                                 {.from = "tense", .to = "sob", .effect = "$sob"},
                                 {.from = "sob", .to = "tense", .effect = "$tense"}};
  // Takes the table by value, so friendFrets keeps its marks and can be used for both friends. For
  // "Liam" the effect "$watch" loses its first character and becomes "watchLiam"; an effect
  // without the mark is left alone.
  const auto named = [](MoodTable table, const std::string& who) {
    for (MoodStep& step : table)
      if (step.effect.starts_with('$')) step.effect = step.effect.substr(1) + who;
    return table;
  };
  // In the upset table the rows for jake5 stand ahead of the general rows for the same poses. They
  // take jake5 from normal to tense, where the general row leads to watch.
  jake_ = {
      .name = "Jake",
      .live = [this]() -> Clip* {
        // The copies he can stand as are tried before posJT. Once roxyDestroyBack has raised posJ5
        // he is therefore found as jake5, even with posJT still up.
        for (const auto& [flag, copy] :
             {std::pair{posJ2, "jake2"}, {posJ3, "jake3"}, {posJ4, "jake4"}, {posJ5, "jake5"}})
          if (flag) return find(copy);
        // Only his loops are heard there.
        return posJT ? find("trampoline.t1") : nullptr;
      },
      .carriedAs = {"Djake"},
      .frets = named(friendFrets, "Jake"),
      .upset = named({{.from = "normal", .to = "tense", .effect = "$tense", .only = "jake5"},
                      {.from = "watch", .to = "tense", .effect = "$tense", .only = "jake5"},
                      {.from = "normal", .to = "watch", .effect = "$watch"},
                      {.from = "watch", .to = "tense", .effect = "$tense"},
                      {.from = "tense", .to = "sob", .effect = "$sob"},
                      {.from = "*", .to = kStays}},
                     "Jake"),
      .loops = {SOUND_WATCHB1, SOUND_TENSEDB1, SOUND_SOBB1},
      .loopPoses = {{"sob", SOUND_SOBB1}, {"watch", SOUND_WATCHB1}, {"tense", SOUND_TENSEDB1}},
      .moodTicks = 50,
  };
  // Liam's poses with the hoop in his hand, placed in front of his plain rows both for waiting and
  // for wrong presses. From normal_hoop he turns tense, then swings between tense_hoop and
  // sob_hoop.
  const MoodTable withHoop = {
      {.from = "normal_hoop", .to = "tense_hoop", .effect = "tenseLiam", .only = "liam4"},
      {.from = "tense_hoop", .to = "sob_hoop", .effect = "sobLiam", .only = "liam4"},
      {.from = "sob_hoop", .to = "tense_hoop", .effect = "tenseLiam", .only = "liam4"}};
  liam_ = {
      .name = "Liam",
      .live = [this]() -> Clip* {
        for (const auto& [flag, copy] : {std::pair{posL2, "liam2"}, {posL3, "liam3"}, {posL4, "liam4"}})
          if (flag) return find(copy);
        return nullptr;
      },
      .carriedAs = {"Dliam"},
      .frets = withHoop + named(friendFrets, "Liam"),
      .upset = withHoop + named({{.from = "normal", .to = "watch", .effect = "$watch"},
                                 {.from = "watch", .to = "tense", .effect = "$tense"},
                                 {.from = "tense", .to = "sob", .effect = "$sob"},
                                 {.from = "*", .to = kStays}},
                                "Liam"),
      .loops = {SOUND_WATCHB2, SOUND_TENSEDB2, SOUND_SOBB2},
      .loopPoses = {{"sob", SOUND_SOBB2}, {"watch", SOUND_WATCHB2}, {"tense", SOUND_TENSEDB2}},
      .moodTicks = 50,
  };
  // Jake's and Liam's pets turn tense without a sound, and stay so.
  const MoodTable petFrets = {{.from = "normal", .to = "tense"}};
  const MoodTable petUpset = {{.from = "normal", .to = "tense"}, {.from = "*", .to = kStays}};
  tommy_ = {.name = "Tommy",
            .live = [this]() -> Clip* { return posT1 ? find("tommy1") : nullptr; },
            .carriedAs = {"Dtommy1"},
            .frets = petFrets,
            .upset = petUpset,
            .moodTicks = 60};
  roxy_ = {.name = "Roxy",
           .live = [this]() -> Clip* { return posRX1 ? find("roxy1") : nullptr; },
           .carriedAs = {"Droxy1"},
           .frets = petFrets,
           .upset = petUpset,
           .moodTicks = 60};
  // Fills the waiter's part for orders that have no character to fret over them. It has no live
  // copy and is kept out of waiters.
  nobody_ = {.name = "nobody"};
  waiters = {&lumi_, &bird_, &cat_, &bunny_, &jake_, &liam_, &tommy_, &roxy_};

  // Has to come first: it assigns drops, while the two calls after it append to it. In another
  // order the rows added before it would be lost.
  dropsOfPets();
  dropsOfFriends();
  dropsOfLumi();
  pressesOf();
}

void Step3_Romparoo::dropsOfPets() {
  // A thing is dropped while the bubble still shows the order, so its row uses this test. A
  // carried pet has closed the bubble at its pick, so the rows for pets check the order and the
  // hand that the pick pointed.
  const auto petAsks = [this](const char* order) { return when(hint, order); };
  drops = {
      {.copy = "Dchilli",
       .when = [this, petAsks] { return posB1 && petAsks("b_chilli")(); },
       .target = "bird1",
       .then =
           [this] {
             // The rows share a pattern: rightAction closes the bubbles and scores, the receiver
             // is posed, rest ends the waiting, and the next order is either asked at once or left
             // in nextAction for a follow-up to ask.
             rightAction();
             pose("bird1", "chilli");
             playEffects("birdEat");
             rest(bird_);
             // The two opening orders can come either way round, so the next one is drawn and not
             // named here.
             showRandomHint();
           }},
      {.copy = "Dbird1",
       .when = [this] { return orderIs("b_bird1") && pointsAt("drop_bird1"); },
       .target = "hitSwing1",
       .then =
           [this] {
             rightAction();
             setPresses("hitSwing1", false);
             pose("swing1", "swing");
             // Comes after swing1 is posed, as the bird is looked for inside that pose. posBS then
             // makes this bird the live one, now that the pick has lowered posB1.
             pose("swing1.s1.bird", "sing");
             posBS = true;
             playEffects("birdSing");
             rest(bird_);
             pose("baby5", "normal");
             askLumi("h_baby2");
           }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("r_tramp") && pointsAt("r_tramp"); },
       .target = "hitTrampL",
       .then =
           [this] {
             rightAction();
             setPresses("hitTrampL", false);
             show("trampoline.t1.bunny");
             rest(bunny_);
             // Set before the start, because toTrampoline_ reads the order to see that it is the
             // cat's turn.
             nextAction = "c_tramp";
             toTrampoline_.start();
           }},
      {.copy = "Dcat1",
       .when = [this] { return orderIs("c_tramp") && pointsAt("c_tramp"); },
       .target = "hitTrampR",
       .then =
           [this] {
             rightAction();
             setPresses("hitTrampR", false);
             show("trampoline.t1.cat");
             rest(cat_);
             pose("cat2", "normal");
             nextAction = "h_baby3";
             offTrampoline_.start();
           }},
      {.copy = "Dmilk",
       .when = [this, petAsks] { return posC3 && petAsks("c_milk")(); },
       .target = "cat3",
       .then =
           [this] {
             rightAction();
             pose("cat3", "milk");
             playEffects("catDrink");
             rest(cat_);
             // Not asked yet: bell_ rings at its count 5 and lets Lumi ask at count 12.
             nextAction = "open_door1";
             bell_.start();
           }},
      {.copy = "Dcharlie",
       .when = [this] { return orderIs("ch_bird21") && pointsAt("drop_bird2"); },
       .target = "hitSwing2",
       .then =
           [this] {
             rightAction();
             setPresses("hitSwing2", false);
             pose("swing2", "swing");
             pose("swing1.s1.bird", "sing");
             playEffects("birdSing");
             pose("jake2", "normal");
             // Charlie's drop leads to Jake, who now wants to go on the trampoline himself; the
             // press on jake2 accepts this order.
             askFriend(jake_, "j_tramp");
           }},
      {.copy = "Dcookie",
       .when = [this, petAsks] { return posRX1 && petAsks("rx_cookie")(); },
       .target = "roxy1",
       .then =
           [this] {
             rightAction();
             pose("roxy1", "eat");
             rest(roxy_);
             pose("bunny3", "normal");
             askPet(bunny_, "r_carrot");
           }},
      {.copy = "Dcarrot",
       .when = [this, petAsks] { return posR3 && petAsks("r_carrot")(); },
       .target = "bunny3",
       .then =
           [this] {
             rightAction();
             pose("bunny3", "eat");
             rest(bunny_);
             pose("swing1.s1", 1);
             // Normal is the pose from which the bird's fretting starts, so he is taken out of his
             // song before he is made to wait.
             pose("swing1.s1.bird", "normal");
             askPet(bird_, "b_chilli1");
           }},
      {.copy = "Dchilli",
       .when = petAsks("b_chilli1"),
       .target = "swing1",
       .then =
           [this] {
             rightAction();
             pose("swing1.s1.bird", "chilli");
             playEffects("birdEat");
             rest(bird_);
             // This chilli goes to Charlie on swing2, who has no waiter of his own.
             askPet(nobody_, "b_chilli2");
           }},
      {.copy = "Dchilli",
       .when = petAsks("b_chilli2"),
       .target = "swing2",
       .then =
           [this] {
             rightAction();
             pose("swing2", "chilli");
             // Leads to Lumi's second way off the trampoline; offTrampoline_ asks this order once
             // she is back as baby3.
             nextAction = "h_baby9";
             offTrampoline_.start();
           }},
      {.copy = "Dcat1",
       .when = [this] { return orderIs("c_ribbon") && pointsAt("drop_catR"); },
       .target = "hitCatR",
       .then =
           [this] {
             ridesCarousel("cat");
             rest(cat_);
             pose("roxy1", "normal");
             setPresses("roxy1", true);
             askPet(roxy_, "rx_ribbon");
           }},
      {.copy = "Droxy1",
       .when = [this] { return orderIs("rx_ribbon") && pointsAt("drop_roxyR"); },
       .target = "hitRoxyR",
       .then =
           [this] {
             ridesCarousel("roxy");
             rest(roxy_);
             pose("bunny3", "normal");
             askPet(bunny_, "r_tub");
           }},
      {.copy = "Dbunny1",
       .when = [this] { return orderIs("r_tub") && pointsAt("drop_bunnyT"); },
       .target = "tub",
       .then =
           [this] {
             rightAction();
             // The pick opened the tub as a drop area, and it is closed after the bath so that the
             // next bather's pick has to open it again.
             child("tub").setPressable(false);
             pose("tub", 2);
             show("tub.tub1.bunny");
             // Bunny, Tweedy and Tommy share one tub, so the other two are hidden when the first
             // of them gets in.
             hide({"tub.tub1.tweedy", "tub.tub1.tommy"});
             playEffects("splash");
             rest(bunny_);
             // Asked by rideOver_ once Lumi and Jake have left the carousel.
             nextAction = "h_baby4";
             rideOver_.start();
           }},
      {.copy = "Dtommy1",
       .when = [this] { return orderIs("t_tub") && pointsAt("drop_tommyT"); },
       .target = "tub",
       .then =
           [this] {
             rightAction();
             child("tub").setPressable(false);
             pose("tub", 2);
             showAt("tub.tub1.tommy", "splash");
             playEffects("splash");
             rest(tommy_);
             pose("liam3", "normal");
             setPresses("liam3", true);
             // Tommy's splash leads to Liam's order for Tweedy, who goes into the same tub.
             askFriend(liam_, "l_tweedy");
           }},
  };
}

void Step3_Romparoo::dropsOfFriends() {
  const auto friendAsks = [this](const char* order) { return when(hintF, order); };
  const Drops friends = {
      {.copy = "Dgift",
       .when = [this] { return posH4 && when(hintH, "h_gift1")(); },
       .target = "hitGift2",
       .then =
           [this] {
             // The present is dropped with Lumi's bubble still open. actProp closes no bubble for
             // Dgift, so the test on h_gift1 still holds at the drop.
             rightAction();
             setPresses("hitGift2", false);
             show("gift1");
             pose("baby4", "normal");
             pose("jake3", "normal");
             rest(jake_);
             askLumi("h_ribbon");
           }},
      {.copy = "Dmuffin",
       .when = [this, friendAsks] { return posJ4 && friendAsks("j_muffin")(); },
       .target = "jake4.hit",
       .then =
           [this] {
             rightAction();
             pose("jake4", "muffin");
             rest(jake_);
             // Brings the second visit: bell_ takes an order other than open_door1 to mean Liam
             // and Tommy.
             nextAction = "open_door2";
             bell_.start();
           }},
      {.copy = "Dsandwich",
       .when = [this, friendAsks] { return posL3 && friendAsks("l_sandwich")(); },
       .target = "liam3",
       .then =
           [this] {
             rightAction();
             pose("liam3", "eat");
             rest(liam_);
             pose("baby6", "normal");
             // Lumi's third muffin; its drop sends the story back to Jake, who then wants juice.
             askLumi("h_muffin3");
           }},
      {.copy = "Djuice",
       .when = [this, friendAsks] { return posJ4 && friendAsks("j_juice")(); },
       .target = "jake4.hit",
       .then =
           [this] {
             rightAction();
             pose("jake4", "juice");
             playEffects("drink");
             rest(jake_);
             pose("tommy1", "normal");
             setPresses("tommy1", true);
             askPet(tommy_, "t_tub");
           }},
      // Tweedy counts anywhere in the tub, whatever the hand shows.
      {.copy = "Dtweedy1",
       .when = [this] { return orderIs("l_tweedy"); },
       .target = "tub",
       .then =
           [this] {
             rightAction();
             show("tub.tub1.tweedy");
             pose("baby6", "normal");
             pose("jake4", "normal");
             pose("liam3", "let_me_show");
             rest(liam_);
             // Waits here until letMeshoeLiam asks it, after Liam has had his say.
             nextAction = "l_liam3";
           }},
      {.copy = "Dhoop",
       .when = [this, friendAsks] { return posL4 && friendAsks("l_hoop")(); },
       .target = "liam4",
       .then =
           [this] {
             rightAction();
             pose("liam4", "normal_hoop");
             // The order goes on in Liam's bubble, now for Tommy, whose area acting() opens.
             askFriend(liam_, "l_tommy");
           }},
      // Jake and Liam themselves: the pick closed their bubble.
      {.copy = "Djake",
       .when = [this] { return orderIs("pick_jake"); },
       .target = "hitJake2",
       .then = [this] { jakeIn(); }},
      {.copy = "Djake",
       .when = [this] { return orderIs("j_tramp"); },
       .target = "hitTrampJ",
       .then =
           [this] {
             rightAction();
             setPresses("hitTrampJ", false);
             show("trampoline.t1.jake");
             // Lets Jake's loop sounds follow the poses inside the trampoline. The pick lowered
             // the flags of his other copies, so the trampoline is what his live test finds.
             posJT = true;
             rest(jake_);
             pose("roxy1", "normal");
             askPet(roxy_, "rx_cookie");
           }},
      {.copy = "Djake",
       .when = [this] { return orderIs("j_jake3"); },
       .target = "hitJake3",
       .then =
           [this] {
             rightAction();
             setPresses("hitJake3", false);
             // Jake is shown before wreck_ starts, so that the follow-up takes its comforting
             // branch. h_gift then stays in nextAction until Lumi's laugh has ended.
             arrive("jake3");
             rest(jake_);
             nextAction = "h_gift";
             wreck_.start();
           }},
      {.copy = "Djake",
       .when = [this] { return orderIs("j_ribbon"); },
       .target = "hitJakeR",
       .then =
           [this] {
             rightAction();
             setPresses("hitJakeR", false);
             show("ribbon.r1.jake");
             hide("ribbon.r1.jakeR");
             // The milk changes to its second frame here, when the cat is about to ask for the
             // carousel.
             showAt("milk", 2);
             rest(jake_);
             pose("cat3", "normal");
             askPet(cat_, "c_ribbon");
           }},
      {.copy = "Djake",
       .when = [this] { return orderIs("j_jake2"); },
       .target = "hitJake4",
       .then =
           [this] {
             rightAction();
             setPresses("hitJake4", false);
             arrive("jake4");
             pose("baby6", "normal");
             rest(jake_);
             // Lumi's second muffin; its drop leads on to Jake's muffin.
             askLumi("h_muffin2");
           }},
      {.copy = "Dliam",
       .when = [this] { return orderIs("l_liam1"); },
       .target = "hitLiam3",
       .then = [this] { liamIn(); }},
      {.copy = "Dliam",
       .when = [this] { return orderIs("l_liam3"); },
       .target = "hitLiam4",
       .then =
           [this] {
             rightAction();
             setPresses("hitLiam4", false);
             arrive("liam4");
             askFriend(liam_, "l_hoop");
           }},
  };
  // Appended, as the pets' rows are already in the table.
  drops.insert(drops.end(), friends.begin(), friends.end());
}

void Step3_Romparoo::dropsOfLumi() {
  const auto lumiAsks = [this](const char* order) { return when(hintH, order); };
  // Makes the row for one carry of Lumi. Areas are shared, hitBaby3 by three of the orders below,
  // so the order in the test decides which move is meant. The names passed in are string literals,
  // which is why the lambdas can keep bare pointers.
  const auto moved = [this](const char* order, const char* area, const char* to) {
    return Drop{.copy = "Dbaby1",
                .when = [this, order] { return orderIs(order); },
                .target = area,
                .then = [this, to] { lumiMoved(to); }};
  };
  const Drops lumi = {
      moved("h_baby1", "hitBaby2", "baby2"),
      moved("h_baby7", "hitBaby5", "baby5"),
      moved("h_baby2", "hitBaby3", "trampoline"),
      moved("h_baby3", "hitBaby4", "baby4"),
      moved("h_baby8", "hitBaby3", "trampoline"),
      moved("h_baby9", "hitBaby4", "baby4"),
      moved("h_ribbon", "hitBabyR", "ribbon"),
      moved("h_baby4", "hitBaby6", "baby6"),
      moved("h_baby5", "hitBaby3", "baby3"),
      {.copy = "Dmuffin",
       .when =
           [this, lumiAsks] {
             return posH6 && (lumiAsks("h_muffin1")() || lumiAsks("h_muffin2")() || lumiAsks("h_muffin3")());
           },
       .target = "baby6.hit",
       .then =
           [this] {
             // Noted before askFriend puts a new order in nextAction. The three muffins lead on
             // differently: h_muffin1 to the draw of the opening orders, h_muffin2 to j_muffin and
             // h_muffin3 to j_juice.
             const bool first = orderIs("h_muffin1");
             const bool second = orderIs("h_muffin2");
             rightAction();
             pose("baby6", "muffin");
             silenceLumi();
             rest(lumi_);
             if (first) return showRandomHint();
             pose("jake4", "normal");
             askFriend(jake_, second ? "j_muffin" : "j_juice");
           }},
      {.copy = "Dfish1",
       .when = [this, lumiAsks] { return posH6 && lumiAsks("h_fish")(); },
       .target = "hitTramp",
       .then =
           [this] {
             rightAction();
             setPresses("hitTramp", false);
             // The fish goes into the trampoline's place as fish2, and with h_baby5 Lumi is then
             // carried over to stand there as baby3.
             show("fish2");
             pose("baby6", "normal");
             setPresses("baby6", true);
             silenceLumi();
             askLumi("h_baby5");
           }},
      {.copy = "DhoopF",
       .when = [this, lumiAsks] { return posH3 && lumiAsks("h_hoop")(); },
       .target = "baby3",
       .then =
           [this] {
             rightAction();
             // Out of sight while the fish jumps; hoopHDone shows both again.
             hide({"fish2", "trampoline"});
             pose("baby3", "fish_jumping");
             silenceLumi();
             rest(lumi_);
             busy = true;
             // This order stands in none of the level's tables, so no row that tests for an order
             // fits while the closing show runs.
             nextAction = "h_icon";
           }},
  };
  drops.insert(drops.end(), lumi.begin(), lumi.end());
}

void Step3_Romparoo::followUpsOf() {
  // Holds the address of each follow-up built in the constructor; one added there has to be added
  // here too.
  followUps = {&chat_, &doorOpening_, &toTrampoline_, &offTrampoline_, &sandPlay_, &sandHouse_, &bell_,
               &talk_, &wreck_,       &tommyShakes_,  &lovely_,        &atGate_,   &greeting_,  &rideOver_};
}

void Step3_Romparoo::setScreen() {
  // The shared band carries a music toggle, which this game does without.
  if (Clip* music = find("soundBn")) music->hide();
  // Copies that come into the story later. A name without a clip is passed over; the others are
  // hidden and take no presses until arrive() or a step of their own brings them in.
  for (const char* later :
       {"baby2", "baby3",  "baby4",  "baby5",   "bunny2", "bunny3", "cat2",   "cat3",  "fish2",
        "jake1", "jake2",  "jake3",  "jake4",   "jake5",  "liam1",  "liam3",  "liam4", "roxy0",
        "roxy1", "tommy0", "tommy1", "tweedy1", "sand1",  "gift1",  "text_CB"}) {
    if (!find(later)) continue;
    hide(later);
    setPresses(later, false);
  }
  // The scene opens with Lumi at the table and the bunny, the cat and the bird at their first
  // places. The flags have to agree with the copies left showing, because presses and moods go by
  // the flags and not by what is seen.
  posH6 = posR1 = posC1 = posB1 = true;
  // The two opening orders, drawn by showRandomHint before the fixed part of the story begins.
  randomArray = {"h_muffin1", "b_chilli"};
  child("baby6").setPresses(true, false);
  pose("baby6", "normal");
  pose("bunny1", "normal");
  pose("cat1", "normal");
  pose("bird1", "normal");
  // These places start closed. acting() or actProp() opens them when their order comes, and the
  // step that answers the order closes them again.
  for (const char* taken : {"hitCharlie", "hitGift", "hitGift1", "hitGift2", "hitTommy", "tub", "gate"})
    setPresses(taken, false);
}

// Orders

void Step3_Romparoo::showRandomHint() {
  rest(bird_);
  // With both opening orders served the pets' chat takes over, and it is the chat that opens the
  // bubble for h_baby1.
  if (randomArray.empty()) {
    nextAction = "h_baby1";
    return chat_.start();
  }
  // With two orders left the index is 0 or 1, with one left it is 0. The list is known not to be
  // empty at this point.
  const auto index = static_cast<std::ptrdiff_t>(game().device().random.below(int(randomArray.size())));
  const std::string order = randomArray[size_t(index)];
  // The drawn order was copied out just before; erasing it here keeps it from being drawn a second
  // time.
  randomArray.erase(randomArray.begin() + index);
  if (order == "b_chilli") {
    pose("bird1", "normal");
    askPet(bird_, order);
  } else {
    askLumi(order);
  }
}

// Tries kReaches, then kPlaces, and stops at the first table that knows the order. The comparison
// is exact, so open_door1 and open_door2 can stand in different places.
void Step3_Romparoo::place(const Bubble& bubble, std::string_view order) const {
  const auto* reach = std::ranges::find_if(kReaches, [order](const Reach& r) { return order == r.order; });
  if (reach != std::end(kReaches)) {
    bubble.reach(reach->at);
    return;
  }
  const auto* found = std::ranges::find_if(kPlaces, [order](const Place& p) { return order == p.order; });
  if (found != std::end(kPlaces)) {
    bubble.aim(found->at, found->size, found->turn, found->mirrored, found->upsideDown);
  } else {
    // An order in neither table leaves the bubble where its clip stands, at size 1 and without a
    // turn. Mirroring is read from the clip itself: a negative horizontal scale counts as
    // mirrored.
    bubble.aim(bubble.clip().position(), 1, 0, bubble.clip().stance().scale.x < 0);
  }
}

// Lumi asks through hintH, pets through hint and friends through hintF, and the tests in drops and
// pressTable name the bubble accordingly. place() comes first, both to have the bubble stand right
// when it opens and because the order is moved away in the next step.
void Step3_Romparoo::askLumi(std::string order) {
  place(hintH, order);
  ask(hintH, lumi_, std::move(order));
}

void Step3_Romparoo::askPet(Waiter& pet, std::string order) {
  place(hint, order);
  ask(hint, pet, std::move(order));
  // Charlie and the bird's second chilli ask with nobody waiting.
  if (&pet == &nobody_) rest(nobody_);
}

void Step3_Romparoo::askFriend(Waiter& pal, std::string order) {
  place(hintF, order);
  ask(hintF, pal, std::move(order));
}

void Step3_Romparoo::setPresses(std::string_view path, bool on) const {
  // A name without a clip is ignored, so callers need not test for one. The second argument keeps
  // the parts inside from being named by a press in place of the whole.
  if (Clip* found = find(path)) found->setPresses(on, false);
}

void Step3_Romparoo::rightAction() {
  // Right drops call this before they ask the next order; called afterwards, it would close the
  // bubble that had just been asked for.
  closeBubbles();
  updateScoreBar();
}

// Acting points: the hand shows what to take or press, for the orders whose thing is not in sight.
void Step3_Romparoo::acting(const Bubble& bubble, std::string_view order) {
  // The address of the bubble tells who is asking. What is opened here is what the press rows then
  // need, and for the gate and for Tommy the rows also test that the hand points there.
  if (&bubble == &hintH) {
    // A search for the shared part of the name covers both visits, open_door1 and open_door2;
    // gateOpened tells them apart.
    if (order.find("open_door") != std::string_view::npos) {
      pointAt("open_door");
      setPresses("gate", true);
    } else if (order == "h_gift") {
      setPresses("hitGift", true);
    } else if (order == "h_gift1") {
      pointAt("hand_gift");
      setPresses("hitGift1", true);
    }
  } else if (&bubble == &hint) {
    if (order == "ch_bird21") {
      setPresses("hitCharlie", true);
    } else if (order == "rx_cookie") {
      // The pick takes this hand away, and restore() points it here again if the cookie glides
      // home.
      pointAt("rx_cookie");
      setPresses("cookie", true);
    }
  } else if (&bubble == &hintF && order == "l_tommy") {
    setPresses("hitTommy", true);
    pointAt("pick_tommy");
  }
}

// The press

void Step3_Romparoo::pick(const std::string& source, const std::string& copy) {
  // The hidden source goes along as the home of the copy, and restore() shows it again if the copy
  // comes back.
  hide(source);
  takeAlong(copy, &child(source));
}

void Step3_Romparoo::pressed(const std::string& name) {
  // Rows that name a copy are picked up here. Rows without one, such as the gate, the present or
  // Charlie, do their whole work in their own action, and null means that no row answered.
  if (const Press* press = answerPress(pressTable, name); press && !press->copy.empty())
    pick(name, press->copy);
}

// Whoever stands at that place, while their bubble acts on one of the orders.
Condition Step3_Romparoo::asks(const bool& at, const Bubble& bubble, std::vector<std::string> orders) const {
  // Holds the flag and the bubble by reference, so that the test sees their state at the press and
  // not at set-up. Pass members of the level: a reference to a temporary would be dead by the time
  // of the press.
  return [this, &at, &bubble, orders = std::move(orders)] {
    return at && actsAt(bubble) &&
           std::ranges::any_of(orders, [this](const std::string& o) { return orderIs(o); });
  };
}

// The picks and the presses where things lie, by the order that is open.
void Step3_Romparoo::pressesOf() {
  const auto lumiAt = [this](const bool& at, std::vector<std::string> orders) {
    return asks(at, hintH, std::move(orders));
  };
  const auto petAt = [this](const bool& at, const char* order) { return asks(at, hint, {order}); };
  const auto palAt = [this](const bool& at, const char* order) { return asks(at, hintF, {order}); };
  const auto lumi = [this](const char* on, Condition when) {
    return Press{.on = on, .when = std::move(when), .copy = "Dbaby1", .then = [this] {
                   // nextAction is still the order that allowed the pick, so it can choose the
                   // frame of the copy: h_baby3 gives 2, h_baby1 gives 1.
                   pose("Dbaby1", toSandPit(nextAction) ? 2 : 1);
                 }};
  };
  const auto jake = [this](const char* on, Condition when) {
    return Press{.on = on, .when = std::move(when), .copy = "Djake", .then = [this] {
                   if (orderIs("j_tramp")) pose("Djake", 2);
                 }};
  };
  // The rows for chilli, milk, hoop and hoopF have no test here, so whether such a pick was right
  // is left to the drops. Each of the four muffins belongs to one order: with h_muffin1 open,
  // muffin2 does not match. Baby6 serves two orders, at the start of the story and near its end.
  pressTable = {
      {.on = "chilli", .copy = "Dchilli"},
      {.on = "milk", .copy = "Dmilk"},
      {.on = "hoop", .copy = "Dhoop"},
      {.on = "hoopF", .copy = "DhoopF"},
      {.on = "muffin1", .when = lumiAt(posH6, {"h_muffin1"}), .copy = "Dmuffin"},
      {.on = "muffin2", .when = lumiAt(posH6, {"h_muffin2"}), .copy = "Dmuffin"},
      {.on = "muffin3", .when = palAt(posJ4, "j_muffin"), .copy = "Dmuffin"},
      {.on = "muffin4", .when = lumiAt(posH6, {"h_muffin3"}), .copy = "Dmuffin"},
      {.on = "chilli1", .when = when(hint, "b_chilli1"), .copy = "Dchilli"},
      {.on = "chilli2", .when = when(hint, "b_chilli2"), .copy = "Dchilli"},
      {.on = "cookie", .when = petAt(posRX1, "rx_cookie"), .copy = "Dcookie"},
      {.on = "carrot", .when = petAt(posR3, "r_carrot"), .copy = "Dcarrot"},
      {.on = "juice",
       .when = [this, asked = palAt(posJ4, "j_juice")] { return asked() && posed("juice", 1); },
       .copy = "Djuice"},
      {.on = "sandwich", .when = palAt(posL3, "l_sandwich"), .copy = "Dsandwich"},
      {.on = "fish1", .when = lumiAt(posH6, {"h_fish"}), .copy = "Dfish1"},
      lumi("baby6", lumiAt(posH6, {"h_baby1", "h_baby5"})),
      lumi("baby2", lumiAt(posH2, {"h_baby7"})),
      lumi("baby5", lumiAt(posH5, {"h_baby2", "h_baby4"})),
      lumi("baby3", lumiAt(posH3, {"h_baby3", "h_baby9"})),
      lumi("baby4", lumiAt(posH4, {"h_baby8", "h_ribbon"})),
      {.on = "bird1", .when = petAt(posB1, "b_bird1"), .copy = "Dbird1"},
      {.on = "bunny2", .when = petAt(posR2, "r_tramp"), .copy = "Dbunny1"},
      {.on = "bunny3", .when = petAt(posR3, "r_tub"), .copy = "Dbunny1"},
      {.on = "cat2", .when = petAt(posC2, "c_tramp"), .copy = "Dcat1"},
      {.on = "cat3", .when = petAt(posC3, "c_ribbon"), .copy = "Dcat1"},
      {.on = "roxy1", .when = petAt(posRX1, "rx_ribbon"), .copy = "Droxy1"},
      {.on = "tommy1", .when = petAt(posT1, "t_tub"), .copy = "Dtommy1"},
      {.on = "tweedy1", .when = when(hintF, "l_tweedy"), .copy = "Dtweedy1"},
      jake("jake2", asks(posJ2, hintF, {"j_tramp", "j_jake2"})),
      jake("jake5", palAt(posJ5, "j_jake3")),
      jake("jake3", palAt(posJ3, "j_ribbon")),
      {.on = "liam3", .when = palAt(posL3, "l_liam3"), .copy = "Dliam"},
      // The friends at the gate, once the hand points at them.
      {.on = "jake1",
       .when = [this] { return orderIs("pick_jake") && pointsAt("pick_jake") && showing("jake1"); },
       .copy = "Djake",
       .then =
           [this] {
             // The friend at the gate takes no second press, and the waiting Roxy is hidden with
             // him; jakeIn shows her inside as roxy1.
             setPresses("jake1", false);
             hide("roxy0");
           }},
      {.on = "liam1",
       .when = [this] { return orderIs("l_liam1") && pointsAt("pick_liam") && showing("liam1"); },
       .copy = "Dliam",
       .then =
           [this] {
             // The same for Liam: tommy0 goes with him, and liamIn brings in tommy1.
             setPresses("liam1", false);
             hide("tommy0");
           }},
      // Charlie is taken from Jake's hands and the present from Lumi's: they stay, their copy comes along.
      {.on = "hitCharlie",
       .when = when(hint, "ch_bird21"),
       .then =
           [this] {
             setPresses("hitCharlie", false);
             // Jake turns from holding the bird to his plain pose, and he is named as the copy's
             // home although he was not hidden.
             pose("jake2", "normal");
             takeAlong("Dcharlie", &child("jake2"));
           }},
      {.on = "hitGift1",
       .when = lumiAt(posH4, {"h_gift1"}),
       .then =
           [this] {
             setPresses("hitGift1", false);
             pose("baby4", "normal");
             takeAlong("Dgift", &child("baby4"));
           }},
      {.on = "gate",
       .when =
           [this] {
             // Accepts either visit. The test on frame 1 keeps a gate that is already open from
             // being answered twice.
             return nextAction.find("open_door") != std::string::npos && pointsAt("open_door") &&
                    posed("gate", 1);
           },
       .then = [this] { gateOpened(); }},
      {.on = "hitGift", .when = lumiAt(posH4, {"h_gift"}), .then = [this] { giftGiven(); }},
      {.on = "hitTommy",
       .when = [this, asked = palAt(posL4, "l_tommy")] { return asked() && pointsAt("pick_tommy"); },
       .then = [this] { tommyJumps(); }},
  };
}

void Step3_Romparoo::actProp(const std::string& copy) {
  if (copy == "Dbaby1") {
    // With her flags down no copy of Lumi is live, so she does not fret in the hand, and no press
    // row for one of her places can match. arrive() raises the right flag when she is set down.
    posH2 = posH3 = posH4 = posH5 = posH6 = false;
    silenceLumi();
    hintH.close();
  } else if (copy == "Dbird1") {
    // Both of the bird's places are cleared; his drop on the swing raises posBS again.
    posB1 = posBS = false;
    stopSounds(bird_.loops);
    hint.close();
  } else if (copy == "Dbunny1") {
    posR1 = posR2 = posR3 = false;
    stopSounds(bunny_.loops);
    hint.close();
  } else if (copy == "Dcat1") {
    posC1 = posC2 = posC3 = false;
    stopSounds(cat_.loops);
    hint.close();
  } else if (copy == "Djake") {
    posJ2 = posJ3 = posJ4 = posJ5 = false;
    stopSounds(jake_.loops);
    hintF.close();
  } else if (copy == "Dliam") {
    posL2 = posL3 = posL4 = false;
    stopSounds(liam_.loops);
    hintF.close();
  } else if (copy == "Droxy1" || copy == "Dtommy1" || copy == "Dcharlie") {
    // These three have no loop sounds to stop, and Charlie has no flag to lower either.
    if (copy == "Droxy1") posRX1 = false;
    if (copy == "Dtommy1") posT1 = false;
    hint.close();
  } else if (copy == "Dtweedy1") {
    hintF.close();
  }
  // The hand was pointing at the cookie, which is now being carried.
  if (copy == "Dcookie") pose("hand", 1);
  // With c_tramp open, picking up Dcat1 finds the row that points the hand at c_tramp and opens
  // hitTrampR. The drops of the pets test that hand, so without this step a right drop would not
  // count. The chillies, among others, have no row and need none.
  const auto* arms = std::ranges::find_if(
      kArms, [this, &copy](const Arms& a) { return orderIs(a.order) && copy == a.copy; });
  if (arms == std::end(kArms)) return;
  pointAt(arms->hand);
  if (arms->area) setPresses(arms->area, true);
  if (copy != "Dbaby1") return;
  // The sand heap is shown from these two carries on, and lumiAtSandPit hides it when Lumi is back
  // in the pit with sand of her own.
  if (orderIs("h_baby2") || orderIs("h_baby8")) show("sand1");
  if (orderIs("h_ribbon")) showAt("sand1", 3);
}

// A wrong press takes back the hand that the pick pointed.
void Step3_Romparoo::wrongPress() {
  // True while the bubble is still acting on the order for the copy in hand, so the order remains
  // open and the thing can be picked up again.
  const auto pointed = [this](const char* copy, const char* order, const Bubble& bubble) {
    return carry.carrying(copy) && orderIs(order) && actsAt(bubble);
  };
  if (pointed("Dfish1", "h_fish", hintH)) {
    pose("hand", 1);
    // The fish is the one case here with a drop area to close; the muffin, the sandwich and the
    // juice are dropped on characters.
    setPresses("hitTramp", false);
  }
  if (pointed("Djuice", "j_juice", hintF) || pointed("Dmuffin", "h_muffin1", hintH) ||
      pointed("Dsandwich", "l_sandwich", hintF))
    pose("hand", 1);
}

void Step3_Romparoo::restore(Clip& source) {
  source.show();
  // The pick set the hand back to frame 1. If Roxy still asks for the cookie, the hand has to show
  // it again, or the player would lose the pointer to it.
  if (carry.carrying("Dcookie") && orderIs("rx_cookie") && actsAt(hint)) pointAt("rx_cookie");
}

// Right drops and presses

// Lumi set down at another place: there she is live, waiting for nothing yet.
void Step3_Romparoo::lumiMoved(std::string_view to) {
  // Copied, because nextAction is overwritten below while the branches still ask which order this
  // was.
  const std::string order = nextAction;
  rightAction();
  // The end of the table is not tested for, so the orders given in dropsOfLumi must have their
  // rows in kArms.
  const auto* arms = std::ranges::find_if(kArms, [&order](const Arms& a) { return order == a.order; });
  setPresses(arms->area, false);
  rest(lumi_);
  if (to == "trampoline") {
    // On the first visit, h_baby2, the trampoline is set for Lumi with the pets' places empty, and
    // the bunny asks next. On the second, h_baby8, it is set for Jake, whose place stays empty
    // until j_tramp, and Charlie's order follows. Neither visit goes through arrive(), so no flag
    // is raised for her.
    if (order == "h_baby2") {
      pose("trampoline", "lumi");
      hide({"trampoline.t1.cat", "trampoline.t1.bunny"});
      nextAction = "r_tramp";
      return toTrampoline_.start();
    }
    pose("trampoline", "jake");
    hide("trampoline.t1.jake");
    return askPet(nobody_, "ch_bird21");
  }
  if (to == "ribbon") {
    pose("ribbon", 2);
    show("ribbon.r1.baby");
    // The ride starts with Lumi alone. The other seats are filled one by one by the drops for
    // j_ribbon, c_ribbon and rx_ribbon.
    hide({"ribbon.r1.babyR", "ribbon.r1.cat", "ribbon.r1.jake", "ribbon.r1.roxy"});
    pose("jake3", "normal");
    return askFriend(jake_, "j_ribbon");
  }
  // The destinations that are left are copies of Lumi herself, so this one call shows her, makes
  // her pressable and raises her flag.
  arrive(to);
  if (to == "baby2") {
    // Stays in nextAction while the door opens and the pets come in; yeahPartyBK asks it at the
    // end of that scene.
    nextAction = "h_baby7";
    doorOpening_.start();
  } else if (to == "baby5") {
    pose("bird1", "normal");
    // Kept until lovelyPets asks it, when Lumi has finished talking.
    nextAction = "b_bird1";
    lovely_.start();
  } else if (to == "baby4") {
    hide("baby4.sand");
    // Two carries end in the sand pit. After h_baby3 she plays while the pets join her, and the
    // cat's milk is next. After h_baby9 Roxy wrecks the house, and roxyDestroyBack then asks
    // j_jake3.
    nextAction = order == "h_baby3" ? "c_milk" : "j_jake3";
    (order == "h_baby3" ? sandPlay_ : sandHouse_).start();
  } else if (to == "baby6") {
    pose("jake2", "normal");
    // Jake is still at his place by the yard, where rideOver_ left him, and now wants to come to
    // the table as well.
    askFriend(jake_, "j_jake2");
  } else if (to == "baby3") {
    askLumi("h_hoop");
  }
}

// Poses the copy normal, so a caller that wants another pose gives it afterwards, as jakeIn does
// with normal_bird. It raises the flag of the new place and lowers none; that is left to actProp
// and to the steps that swap copies.
void Step3_Romparoo::arrive(std::string_view copy) {
  const std::string name(copy);
  show(name);
  child(name).setPresses(true, false);
  pose(name, "normal");
  // Member pointers tie the copies to their flags. A copy missing from this table would be shown
  // but would not count as present, so its press rows and moods would not work.
  static const std::pair<const char*, bool Step3_Romparoo::*> kFlags[] = {
      {"baby2", &Step3_Romparoo::posH2},  {"baby3", &Step3_Romparoo::posH3},
      {"baby4", &Step3_Romparoo::posH4},  {"baby5", &Step3_Romparoo::posH5},
      {"baby6", &Step3_Romparoo::posH6},  {"bunny2", &Step3_Romparoo::posR2},
      {"bunny3", &Step3_Romparoo::posR3}, {"cat2", &Step3_Romparoo::posC2},
      {"cat3", &Step3_Romparoo::posC3},   {"jake2", &Step3_Romparoo::posJ2},
      {"jake3", &Step3_Romparoo::posJ3},  {"jake4", &Step3_Romparoo::posJ4},
      {"jake5", &Step3_Romparoo::posJ5},  {"liam3", &Step3_Romparoo::posL3},
      {"liam4", &Step3_Romparoo::posL4},  {"roxy1", &Step3_Romparoo::posRX1},
      {"tommy1", &Step3_Romparoo::posT1}};
  for (const auto& [who, flag] : kFlags)
    if (copy == who) this->*flag = true;
}

void Step3_Romparoo::lumiAtSandPit() {
  // The loose heap gives way to the sand that belongs to Lumi's own pose.
  hide("sand1");
  pose("baby4", "sand_making");
}

void Step3_Romparoo::gateOpened() {
  // Read before nextAction is replaced below; both the pose and the next order depend on who is
  // calling.
  const bool jake = orderIs("open_door1");
  rightAction();
  // Back to frame 1, which bell_ tests for before it rings for the second visit. The gate is
  // closed again by jakeIn or liamIn, for the same reason.
  pose("bell", 1);
  stopSound(SOUND_DOORBELL);
  pose("gate", 2);
  setPresses("gate", false);
  playEffects("doorOpen");
  rest(lumi_);
  pose(jake ? "baby4" : "baby6", "normal");
  silenceLumi();
  // These two orders open no bubble. atGate_ points the hand at the friend instead, and the press
  // rows test that hand.
  nextAction = jake ? "pick_jake" : "l_liam1";
  atGate_.start();
}

void Step3_Romparoo::giftGiven() {
  rightAction();
  setPresses("hitGift", false);
  rest(lumi_);
  pose("baby4", "pick_gift");
  pose("jake3", "give_gift");
  // Replaced when jakeSaidOK asks h_gift1, after the thanks.
  nextAction = "h_fish";
}

void Step3_Romparoo::tommyJumps() {
  rightAction();
  setPresses("hitTommy", false);
  rest(liam_);
  pose("tub.tub1.tommy", "jump_floor");
  pose("liam4", "normal_hoop");
  // Has to last through the jump: talk_ needs an order other than j_jake2 to let Lumi talk, and
  // letMeShow then asks this one.
  nextAction = "h_fish";
}

void Step3_Romparoo::jakeIn() {
  rightAction();
  setPresses("hitJake2", false);
  arrive("jake2");
  arrive("roxy1");
  // Follows arrive(), which has just posed him normal; given before it, the pose with the bird
  // would be lost.
  pose("jake2", "normal_bird");
  pose("gate", 1);
  playEffects("doorClose");
  stopSound(SOUND_APPEAR);
  // None of the three has an order open during the greeting, so their waiting is ended before it
  // starts.
  for (Waiter* who : {&jake_, &roxy_, &lumi_}) rest(*who);
  pose("baby4", "look_jake2");
  nextAction = "j_jake3";
  // The greeting runs through the callbacks from jakeSaidHiLumi to njoyParty, which asks h_baby8.
  greeting_.start();
}

void Step3_Romparoo::liamIn() {
  rightAction();
  setPresses("hitLiam3", false);
  // Sets the frame of the carried copy for the next time Liam is picked up, at l_liam3.
  pose("Dliam", 2);
  pose("gate", 1);
  playEffects("doorClose");
  arrive("liam3");
  arrive("tommy1");
  show({"tweedy1", "table11"});
  setPresses("tweedy1", true);
  pose("baby6", "normal");
  rest(liam_);
  // The greeting looks for this order.
  nextAction = "j_jake2";
  talk_.start();
}

void Step3_Romparoo::ridesCarousel(std::string_view rider) {
  rightAction();
  // Told apart by the name alone: "cat" closes hitCatR, and another name is taken as Roxy.
  setPresses(rider == "cat" ? "hitCatR" : "hitRoxyR", false);
  pose("ribbon", 2);
  // For "cat" this shows ribbon.r1.cat and hides ribbon.r1.catR.
  const std::string seat = "ribbon.r1." + std::string(rider);
  show(seat);
  hide(seat + "R");
}

// Story callbacks

void Step3_Romparoo::doorOpened() {
  pose("baby2", "normal");
  // Lumi has no order open yet, so the timer is stopped to keep her normal pose from turning into
  // fretting. The callbacks below do the same for whoever is merely taking part in a scene.
  lumi_.timer.stop();
}

void Step3_Romparoo::cat1CameOut() {
  // Exchanges the copy at the window for the one in the garden. The flags change with the clips,
  // so that the live test and the press rows find the cat where it is seen.
  hide("cat1");
  posC1 = false;
  show("cat2");
  posC2 = true;
  pose("cat2", "come_in");
}

void Step3_Romparoo::bunny1CameOut() {
  // The same exchange as for the cat, from posR1 to posR2.
  hide("bunny1");
  posR1 = false;
  show("bunny2");
  posR2 = true;
  pose("bunny2", "come_in");
}

void Step3_Romparoo::cameInBY() {
  pose("cat2", "talk1");
  pose("bunny2", "talk1");
  pose("door", 1);
  playEffects("doorClose");
  // She stays normal and unhurried while the two pets talk; yeahPartyBK later lets her ask.
  pose("baby2", "normal");
  lumi_.timer.stop();
}

void Step3_Romparoo::yeahPartyBK() {
  for (const char* who : {"cat2", "bunny2", "baby2"}) pose(who, "normal");
  // Asks h_baby7, left by lumiMoved when Lumi was set down at the door.
  askLumi(nextAction);
}

void Step3_Romparoo::lovelyPets() {
  pose("baby5", "normal");
  lumi_.timer.stop();
  // Asks b_bird1, left by lumiMoved when Lumi reached baby5.
  askPet(bird_, nextAction);
}

void Step3_Romparoo::catOnCahir() {
  pose("cat3", "normal");
  // Asks c_milk, which has waited in nextAction since Lumi was carried to the sand pit the first
  // time.
  askPet(cat_, nextAction);
}

void Step3_Romparoo::jakeSaidHiLumi() {
  pose("baby4", "hi_jake");
  lumi_.timer.stop();
  // Jake holds Charlie until the press for ch_bird21, so he goes back to this pose and not to the
  // plain normal one.
  pose("jake2", "normal_bird");
  jake_.timer.stop();
}

void Step3_Romparoo::hiJake() {
  pose("baby4", "look_jake2");
  lumi_.timer.stop();
  pose("jake2", "nice");
  jake_.timer.stop();
}

void Step3_Romparoo::nicePrep() {
  pose("jake2", "normal_bird");
  pose("baby4", "njoy_party");
}

void Step3_Romparoo::njoyParty() {
  pose("jake2", "normal_bird");
  pose("baby4", "normal");
  // Ends the greeting and replaces the order that jakeIn had left.
  askLumi("h_baby8");
}

void Step3_Romparoo::roxyDestroy() {
  // With her timer stopped the sob that follows is not changed by the mood table; it lasts until
  // dntCry or another step poses her.
  lumi_.timer.stop();
  pose("baby4", "sob");
  playEffects("sob");
  pose("bunny3", "sad");
}

void Step3_Romparoo::roxyDestroyBack() {
  pose("roxy1", "normal");
  // Jake's trampoline is put away and its sound stopped before he appears as jake5, so that he is
  // not seen in two places.
  pose("trampoline", 1);
  stopSound(SOUND_JUMP);
  arrive("jake5");
  askFriend(jake_, "j_jake3");
}

void Step3_Romparoo::dntCry() {
  pose("jake3", "gift");
  pose("baby4", "normal");
  pose("bunny3", "normal");
  // Her timer was stopped when Roxy wrecked the house, and it is reset now that she is calm again.
  lumi_.timer.reset();
}

void Step3_Romparoo::giftInHand() {
  pose("baby4", "laugh1");
  playEffects("laugh");
  pose("bunny3", "normal");
  // Starts the hold that holdEnds lists under laugh1, and its end makes Lumi ask h_gift.
  isHappy = true;
}

void Step3_Romparoo::giftDone() {
  pose("jake3", "normal");
  pose("baby4", "thanx_gift");
  pose("bunny3", "normal");
  // Neither of them is waiting while the thanks are exchanged.
  lumi_.timer.stop();
  jake_.timer.stop();
}

void Step3_Romparoo::thankuJake() {
  pose("jake3", "ok");
  pose("baby4", "normal_gift");
  lumi_.timer.reset();
}

void Step3_Romparoo::jakeSaidOK() {
  pose("jake3", "normal");
  pose("baby4", "normal_gift");
  // Once this bubble acts, acting() opens hitGift1, and the press there takes the present out of
  // her hands.
  askLumi("h_gift1");
}

void Step3_Romparoo::liamHi() {
  // Liam's greeting passes through this callback and the three after it. No bubble is asked for on
  // the way; noProblem ends it with l_sandwich.
  pose("liam3", "look_lumi");
  pose("baby6", "hi_liam");
  pose("jake4", "hi_liam");
}

void Step3_Romparoo::lumiHi() {
  pose("liam3", "sry");
  pose("baby6", "normal");
  pose("jake4", "normal");
}

void Step3_Romparoo::liamSry() {
  pose("liam3", "normal");
  pose("baby6", "its_ok");
  pose("jake4", "normal");
}

void Step3_Romparoo::noProblem() {
  for (const char* who : {"liam3", "baby6", "jake4"}) pose(who, "normal");
  askFriend(liam_, "l_sandwich");
}

void Step3_Romparoo::juiceDone() {
  pose("jake4", "normal");
  jake_.timer.stop();
  // Changes the glass to the frame at which its press row no longer fits.
  showAt("juice", 2);
}

void Step3_Romparoo::letMeshoeLiam() {
  for (const char* who : {"liam3", "baby6", "jake4"}) pose(who, "normal");
  // Asks l_liam3, which the drop of Tweedy left.
  askFriend(liam_, nextAction);
}

void Step3_Romparoo::tommyOut() {
  hide("tub.tub1.tommy");
  show("tommy1");
  // arrive() is not used here, so posT1 stays down: Tommy does not fret, and he cannot be picked
  // up again on his way to the hoop.
  setPresses("tommy1", true);
  pose("tommy1", "normal_water");
  tommyShakes_.start();
}

void Step3_Romparoo::hoopLDone() {
  for (const char* who : {"jake4", "liam4", "baby6", "tommy1"}) pose(who, "normal");
  tommy_.timer.stop();
  liam_.timer.stop();
  playEffects("stopClap");
  lumi_.timer.reset();
  show({"hoop", "tommy1"});
  // The order is still h_fish and Lumi stands at the table, so talk_ takes its last branch.
  talk_.start();
}

void Step3_Romparoo::letMeShow() {
  pose("baby6", "normal");
  // The press row for the fish also needs h_fish acting in Lumi's bubble, which is asked next.
  setPresses("fish1", true);
  askLumi(nextAction);
}

void Step3_Romparoo::hoopHDone() {
  pose("baby3", "normal");
  pose("liam4", "normal");
  pose("jake4", "normal");
  playEffects("stopClap");
  // Brings back what the drop of the hoop hid. talk_ then finds baby3 in view and hides the
  // trampoline and the fish again for the pets' show.
  show({"hoopF", "trampoline", "fish2"});
  lumi_.timer.reset();
  talk_.start();
}

void Step3_Romparoo::petShow() {
  // This copy and this pose are the winner and the winPose given in the constructor's rules, so
  // the two places have to agree.
  pose("baby3", "end_laugh");
  pose("liam4", "normal");
  pose("jake4", "normal");
  show({"trampoline", "fish2"});
  playEffects("laugh");
  isHappy = true;
}

// No step of the story shows the clips that call these.

void Step3_Romparoo::cameInJake() {
  arrive("jake2");
  arrive("roxy1");
  pose("gate", 1);
  playEffects("doorClose");
  pose("jake2", "normal_bird");
  stopSound(SOUND_APPEAR);
  // The bubbles are put in position without being asked to open, since the talk comes first.
  place(hintF, "j_jake2");
  place(hint, "ch_bird21");
  jake_.timer.stop();
  roxy_.timer.stop();
  talk_.start();
}

void Step3_Romparoo::liamCame() {
  // This copy is looked for before use, unlike tommy1, which is taken to be there.
  if (find("liam2")) {
    setPresses("liam2", true);
    posL2 = true;
    pose("liam2", "normal_tweedy");
  }
  arrive("tommy1");
  pose("gate", 1);
  playEffects("doorClose");
  stopSound(SOUND_APPEAR);
  place(hintF, "l_tweedy");
  place(hint, "t_tub");
  liam_.timer.stop();
  talk_.start();
}

void Step3_Romparoo::giftPut() {
  pose("jake3", "normal");
  pose("baby4", "normal");
  show("gift1");
  askLumi(nextAction);
}

void Step3_Romparoo::tweedyDrop() {
  show({"table11", "tweedy1"});
  for (const char* who : {"liam3", "baby6", "jake2"}) pose(who, "normal");
  // The order that talk_ looks for, with baby6 and liam3 in view, to begin the greeting.
  nextAction = "j_jake2";
  talk_.start();
}

}  // namespace glowbox::romparoo
