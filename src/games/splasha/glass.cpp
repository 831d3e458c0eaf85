/*
 * Plays the scene at the dolphin's glass as a chain of wishes. ask puts a wish on an actor,
 * pressed checks that it is ready, sets the answering pose and scores it, and the Done callbacks
 * carry the story on from there. Where a pose is to be held, a callback calls startHold, and
 * stagedStep later tells from the pose labels which stage comes next, so those labels work as the
 * scene's state. The lollipops go another way: a press starts a drag, and the drop entries built
 * in the constructor score it and draw the next child.
 */
#include "glass.h"

#include "core/game.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

const EffectTable& glassEffects() {
  // Built on the first call and kept until the program ends, so the pointer given to the base
  // class stays valid.
  static const EffectTable table = [] {
    const EffectTable own{.plays = {{"groupClap", SOUND_GROUPCLAP},
                                    {"kiss", SOUND_KISS},
                                    {"thankYou", SOUND_THANKYOU},
                                    {"knock", SOUND_KNOCK},
                                    {"chutki", SOUND_CHUTKI},
                                    {"allScared", SOUND_ALLSCARED},
                                    {"ambience", SOUND_AMBIENCE},
                                    {"ashThankYou", SOUND_ASHTHANKYOU},
                                    {"cute", SOUND_CUTE},
                                    {"knockGlass", SOUND_KNOCKGLASS},
                                    {"dial_darling", SOUND_DIALDARLING},
                                    {"shout2", SOUND_SHOUT2},
                                    {"amibienceStep2", SOUND_AMBIENCESTEP2},
                                    {"spin", SOUND_SPIN},
                                    {"dial_dolphyDolphy", SOUND_DIALDOLPHY2},
                                    {"goNearSound", SOUND_GONEAR},
                                    {"dollyTease", SOUND_DTEASE},
                                    {"spinNew", SOUND_SPINNEW},
                                    {"tease", SOUND_TEASE}}};
    EffectTable effects = joined({&everyDolphinLevel(), &own});
    // These names gain a stop effect, such as "stopSpin" for "spin", which the callbacks below
    // play. "amibienceStep2" is also the constructor's ambience key, so a change of spelling has
    // to be made in both places.
    addStops(effects, {"sob", "laugh", "cry", "clap", "sobAshley", "tenseAshley", "babyHurray", "comingIn",
                       "laughAshley", "laughMom", "laughDad", "groupClap", "talk", "ambience",
                       "amibienceStep2", "spin", "spinNew"});
    return effects;
  }();
  return table;
}

constexpr int kDolphinPatience = 130, kThinkingTicks = 20;

}  // namespace

// Each later success fills the bar for 104 ticks, a frame every 11.
Step2_Splasha::Step2_Splasha(Game& game)
    : Step_Splasha(game, {.total = 2,
                          .effects = &glassEffects(),
                          .seconds = 180,
                          .bonusPerSecond = 3,
                          .hitAreas = {"hitLollipopHand"},
                          .staysInHand = {"Dbaby", "Dashley", "Ddad", "Dmom", "Dlollipop"},
                          .bar = {.window = 104, .interval = 11, .closesExactly = true},
                          .ambience = "amibienceStep2"}),
      lollipops_(game.device().random, {"baby", "ashley"}) {
  // While false, the dolphin's idle mouth movement runs. It is halted from the first touch of the
  // glass until after the kiss, and again from the lollipops until after the teasing.
  isWaitingDolphin = false;
  // The lollipop in hand is tested before the presses by name; the heroine's first.
  for (auto [who, wish] : {std::pair{"baby", "giveLollipopB"}, {"ashley", "giveLollipopA"}}) {
    // Wrapped in a string_view because comparing two const char pointers would compare addresses,
    // not text.
    Actor& child = std::string_view(who) == "baby" ? heroine : ashley;
    // The capture of child by reference outlives the loop, since child itself refers to a member
    // actor. The condition is asked again for the drop, so a lollipop meant for the heroine does
    // not count on Ashley.
    drops.push_back({.copy = "Dlollipop",
                     .when = [this, wish] { return wants(mom, wish); },
                     .target = who,
                     .then =
                         [this, &child] {
                           // The old wish and its hint go first and the next draw comes last; in
                           // the other order, the clean-up would wipe the wish that
                           // randActionGiveLollipop has just asked.
                           mom.nextAction.clear();
                           closeHint(mom);
                           poseNow(child, "normalLollipop");
                           updateScoreBar();
                           randActionGiveLollipop();
                         }});
  }
}

void Step2_Splasha::placeFamily() {
  poseNow(mom, "talking");
  poseNow(dad, "lookMom");
}

// The callbacks

void Step2_Splasha::dial_dollyComeDone() {
  poseNow(heroine, "lookDolphin");
  // The press on the glass has already sent the dolphin to "noAnim"; the test avoids starting that
  // pose over.
  if (!posed("bg.dolly", "noAnim")) dolly().gotoAndStop("noAnim");
}

void Step2_Splasha::dollyNoAnimDone() {
  poseNow(heroine, "sad");
  // Larger, for the knock seen from the side, and up on her right, clear of the dolphin by the glass.
  heroine.bubble.clip().setScale({1.3f, 1.3f});
  ask(heroine, "wantKnockMirror");
}

void Step2_Splasha::dollyOnceSmileDone() {
  poseNow(heroine, "laughWithDolly");
  poseNow(ashley, "laughWithDolly");
  playEffects("laugh");
  playEffects("laughAshley");
  // stagedStep recognises this stage by the heroine's "laughWithDolly", so the label has to be the
  // same in both places.
  startHold();
}

void Step2_Splasha::kissDone() {
  poseNow(heroine, "laughAfterKiss");
  playEffects("laugh");
  startHold();
}

void Step2_Splasha::dial_takeLollipopDone() {
  poseNow(mom, "normalWithLollipop");
  isWaitingDolphin = true;
  randActionGiveLollipop();
}

void Step2_Splasha::thankYouForLollipopDone() {
  poseNow(heroine, "eatLollipop");
  poseNow(ashley, "eatLollipop");
  dolly().gotoAndStop("wantToEatLollipop");
  // Both lollipops are given by now, so the hand that offered them stops taking presses.
  setPresses("hitLollipopHand", false);
}

void Step2_Splasha::eatChocoDone() {
  poseNow(heroine, "normal");
  poseNow(ashley, "normal");
  ask(ashley, "wantToTease");
}

void Step2_Splasha::makePoseDone() {
  poseNow(heroine, "ExpNormalPose");
  ask(heroine, "wantToRound");
}

// Used for both of the dolphin's spins. The order is dance, spin, dance, spin: danceDone starts
// the first and babyDanceTurn1Done the second.
void Step2_Splasha::spin() {
  dolly().gotoAndStop("spin");
  playEffects("spin");
  for (const Actor* who : family) poseNow(*who, "lookDolphin");
}

void Step2_Splasha::danceDone() { spin(); }

void Step2_Splasha::dollySpinDone() {
  playEffects("stopSpin");
  // Marks the coming dance as the second one; the first was started by the press on "wantToRound".
  // It is set before the pose so that the dance begins with the mark in place.
  babyDanceTurn = 1;
  poseNow(heroine, "dance");
}

void Step2_Splasha::babyDanceTurn1Done() {
  dollySpinTurn = 1;
  spin();
}

void Step2_Splasha::dollySpinTurn1Done() {
  playEffects("stopSpin");
  for (Actor* who : {&heroine, &dad, &mom}) poseNow(*who, "clap");
  // Ashley gets a label of her own because stagedStep looks for "clapAfterDance" on her to end the
  // applause.
  poseNow(ashley, "clapAfterDance");
  playEffects("groupClap");
  startHold();
}

void Step2_Splasha::dial_adorableDone() {
  poseNow(heroine, "thinkingAfterDance");
  startHold();
}

void Step2_Splasha::hurrayAnimDone() {
  // The end of the level: unlike the earlier laughing scenes this one starts no hold, so no
  // further stage follows from here.
  endFlag = true;
  gameBar().gotoAndStop(kFullBar);
  for (Actor* who : {&dad, &mom, &ashley}) poseNow(*who, "laugh");
  poseNow(heroine, "happy");
  for (const char* laugh : {"laugh", "laughAshley", "laughMom", "laughDad"}) playEffects(laugh);
}

// The two lollipops, in either order; then both children thank mom.
void Step2_Splasha::randActionGiveLollipop() {
  // Runs three times in a full round: after mom takes the lollipops out, after the first drop, and
  // after the second. The third draw comes back empty and leads to the thanks.
  const std::optional<std::string> drawn = lollipops_.draw();
  if (!drawn) {
    poseNow(mom, "lookDolphin");
    met(mom);
    poseNow(heroine, "thankYou");
    poseNow(ashley, "thankYou");
    return;
  }
  poseNow(mom, "normalWithLollipop");
  // The new pose brings its own hand clip, so the remembered frame is put back; after the first
  // lollipop is taken that is frame 2. The clip may be missing, hence the test.
  if (Clip* hand = mom.current->find("mc.hand1")) hand->gotoAndStop(hand1CurrentFrame_);
  ask(mom, *drawn == "baby" ? "giveLollipopB" : "giveLollipopA");
  setPresses("hitLollipopHand", true);
}

// Picks the next stage by the pose in which the actors were left. One branch runs per call, and
// its new poses remove the label that it matched, so a stage is not repeated. False means that no
// held pose of this scene was found.
bool Step2_Splasha::stagedStep() {
  if (labelFits(*heroine.current, "laughWithDolly")) {
    playEffects("stopLaugh");
    playEffects("stopLaughAshley");
    poseNow(ashley, "lookDolphin");
    poseNow(heroine, "normal");
    // Large, for the kiss through the glass, and still clear of Ashley's head.
    heroine.bubble.clip().setScale({-1.4f, 1.4f});
    // The negative x scale set above mirrors the bubble as well as enlarging it.
    ask(heroine, "wantKissDolphin");
  } else if (labelFits(*heroine.current, "laughAfterKiss")) {
    playEffects("stopLaugh");
    poseNow(heroine, "normal");
    met(heroine);
    isWaitingDolphin = false;
    poseNow(dad, "lookDolly");
    poseNow(mom, "normal");
    ask(mom, "wantBagForLollipop");
  } else if (labelFits(*ashley.current, "laughAtDollyAfterTease")) {
    for (const char* stop : {"stopLaugh", "stopLaughAshley", "stopLaughMom", "stopLaughDad"})
      playEffects(stop);
    for (Actor* who : {&dad, &mom, &ashley}) poseNow(*who, "normal");
    met(ashley);
    isWaitingDolphin = false;
    // No press answers this wish: pressed has no case for it, and afterStagedWait replaces it with
    // "wantPose" after a pause.
    ask(heroine, "thinkingOfDance");
    poseNow(heroine, "thinkingOfDance");
    isThinkingOfDance_ = true;
    thinkingOfDanceCnt_ = 0;
  } else if (labelFits(*ashley.current, "clapAfterDance")) {
    playEffects("stopGroupClap");
    for (Actor* who : {&dad, &mom, &ashley}) poseNow(*who, "normal");
    poseNow(heroine, "dial_adorable");
  } else if (labelFits(*heroine.current, "thinkingAfterDance")) {
    poseNow(heroine, "dial_seeDolphin");
  } else {
    return false;
  }
  return true;
}

// The heroine thinks of a dance a while, and then wants to strike a pose.
void Step2_Splasha::afterStagedWait() {
  // With the count starting at 0, nineteen calls return early and the twentieth goes on. If the
  // heroine is in another pose by then, the count keeps growing and the change comes as soon as
  // the pose fits.
  if (!isThinkingOfDance_ || ++thinkingOfDanceCnt_ < kThinkingTicks || !posed("baby", "thinkingOfDance"))
    return;
  poseNow(heroine, "normal");
  ask(heroine, "wantPose");
  isThinkingOfDance_ = false;
  thinkingOfDanceCnt_ = 0;
}

// The dolphin's patience: behind the glass it opens and shuts its mouth.
void Step2_Splasha::afterPatience() {
  // Halting leaves the count as it is, so the wait resumes where it stopped.
  if (isWaitingDolphin) return;
  if (waitingTimeDolphin_ >= kDolphinPatience) {
    Clip& dolphin = dolly();
    // The else matters: without it, a mouth just opened would be shut again in the same call. The
    // second pair does the same for the big poses, and other labels, such as "spin", are left
    // alone.
    if (labelFits(dolphin, "normal"))
      dolphin.gotoAndStop("openMouth");
    else if (labelFits(dolphin, "openMouth"))
      dolphin.gotoAndStop("normal");
    if (labelFits(dolphin, "normalBig"))
      dolphin.gotoAndStop("openMouthBig");
    else if (labelFits(dolphin, "openMouthBig"))
      dolphin.gotoAndStop("normalBig");
    waitingTimeDolphin_ = 0;
  }
  // Counts on even right after the reset, so a new wait starts at 1 and the mouth changes every
  // 130 calls.
  ++waitingTimeDolphin_;
}

void Step2_Splasha::momFrets(Clip& holder) {
  static const MoodTable frets{{"normal", "tense"}};
  stepMood(holder, frets);
  // Mom may watch the dolphin calmly once the lollipops are given; the pose turns tense only while
  // one is still owed.
  if (labelFits(holder, "lookDolphin") && (wants(mom, "giveLollipopB") || wants(mom, "giveLollipopA"))) {
    holder.gotoAndStop("tense");
  } else if (labelFits(holder, "normalWithLollipop")) {
    holder.gotoAndStop("tenseWithLollipop");
    // The tense pose has a hand clip of its own, so the frame is restored here as well.
    if (Clip* hand = holder.find("mc.hand1")) hand->gotoAndStop(hand1CurrentFrame_);
  } else if (labelFits(holder, "*ExpNormal*")) {
    holder.nextFrame();
  }
}

void Step2_Splasha::actProp(const std::string& name) {
  // Whoever wishes is the one to tap: mom holds the lollipops, Lumi acts for herself.
  if (name == "giveLollipopB" || name == "giveLollipopA" || name == "wantBagForLollipop") return pointAt(2);
  if (name == "wantTouchMirror" || name == "wantKnockMirror" || name == "wantKissDolphin" ||
      name == "wantPose" || name == "wantToRound")
    return pointAt(3);
  if (name == "wantToTease") return pointAt(4);
  // For the lollipop already in hand the pointer shows who is to get it: 3 for the heroine, 4 for
  // Ashley, the same numbers as for their own wishes above.
  if (name == "Dlollipop") pointAt(wants(mom, "giveLollipopB") ? 3 : 4);
}

// Ends a wish that a press alone fulfils. The lollipops do not come through here, since they score
// on the drop and not on the press.
void Step2_Splasha::pressMet(Actor& who) {
  closeHint(who);
  met(who);
  updateScoreBar();
}

void Step2_Splasha::pressed(const std::string& name) {
  if (name == "baby") {
    if (ready(heroine, "wantTouchMirror")) {
      isWaitingDolphin = true;
      dolly().gotoAndStop("noAnim");
      poseNow(heroine, "dial_dollyCome");
    } else if (ready(heroine, "wantKnockMirror")) {
      poseNow(ashley, "lookBaby");
      poseNow(heroine, "knock");
    } else if (ready(heroine, "wantKissDolphin")) {
      dolly().gotoAndStop("kiss");
      poseNow(heroine, "kiss");
    } else if (ready(heroine, "wantPose")) {
      poseNow(heroine, "makePose");
    } else if (ready(heroine, "wantToRound")) {
      poseNow(heroine, "dance");
    } else {
      // No wish of hers is ready, so the tap changes nothing and must not reach pressMet, which
      // would score it.
      return;
    }
    return pressMet(heroine);
  }
  if (name == "mom" && ready(mom, "wantBagForLollipop")) {
    poseNow(mom, "takeOutLollipop");
    return pressMet(mom);
  }
  if (name == "ashley" && ready(ashley, "wantToTease")) {
    poseNow(heroine, "tease");
    poseNow(ashley, "tease");
    return pressMet(ashley);
  }
  if (name == "hitLollipopHand" && (ready(mom, "giveLollipopB") || ready(mom, "giveLollipopA"))) {
    // Only the hint closes here. The wish has to survive the press, because the drop entry tests
    // it with wants.
    closeHint(mom);
    // Both wishes drawn means that this is the last lollipop. For the first, one is still undrawn,
    // so mom keeps her pose and frame 2 is remembered for the next one. For the last she turns to
    // the dolphin, and met is left to randActionGiveLollipop once the draw comes back empty.
    if (!lollipops_.drawnAll()) {
      hand1CurrentFrame_ = 2;
      if (Clip* hand = mom.current->find("mc.hand1")) hand->gotoAndStop(2);
      met(mom);
    } else {
      poseNow(mom, "lookDolphin");
      if (Clip* hand = mom.current->find("mc.momHand")) hand->gotoAndStop(2);
      isHandAfterLollipop = true;
    }
    attachDragObject("Dlollipop");
  }
}

}  // namespace glowbox::splasha
