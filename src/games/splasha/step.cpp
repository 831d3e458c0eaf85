/*
 * Plays four family members, each with a wish, a bubble, a patience and the holder that shows them
 * now. A wish set by ask waits in nextAction until its bubble has popped up; the bubble's clip
 * then calls actHint, which starts the patience and hands the wish's name to actProp. While the
 * patience runs, moods steps the holder through the fret tables, until met or a new ask stops it.
 * The loop-sound steps read the same holders to decide what falls silent. init must set the
 * holders before placeFamily or entrance, which use them unchecked.
 */
#include "step.h"

#include <algorithm>
#include <cctype>

#include "core/game.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

// A row gives the pose now, the pose to go to and the sound to play. From normal she goes to
// watch, tense and sobbing, then swings between tense and sobbing: no row leads back to normal.
const MoodTable kHeroineFrets{{"normal", "watch", "watch"},
                              {"lookAshleySwing", "watch", "watch"},
                              {"watch", "tense", "tense"},
                              {"tense", "sobbing", "sob"},
                              {"sobbing", "tense", "tense"}};
// The same climb for poses with a mood in their label, told in frames: one on from normal and from
// tense, one back from sobbing. The three expressions must therefore stand on neighbouring frames
// in that order.
const MoodTable kHeroineLooks{{"*ExpNormal*", kNextFrame, "tense"},
                              {"*ExpTense*", kNextFrame, "sob"},
                              {"*ExpSobbing*", kPreviousFrame, "tense"}};
const MoodTable kAshleyFrets{{"normal", "watch"},
                             {"watch", "tense", "tenseAshley"},
                             {"tense", "sobbing", "sobAshley"},
                             {"sobbing", "tense", "tenseAshley"}};
const MoodTable kAshleyLooks{{"*ExpNormal*", kNextFrame, "tenseAshley"},
                             {"*ExpTense*", kNextFrame, "sobAshley"},
                             {"*ExpSobbing*", kPreviousFrame, "tenseAshley"}};
const MoodTable kMomFrets{{"normal", "tense"}};
const MoodTable kDadFrets{{"normal", "tense"}, {"lookKids", "tense"}, {"lookIceCreamVendor", "tense"}};
const MoodTable kParentLooks{{"*ExpNormal*", kNextFrame}};

}  // namespace

// The base copies its share out of rules first; only then does rules_ take the rest by move. The
// actors read their patience from rules_, so it has to stay declared before them.
Step_Splasha::Step_Splasha(Game& game, Rules rules)
    : SplashaLevel(game, {.total = rules.total,
                          .effects = rules.effects,
                          .seconds = rules.seconds,
                          .ticksPerSecond = kTicksPerSecond,
                          .bonusPerSecond = rules.bonusPerSecond,
                          .bar = rules.bar,
                          .ambience = rules.ambience,
                          .quietCopies = rules.quietCopies}),
      rules_(std::move(rules)) {
  // Both hooks are virtual and run from lambdas at tick time, so a level's overrides are reached
  // although the level is not built yet here.
  tick.after("hold", "after staged wait", [this] { afterStagedWait(); })
      .after("moods", "after patience", [this] { afterPatience(); });
  // The level's own shape tests come before the drops; a wrong press leaves the copy in hand.
  press
      .replace("drops",
               [this](const PressEvent& press) {
                 if (carry.carrying() && !dropTests(press.event.point)) tryDrops(Aim::Pointer);
               })
      .remove("glide home");
}

void Step_Splasha::init() {
  Step::init();
  for (const std::string& spare : rules_.spareHolders) {
    pose(spare, "blank");
    child(spare).setChildrenPressable(false);
  }
  drawClock();
  playEffects(rules_.ambience);
  for (auto [who, holder] : {std::pair{&heroine, "baby"}, {&ashley, "ashley"}, {&mom, "mom"}, {&dad, "dad"}})
    who->current = &child(holder);
  placeFamily();
  for (const std::string& area : rules_.hitAreas) setPresses(area, false);
  child("scoreText").setText("0");
}

void Step_Splasha::scriptClips(LevelScripts clips) {
  SplashaLevel::scriptClips(clips);
  for (const auto& [bubble, act] : {std::pair{"hintlumi1_499", &Step_Splasha::actHintH},
                                    {"hintAshley_1_504", &Step_Splasha::actHintA},
                                    {"hintmom_1_511", &Step_Splasha::actHintM},
                                    {"hintDad_1_507", &Step_Splasha::actHintD}}) {
    clips[bubble]
        .at(1,
            [](Clip& clip) {
              clip.stop();
              clip.setPressable(true);
            })
        .endsAt(3, [this, act](Clip&) { (this->*act)(); });
  }
}

void Step_Splasha::placeFamily() {
  for (const Actor* who : family) who->current->gotoAndStop("blank");
}

void Step_Splasha::entrance() {
  for (const Actor* who : family) who->current->gotoAndStop("comingIn");
}

// The tick

void Step_Splasha::holdHappy() {
  // The step is first tried on tick 20 and, if no test matches, again on each later tick, since
  // the wait stays on. On a match endHold runs last, so a new hold started inside a stagedStep
  // that returns true would be cleared at once.
  if (holdCounts() && happyCnt >= kHoldTicks && stagedStep()) endHold();
}

void Step_Splasha::openBubbles() {
  for (Actor* who : family) who->bubble.openWhenDue(who->nextAction);
}

void Step_Splasha::moods() {
  for (Actor* who : family)
    if (who->mood.waits()) react(*who);
}

// A mood step on the interval: the holder first, then what a prop or a pose's own moods show.
void Step_Splasha::react(Actor& who) {
  // Without a holder the timer is not ticked either, so the patience does not run down unseen.
  if (!who.current) return;
  if (!tickMood(who.mood, {})) return;
  Clip& holder = *who.current;
  if (&who == &heroine) {
    stepMood(holder, kHeroineFrets);
    propReactions(who);
    if (!(posed("seeSaw", "withBaby") || posed("seeSaw", "stable"))) stepMood(holder, kHeroineLooks);
  } else if (&who == &ashley) {
    stepMood(holder, kAshleyFrets);
    propReactions(who);
    stepMood(holder, kAshleyLooks);
  } else if (&who == &mom) {
    momFrets(holder);
  } else {
    stepMood(holder, kDadFrets);
    stepMood(holder, kParentLooks);
  }
}

void Step_Splasha::momFrets(Clip& holder) {
  stepMood(holder, kMomFrets);
  stepMood(holder, kParentLooks);
}

// Each mood's loop sound stops unless a pose still shows that mood.
void Step_Splasha::stopLumiLoopSounds() {
  if (carry.carrying("Dbaby")) {
    playEffects("stopCry");
    playEffects("stopSob");
    stopSounds({SOUND_WATCH, SOUND_TENSED});
  }
  if (!heroine.current) return;
  // On the stable seesaw the baby drawn inside it is read instead of the holder, and the Exp poses
  // and the rules' lists no longer count. With that baby at tense, the fretting loop goes on while
  // cry, sob and watch stop.
  const bool onSeeSaw = posed("seeSaw", "stable");
  const Clip& who = onSeeSaw ? child("seeSaw").child("baby") : *heroine.current;
  if (!labelFits(who, "crying")) playEffects("stopCry");
  if (!(labelFits(who, "sobbing") || (!onSeeSaw && labelFits(who, "*ExpSobbing*")))) playEffects("stopSob");
  const auto fitsOne = [&who](const std::vector<std::string>& labels) {
    return std::ranges::any_of(labels, [&who](const std::string& label) { return labelFits(who, label); });
  };
  if (!(labelFits(who, "watch") || (!onSeeSaw && fitsOne(rules_.keepsWatch)))) stopSound(SOUND_WATCH);
  if (!(labelFits(who, "tense") ||
        (!onSeeSaw && (labelFits(who, "*ExpTense*") || fitsOne(rules_.keepsTense)))))
    stopSound(SOUND_TENSED);
}

void Step_Splasha::stopAshleyLoopSounds() {
  if (rules_.hushesAshley.empty() ? carry.carrying() : carry.carrying(rules_.hushesAshley)) {
    playEffects("stopSobAshley");
    playEffects("stopTenseAshley");
  }
  if (!ashley.current) return;
  const bool onSeeSaw = posed("seeSaw", "stable");
  const Clip& who = onSeeSaw ? child("seeSaw").child("ashley") : *ashley.current;
  const bool sobs = labelFits(who, "sobbing") ||
                    (!onSeeSaw && (labelFits(who, "*ExpSobbing*") || posed("swing", "bitSob")));
  if (!sobs) playEffects("stopSobAshley");
  if (!(labelFits(who, "tense") || (!onSeeSaw && labelFits(who, "*ExpTense*"))))
    playEffects("stopTenseAshley");
}

// Wishes

void Step_Splasha::ask(Actor& who, std::string wish) {
  // wants is true from here on, but ready only when the bubble reaches canAct. The patience stops
  // now and starts again in actHint, so the time spent waiting for the bubble does not count.
  who.nextAction = std::move(wish);
  who.bubble.close();
  who.bubble.openLater();
  who.mood.stop();
}

void Step_Splasha::askAt(Actor& who, std::string wish, Point place, Point scale) {
  who.bubble.clip().setPosition(place);
  who.bubble.clip().setScale(scale);
  ask(who, std::move(wish));
}

void Step_Splasha::actHint(Actor& who) {
  // Holding mom's hand is a wish that never makes the heroine impatient.
  if (!(&who == &heroine && wants(who, "wantHoldMomHand"))) who.mood.start();
  // actProp gets a wish's name here and a copy's name from attachDragObject, so a level's override
  // has to know both kinds.
  actProp(who.nextAction);
}

// nextAction and the patience are left alone: the wish stays wanted, and its owner can fret on,
// until met or ask.
void Step_Splasha::closeHint(const Actor& who) const {
  pointAt(1);
  who.bubble.close();
}

void Step_Splasha::met(Actor& who) { who.mood.stop(); }

void Step_Splasha::moveTo(Actor& who, std::string_view holder, const Frame& pose) {
  who.current = &child(holder);
  who.current->gotoAndStop(pose);
}

void Step_Splasha::poseNow(const Actor& who, const Frame& pose) const {
  if (who.current) who.current->gotoAndStop(pose);
}

// The press

bool Step_Splasha::attachDragObject(std::string_view copy) {
  if (!take(copy)) return false;
  actProp(std::string(copy));
  return true;
}

void Step_Splasha::endWithPanel() {
  // find gives null in a level without this prop, which then has nothing to switch off.
  if (Clip* shake = find("hitSeaSawForShake")) shake->setPressable(false);
  levelWon();
}

}  // namespace glowbox::splasha
