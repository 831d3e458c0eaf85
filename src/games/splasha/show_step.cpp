/*
 * Runs what the show levels share: demands in bubbles, patience, timed waits, idling dolphins and
 * presses with a copy in hand. A demand goes from ask, which closes the bubble and books its
 * opening, to acted, which marks the actor as waiting, and ends in met. In between, wants is true
 * for that demand while the bubble shows canAct. The content flag ties these together, deciding
 * whose mood ticks and who pays for a wrong press. Holds end in holdHappy, by a named stage or by
 * a pose.
 */
#include "show_step.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox::splasha {
// The table is built on the first call and the same one is returned from then on.
const EffectTable& showEffects() {
  static const EffectTable table = [] {
    const EffectTable own{.plays = {{"groupClap", SOUND_GROUPCLAP},
                                    {"mamClap", SOUND_MAMCLAP},
                                    {"groupYeah", SOUND_GROUPYEAH},
                                    {"crowdAmbience", SOUND_CROWDAMBIENCE},
                                    {"kiss", SOUND_KISS},
                                    {"thankYou", SOUND_THANKYOU},
                                    {"knock", SOUND_KNOCK},
                                    {"chutki", SOUND_CHUTKI},
                                    {"allScared", SOUND_ALLSCARED},
                                    {"wow", SOUND_WOW},
                                    {"camera", SOUND_CAM},
                                    {"jump", SOUND_JUMP},
                                    {"momNo", SOUND_MOMNO},
                                    {"throwRing", SOUND_THROWRING},
                                    {"ringSplash", SOUND_RINGSPLASH},
                                    {"comeUpSound", SOUND_COMEUP},
                                    {"playRing1", SOUND_PLAYRING1},
                                    {"playRing2", SOUND_PLAYRING2},
                                    {"ballOne", SOUND_BALLONE},
                                    {"ballTwo", SOUND_BALLTWO},
                                    {"crowdClap", SOUND_CROWDCLAP},
                                    {"dial_awesome", SOUND_AWESOME},
                                    {"dial_bravo", SOUND_BRAVO},
                                    {"dial_superb", SOUND_SUPERB},
                                    {"dial_welcome", SOUND_WELCOME},
                                    {"waterTouchSplash", SOUND_TOUCHSPLASH},
                                    {"ringJump", SOUND_RINGJUMP},
                                    {"babyScared", SOUND_BABYSCARED},
                                    {"ashHi", SOUND_ASHHI},
                                    {"dial_lovable", SOUND_DIALLOVABLE},
                                    {"dial_adorable", SOUND_DIALADORABLE},
                                    {"dial_hiDolphy", SOUND_DIALHIDOLPHY},
                                    {"typing", SOUND_TYPINGSOUND},
                                    {"babyYesPlain", SOUND_BABYYESPLAIN},
                                    {"ashYes", SOUND_ASHYES},
                                    {"goNearSound", SOUND_GONEAR},
                                    {"rideSplash", SOUND_RIDESPLASH},
                                    {"riverAmbience", SOUND_RIVERAMBIENCE},
                                    {"shout2", SOUND_SHOUT2},
                                    {"shakeSplash", SOUND_SHAKESPLASH}}};
    // Joining comes before the stops because names such as sob and cry are not in own. A stop is
    // played under a name like stopPlayRing1.
    EffectTable effects = joined({&everyDolphinLevel(), &own});
    addStops(effects,
             {"sob",         "laugh",         "cry",           "clap",       "babyHurray", "comingIn",
              "laughAshley", "laughMom",      "laughDad",      "groupClap",  "talk",       "mamClap",
              "groupYeah",   "crowdAmbience", "playRing1",     "playRing2",  "sobAshley",  "tenseAshley",
              "typing",      "rideSplash",    "riverAmbience", "shakeSplash"});
    return effects;
  }();
  return table;
}

// The base class is built first, so it reads the rules before they are moved into rules_; later
// code must use rules_, not the emptied parameter.
ShowStep::ShowStep(Game& game, Rules rules)
    : SplashaLevel(game, {.total = rules.number,
                          .effects = rules.effects,
                          .seconds = kSeconds,
                          .ticksPerSecond = rules.ticksPerSecond,
                          .bonusPerSecond = rules.bonusPerSecond,
                          .bar = {.window = rules.barWindow, .interval = kBarInterval},
                          .ambience = rules.ambience,
                          .quietCopies = rules.silentCopies}),
      rules_(std::move(rules)) {
  // The waits tick before the level's timers, so a timer sees what a wait did in the same tick.
  // The list holds plain pointers, and each Sequence must outlive its place there.
  tick.after("hold", "waits",
             [this] {
               for (Sequence* wait : waits) wait->tick();
               timers();
             })
      .after("moods", "dolphins", [this] { dolphinIdles(); });
  // A copy in hand ends the press: it drops, or glides home if it is one that does.
  press
      .replace("drops",
               [this](const PressEvent&) {
                 // True lets the press go on to the level's own handling; with a copy in hand the
                 // step ends in false, whether or not the copy was dropped on anything.
                 if (!carry.carrying()) return true;
                 tryDrops(Aim::Pointer);
                 // Checked after the drop was tried. A copy glides only if it has a home and its
                 // name is listed, which is why the general glide step is removed below.
                 if (carry.hasHome() && std::ranges::count(rules_.glidingCopies, carry.copy().name()))
                   glideHome();
                 return false;
               })
      .remove("glide home");
}

void ShowStep::init() {
  setScreen();
  drawClock();
  playEffects(rules_.ambience);
  for (const auto& area : children())
    if (area->name().starts_with("hit")) area->setPresses(false, false);
  for (ShowActor* who : actors) who->timer.later = {who->moodTicks, who->frets};
  for (Idler& dolphin : idlers) dolphin.off = false;
  drawScore();
}

// The tick

// Her cries and moans sound only while a pose of hers calls for them.
void ShowStep::stopLoopSounds() {
  const Clip& lumi = moodClip(heroine);
  const std::string_view label = lumi.currentLabel();
  // While she is carried, all four sounds are stopped whatever label her clip shows.
  const bool carried = carry.carrying("Dbaby");
  if (carried || label != "crying") playEffects("stopCry");
  // The label may be sobbing itself or any that contains ExpSobbing; the tense sound below follows
  // the same pattern.
  if (carried || (label != "sobbing" && label.find("ExpSobbing") == std::string_view::npos))
    playEffects("stopSob");
  if (carried || label != "watch") stopSound(SOUND_WATCH);
  if (carried || (label != "tense" && label.find("ExpTense") == std::string_view::npos))
    stopSound(SOUND_TENSED);
  stopOtherLoopSounds();
}

void ShowStep::holdHappy() {
  if (!holdCounts()) return;
  for (const NamedWait& named : stages) {
    // A stage ends only under its own name and once its ticks are reached. The name is cleared and
    // the hold ended before then() runs, so then() can start a new stage without having it wiped.
    if (isHappyString != named.name || happyCnt < named.ticks) continue;
    isHappyString.clear();
    endHold();
    return named.then();
  }
  // From here the first row whose actor shows the listed pose ends the hold. If none matches, the
  // hold goes on and the rows are tried again at the next call.
  if (happyCnt < kHoldTicks) return;
  for (const Hold::Row& end : holdEnds) {
    if (!posed(end.who, Frame(end.pose))) continue;
    endHold();
    return end.then();
  }
}

void ShowStep::openBubbles() {
  for (ShowActor* who : actors)
    if (!who->bubble.empty()) asksIn(*who).openWhenDue(who->demand);
}

// Patience runs only for actors with an open demand; acted turns content off and met turns it on
// again.
void ShowStep::moods() {
  for (ShowActor* who : actors)
    if (!who->content) tickMood(who->timer, {&frettingClip(*who)});
}

void ShowStep::dolphinIdles() {
  for (Idler& dolphin : idlers) {
    if (dolphin.off) continue;
    Clip& clip = child(dolphin.name);
    if (clip.currentLabel() == "normal" && dolphin.count >= dolphin.restTicks) {
      clip.gotoAndStop("openMouthAnim");
      // The increment below still runs in this tick, so the new pose starts at 1: with mouthTicks
      // 10 the mouth closes ten ticks after it opened.
      dolphin.count = 0;
    } else if (clip.currentLabel() == "openMouthAnim" && dolphin.count >= dolphin.mouthTicks) {
      clip.gotoAndStop("normal");
      dolphin.count = 0;
    }
    // The count also grows in poses other than these two, so a dolphin back from a long jump may
    // open its mouth at once.
    ++dolphin.count;
  }
}

// Switching off freezes the counts rather than clearing them, and the pose is left as it is.
void ShowStep::idle(bool on) {
  for (Idler& dolphin : idlers) dolphin.off = !on;
}

// The press

// A wrong press: those who wait pay for it.
void ShowStep::payForWrongPress() {
  for (ShowActor* who : {&heroine, &ashley, &mom, &dad}) who->timer.reset();
  // The loss is taken once however many wait, and not at all when everyone is content.
  const bool anyWaits = std::ranges::any_of(actors, [](const ShowActor* who) { return !who->content; });
  if (anyWaits) loseHappiness();
  for (ShowActor* who : actors)
    if (!who->content) stepMood(moodClip(*who), who->upset);
}

void ShowStep::arrive(Clip& home) {
  // The home takes presses and is visible again before the level's hook runs.
  home.setPresses(true, false);
  home.show();
  arrivedHome(home);
}

// Demands

void ShowStep::ask(ShowActor& who, std::string demand) {
  who.demand = std::move(demand);
  if (!who.bubble.empty()) pose(who.bubble, 1);
  asksIn(who).openLater();
  who.timer.reset();
  // Content until the bubble opens, so the delay before that costs no patience.
  who.content = true;
}

Bubble& ShowStep::asksIn(ShowActor& who) {
  // The delay is read only when the bubble is first made; changing bubbleDelay after that has no
  // effect.
  if (!who.asks) who.asks.emplace(*this, who.bubble, BubbleDelay{who.bubbleDelay});
  return *who.asks;
}

void ShowStep::acted(ShowActor& who) {
  who.timer.reset();
  who.content = false;
  pointFor(who);
}

bool ShowStep::wants(const ShowActor& who, std::string_view demand) const {
  // The demand is set as soon as it is asked, but a press counts for it only once the bubble has
  // opened.
  return who.demand == demand && posed(who.bubble, Frame("canAct"));
}

void ShowStep::met(ShowActor& who, bool clearsDemand) {
  // With clearsDemand false the name stays, yet wants turns false because the bubble leaves
  // canAct.
  if (clearsDemand) who.demand.clear();
  if (!who.bubble.empty()) pose(who.bubble, 1);
  pointAt(1);
  who.timer.reset();
  who.content = true;
}

}  // namespace glowbox::splasha
