/*
 * Runs the hall level as a chain: a clip's last frame calls a method here, the method poses Lumi
 * and the elf, and the clip of that pose leads to the next call. The constructor fills two tables,
 * drops for what a carried prop does on Lumi or the elf, and happyHold for what follows a laugh or
 * a clap. A fulfilled wish sets isHappy, the hold's row calls nextNeed, and once needs_ is empty
 * Santa's second visit leads to the handkerchief, the sneeze and the wiper. Many clips count their
 * passes in the shared loopCnt, so it is cleared between steps.
 */
#include "hall.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox::jinglet {
namespace {

constexpr Point kElfBubbleAt{149.05f, 161.45f}, kLumiBubbleAt{574.95f, 179.35f};
constexpr int kSnowPatches = 10, kRubsPerSnowStep = 2, kRubsPerWipeStep = 6, kWipedFrame = 10;
constexpr int kThirstyAfter = 20, kSneezeCloses = 20, kFullBar = 100;

// Where the pointing hand stands.
enum HandFrame { kNoHand = 1, kAtBrush, kAtWiper, kAtElf, kAtLumisHands };
// The sneeze on the elf's face.
enum SneezeFrame { kNoSneeze = 1, kSneezed, kBeingWiped, kWiped };

// Its own names, beside those that it shares with the other story levels.
const EffectTable kOwnEffects{
    .plays = {{"brush", SOUND_BRUSHSOUND},
              {"elfBreathe", SOUND_ELFBREATHESOUND},
              {"elfDance", SOUND_ELFDANCESOUND},
              {"elfDrink", SOUND_ELFDRINKSOUND},
              {"elfEat", SOUND_ELFEATSOUND},
              {"elfEat2", SOUND_ELFEATSOUND2},
              {"elfNo", SOUND_ELFNOSOUND},
              {"elfShake", SOUND_ELFSHAKESOUND},
              {"elfSob", SOUND_ELFSOBBINGSOUND},
              {"lumiSlurp", SOUND_LUMISLURPSOUND},
              {"scream", SOUND_LUMISCREAMSOUND},
              {"slurp", SOUND_ELFSLURPSOUND},
              {"sneeze", SOUND_SNEEZESOUND},
              {"twinkle", SOUND_TWINKLESOUND},
              {"waterDrop", SOUND_WATERDROPSOUND}},
    .stops = {{"stopElfBreathe", SOUND_ELFBREATHESOUND},
              {"stopElfDance", SOUND_ELFDANCESOUND},
              {"stopElfDrink", SOUND_ELFDRINKSOUND},
              {"stopElfEat", SOUND_ELFEATSOUND}},
};
const EffectTable kEffects = joined({&everyStoryLevel(), &levels2And3(), &levels2And4(), &kOwnEffects});

// A row leads from one pose to the next and names the effect that goes with it. Here the elf
// swings between tense and sobbing; the starred rows step one frame on or back instead of going to
// a label.
const MoodTable kElfFrets{
    {"normal", "tense", "elfTense"},      {"tense", "sobbing", "elfSob"},
    {"sobbing", "tense", "elfTense"},     {"*ExpNormal*", kNextFrame, "elfTense"},
    {"*ExpTense*", kNextFrame, "elfSob"}, {"*ExpSobbing*", kPreviousFrame, "elfTense"},
};
// No row leads out of sobbing here, so that pose is the end of the path, and the starred rows name
// no effect.
const MoodTable kElfUpset{
    {"normal", "tense", "elfTense"},
    {"tense", "sobbing", "elfSob"},
    {"*ExpNormal*", kNextFrame},
    {"*ExpTense*", kNextFrame},
};

}  // namespace

JGStep2::JGStep2(Game& game)
    : Step_Jinglet(game, {.slot = 3,
                          .total = 2,
                          .effects = &kEffects,
                          .startEffect = "fire",
                          .orderWait = 10,
                          .bubbleDelay = 5,
                          .barStep = 8,
                          .popupCloses = 40,
                          .bonusPerSecond = 3,
                          .music = MUSIC_INGAME2}),
      needs_(game.device().random, {"_one", "_three", "_four", "_five", "_six"}) {
  // Wraps a row's own action so that the hand is hidden before it and the score bar brought up to
  // date after it. The closure keeps its own copy of the action, because it runs after this
  // constructor has returned.
  const auto drop = [this](const char* copy, Condition when, const char* target, std::function<void()> then) {
    return Drop{.copy = copy, .when = std::move(when), .target = target, .then = [this, then] {
                  pointAt(kNoHand);
                  then();
                  updateScoreBar();
                }};
  };
  drops = {
      drop("Dhanky", whenH("fr_hanky"), "lumi",
           [this] {
             metH();
             pose("lumi", "goWithHanky");
           }),
      drop("Dwater", whenH("fr_water"), "lumi",
           [this] {
             metH();
             playEffects("stopElfBreathe");
             pose("lumi", "blank");
             hide("lumi");
             pose("elf", "drinkWater");
             // Asking for water leaves the count at 2 or more, and a clip that repeats by it would
             // then play on at its first pass.
             loopCnt = 0;
           }),
      drop("Dsandwich", whenH("fr_food"), "lumi",
           [this] {
             metH();
             playEffects("stopElfBreathe");
             pose("lumi", "normalSandwich");
             pose("elf", "moveForward");
             loopCnt = 0;
           }),
      drop("Dspinach", whenH("fr_food2"), "lumi",
           [this] {
             metH();
             playEffects("stopElfBreathe");
             pose("lumi", "blank");
             hide("lumi");
             pose("elf", "moveBack");
             loopCnt = 0;
           }),
      drop("Dcoffee", whenH("fr_coffee"), "lumi",
           [this] {
             metH();
             pose("lumi", "drinkCoffee");
           }),
      drop("Djuice", whenE("fr_juice"), "elf",
           [this] {
             metE();
             pose("lumi", "lookAtElf");
             pose("elf", "juiceDrinking");
             playEffects("elfDrink");
           }),
      drop("DheadPhone", whenH("fr_headPhone"), "elf",
           [this] {
             // The wish is Lumi's although the headphones are dropped on the elf, so it is hers
             // that is met.
             metH();
             pose("lumi", "lookAtElf");
             playEffects("elfDance");
             pose("elf", "listenMusic");
           }),
  };

  // Builds the usual end of a happy hold. The pass count is cleared before nextNeed, since the
  // next need's clips count up from it.
  const auto thenNext = [this](SoundId sound) {
    return [this, sound] {
      stopSound(sound);
      pose("lumi", "normal");
      loopCnt = 0;
      nextNeed();
    };
  };
  // Lumi's pose tells which joy is ending: laugh for the brushed face, laugh2 for juice, laugh4
  // for water, endLaugh for coffee, clap2 for food and clap3 for music. A new ending needs a pose
  // with a row here to lead the story on.
  happyHold.rows = {
      {"lumi", "laugh", thenNext(SOUND_LAUGH)},
      {"lumi", "laugh2",
       [this, next = thenNext(SOUND_LAUGH)] {
         elfMood.stop();
         next();
       }},
      {"lumi", "laugh4", thenNext(SOUND_LAUGH)},
      {"lumi", "endLaugh", thenNext(SOUND_LAUGH)},
      {"lumi", "clap2", thenNext(SOUND_CLAP)},
      {"lumi", "clap3",
       [this, next = thenNext(SOUND_CLAP)] {
         lumiMood.stop();
         next();
       }},
      {"lumi", "laugh3",
       [this] {
         stopSound(SOUND_LAUGH);
         pose("lumi", "lookAtElf");
         loopCnt = 0;
         // After the nose is cleaned no need is drawn; the elf's sneeze clip carries the story on.
         pose("elf", "sneeze");
       }},
      {"lumi", "endLaugh555",
       [this] {
         stopSound(SOUND_LAUGH);
         loopCnt = 0;
         levelDone();
       }},
  };
}

void JGStep2::placeLevel() {
  for (const char* still : {"brush", "sneezePatch"}) child(still).setPressable(false);
  pose("elf", "ExpNormalSnow");
  // The E in names such as bubbleE, askE and metE stands with the elf, the H in bubbleH, askH and
  // metH with Lumi.
  bubbleE.moveTo(kElfBubbleAt, true);
  bubbleH.moveTo(kLumiBubbleAt);
  child("sneezePatch").raise();
  child("Dwiper").raise();
}

// When Santa's clip ends on this first visit, it calls startBrushActivity; until then the brush
// cannot be pressed.
void JGStep2::decideFirstAction() { callSanta(1); }

// Counts only while the water need is waiting. The twentieth call after startNeed("_three") sets
// the elf thirsty, and both fields are reset so that it happens once.
void JGStep2::counters() {
  if (thirsty_ && ++thirstyCntr == kThirstyAfter) {
    thirsty_ = false;
    thirstyCntr = 0;
    pose("lumi", "lookAtElf");
    pose("elf", "thirsty");
  }
}

// With the sneeze on the elf's face, the embarrassed Lumi's count brings the hand to the wiper, not Santa.
int JGStep2::closingCount() const {
  return posed("sneezePatch", kSneezed) ? kSneezeCloses : Step_Jinglet::closingCount();
}

// Tests the same frame as closingCount. The two must change together, or the count of one case
// would end in the action of the other.
void JGStep2::countRunOut() {
  if (posed("sneezePatch", kSneezed))
    pointAt(kAtWiper);
  else
    Step_Jinglet::countRunOut();
}

const MoodTable& JGStep2::elfFrets() const { return kElfFrets; }
const MoodTable& JGStep2::elfUpset() const { return kElfUpset; }

std::vector<std::pair<SoundId, std::vector<std::string>>> JGStep2::elfLoops() const {
  return {{SOUND_ELFTENSESOUND, {"tense"}}, {SOUND_ELFSOBBINGSOUND, {"sobbing"}}};
}

// A tool stays in hand while its work is unfinished: the brush until brushSnow clears canBrush,
// the wiper as long as the sneeze patch is off its first frame.
bool JGStep2::staysInHand() const {
  return Step_Jinglet::staysInHand() || (carry.carrying("Dbrush") && canBrush) ||
         (carry.carrying("Dwiper") && !posed("sneezePatch", kNoSneeze));
}

// The press

void JGStep2::pressed(const std::string& name) {
  static const std::vector<std::string> kProps{"juice",  "sandwich",  "water", "spinach",
                                               "coffee", "headPhone", "hanky"};
  if (std::ranges::find(kProps, name) != kProps.end()) {
    attachDragObject(name);
  } else if (name == "brush") {
    // The hand must already point at the brush, and takeBrush hides it, so a second press does
    // nothing. The wiper below works the same way, its hand coming from countRunOut.
    if (pointsAt(kAtBrush) && canBrush) takeBrush();
  } else if (name == "wiper") {
    if (pointsAt(kAtWiper) && posed("sneezePatch", kSneezed)) takeWiper();
  }
}

bool JGStep2::headphonesWanted() const { return wishH("fr_headPhone") && canActH(); }

// Shows where a prop goes once it is wanted: the headphones to the elf, the handkerchief to Lumi's
// hands.
void JGStep2::actProp(const std::string& name) {
  if (name == "headPhone" && headphonesWanted()) pointAt(kAtElf);
  if (name == "hanky" && wishH("fr_hanky") && canActH()) pointAt(kAtLumisHands);
}

// Covers the headphones being in hand already when Lumi's need opens, where actProp had no wish to
// point for.
void JGStep2::hintH() {
  if (headphonesWanted() && carry.carrying("DheadPhone")) pointAt(kAtElf);
}

void JGStep2::withdrawHint() {
  if (carry.carrying("DheadPhone") && headphonesWanted()) pointAt(kNoHand);
  if (pointsAt(kAtLumisHands)) pointAt(kNoHand);
}

// Rubs are counted by move events, so a tool held still over the snow or the sneeze does nothing.
void JGStep2::moved(Event&) {
  if (canBrush && carry.carrying("Dbrush")) brushSnow();
  if (canWipe && carry.carrying("Dwiper")) wipeSneeze();
}

// Brushing: the close-up of the elf's face, ten patches of snow, two strokes a step.

void JGStep2::startBrushActivity() {
  child("brush").setPressable(true);
  canBrush = true;
  pointAt(kAtBrush);
  // Puts the elf at the depth of swapMC2 for the close-up. lumiLaugh makes the same swap again,
  // which undoes it.
  swapDepths("elf", "swapMC2");
}

void JGStep2::takeBrush() {
  hide("brush");
  playEffects("click");
  carryCopy("Dbrush");
  pointAt(kNoHand);
  pose("elf", "zoomIn");
}

// Takes a patch from 1 to 10. Patch 2 uses element 0 and patch 10 element 8, the last of the nine.
int& JGStep2::rubsOf(int patch) { return patch == 1 ? loopCnt1 : snowRubs_[size_t(patch - 2)]; }

void JGStep2::brushSnow() {
  Clip* zoom = find("elf.elf2");
  // The close-up clip exists only in some of the elf's poses, hence the null test, and strokes do
  // not count until it has reached its brushing label.
  if (!zoom || zoom->currentLabel() != "startBrushing") return;
  const Clip& bristles = child("Dbrush.hit");
  bool clean = true;
  for (int patch = 1; patch <= kSnowPatches; ++patch) {
    Clip& snow = zoom->child("elf3.snow" + std::to_string(patch));
    // Only a touched patch counts. The first touch takes its count from 0 to 1, the second to 2,
    // which clears it and moves the snow on one frame. Patches under the brush together count
    // separately.
    if (snow.meets(bristles) && ++rubsOf(patch) == kRubsPerSnowStep) {
      rubsOf(patch) = 0;
      if (!snow.atLastFrame()) snow.nextFrame();
    }
    clean = clean && snow.atLastFrame();
  }
  // One patch short of its last frame is enough to go on brushing.
  if (!clean) return;
  removeDragObject();
  show("brush");
  child("brush").setPressable(true);
  updateScoreBar();
  canBrush = false;
  // The close-up has been standing at its brushing label; this lets it play out to its end, which
  // moves the elf to the next pose.
  zoom->gotoAndPlay("nextAnim");
}

void JGStep2::lumiLaugh() {
  pose("elf", "normal");
  pose("lumi", "kiss");
  swapDepths("swapMC2", "elf");
}

void JGStep2::lumiLaugh2() {
  pose("lumi", "laugh");
  isHappy = true;
  playEffects("laugh");
}

// The five needs

void JGStep2::nextNeed() {
  // An empty draw means that the needs are used up, and falls through to Santa.
  if (const auto need = needs_.draw()) return startNeed(*need);
  // All five have come: Santa looks in again, with the handkerchief.
  callSanta(2);
  child("popUp.popup2").nextFrame();
}

// Most needs begin with a clip that asks later. Water only starts the count in counters, and
// coffee is asked for at once, with no clip before it.
void JGStep2::startNeed(const std::string& need) {
  if (need == "_one") {
    pose("elf", "juiceThinking");
  } else if (need == "_three") {
    thirsty_ = true;
  } else if (need == "_four") {
    pose("elf", "hungry");
    pose("lumi", "lookAtElf");
  } else if (need == "_five") {
    pose("lumi", "lookAtElf");
    pose("elf", "bore");
  } else if (need == "_six") {
    askH("fr_coffee");
  }
}

void JGStep2::elfAskForJuice() {
  pose("elf", "normal");
  pose("lumi", "normal");
  askE("fr_juice");
}

void JGStep2::juiceDrinkingDone() {
  pose("elf", "jump2");
  pose("lumi", "laugh2");
  isHappy = true;
  playEffects("laugh");
}

void JGStep2::lumiAskForWater() {
  pose("elf", "hungryNormal");
  pose("lumi", "normal");
  askH("fr_water");
}

// The drop blanked and hid Lumi, so without show she would laugh unseen.
void JGStep2::drinkWaterDone() {
  show("lumi");
  pose("lumi", "laugh4");
  pose("elf", "jump2");
  isHappy = true;
  playEffects("laugh");
}

// Spinach is asked for first. The elf refuses it, Lumi thinks, and her thinking clip calls
// lumiAskForFood for the sandwich.
void JGStep2::lumiAskForFood2() {
  pose("lumi", "normal");
  askH("fr_food2");
}

void JGStep2::lumiAskForFood() {
  pose("lumi", "normal");
  askH("fr_food");
}

void JGStep2::eatingSandwichDone() {
  show("lumi");
  pose("lumi", "clap2");
  pose("elf", "jump2");
  isHappy = true;
  playEffects("clap");
}

void JGStep2::lumiAskForHeadPhone() {
  pose("lumi", "normal");
  askH("fr_headPhone");
}

void JGStep2::musicDone() {
  playEffects("stopElfDance");
  pose("lumi", "clap3");
  pose("elf", "jump2");
  isHappy = true;
  playEffects("clap");
  show("headPhone");
}

void JGStep2::coffeeDone() {
  pose("lumi", "endLaugh");
  pose("elf", "jump2");
  isHappy = true;
  playEffects("laugh");
  // The prop and its carried copy move to frame 2 together, so that they match if it is picked up
  // again.
  pose("Dcoffee", 2);
  pose("coffee", 2);
  show("coffee");
}

// The handkerchief, the sneeze and the wiper

void JGStep2::lumiAskForHanky() {
  pose("lumi", "normal");
  askH("fr_hanky");
  swapDepths("lumi", "elf");
}

// The pose laugh3 has its own row in happyHold, which leads to the sneeze rather than to nextNeed.
void JGStep2::noseCleaningDone() {
  pose("lumi", "laugh3");
  pose("elf", "shining");
  isHappy = true;
  playEffects("laugh");
  show("hanky");
}

void JGStep2::takeWiper() {
  hide("wiper");
  playEffects("click");
  carryCopy("Dwiper");
  pointAt(kNoHand);
  // Leaving the sneezed frame gives closingCount and countRunOut back their usual behaviour, and
  // it is the frame that wipeSneeze insists on.
  pose("sneezePatch", kBeingWiped);
  child("sneezePatch").setPressable(true);
  canWipe = true;
}

// Six strokes a step; the count is the first snow patch's, which brushing may have left part way.
void JGStep2::wipeSneeze() {
  Clip& sneeze = child("sneezePatch");
  if (!posed("sneezePatch", kBeingWiped)) return;
  Clip& wiping = sneeze.child("sneezePatch2");
  // Brushing can leave 0 or 1 in this count, so the first step takes six touching moves or five.
  if (sneeze.meets(child("Dwiper.hit")) && ++loopCnt1 == kRubsPerWipeStep) {
    loopCnt1 = 0;
    wiping.nextFrame();
  }
  // From frame 1 it takes nine steps to reach frame 10, about 54 touching moves.
  if (wiping.currentFrame() < kWipedFrame) return;
  child("btnPause").setPressable(false);
  gameBar().gotoAndStop(kFullBar);
  removeDragObject();
  show("wiper");
  child("wiper").setPressable(true);
  updateScoreBar();
  canWipe = false;
  sneeze.nextFrame();
  // This pose's row in happyHold calls levelDone, so the level ends when the laugh does.
  pose("lumi", "endLaugh555");
  playEffects("laugh");
  pose("elf", "normal");
  isHappy = true;
  canPick = false;
}

void JGStep2::levelDone() {
  playEffects("stopLaugh");
  playEffects("stopClap");
  stopSounds({SOUND_LAUGH, SOUND_CLAP});
  pose("lumi", "normal");
  endLevelWithPanel();
}

// Exchanges two children in the drawing order and leaves the others where they were. A name that
// is not found gives the stack's size as its place, and then, as for two equal names, nothing
// moves.
void JGStep2::swapDepths(std::string_view one, std::string_view other) {
  const auto& stack = children();
  const auto at = [&](std::string_view name) {
    return size_t(std::ranges::find_if(stack, [name](const auto& each) { return each->name() == name; }) -
                  stack.begin());
  };
  const size_t first = at(one), second = at(other);
  if (first >= stack.size() || second >= stack.size() || first == second) return;
  // stack is a reference to the live list, so the clips and their places are taken before the
  // first move changes it.
  const std::shared_ptr<Clip> low = stack[std::min(first, second)], high = stack[std::max(first, second)];
  const size_t lowAt = std::min(first, second), highAt = std::max(first, second);
  // With places 2 and 5, the higher clip goes to 2 and pushes the lower to 3; moving the lower to
  // 5 then closes that gap, and those between are back in place.
  addChildAt(high, lowAt);
  addChildAt(low, highAt);
}

}  // namespace glowbox::jinglet
