#include "show_step.h"

#include <algorithm>
#include <cctype>

#include "core/game.h"
#include "level_up.h"

namespace glowbox::splasha {
namespace {

constexpr int kFirstSuccessFrame = 5;

}  // namespace

const EffectTable& showEffects() {
  static const EffectTable table = [] {
    EffectTable effects{.plays = {{"sob", SOUND_SOB},
                                  {"watch", SOUND_WATCH},
                                  {"click", SOUND_CLICK},
                                  {"laugh", SOUND_LAUGH},
                                  {"tense", SOUND_TENSED},
                                  {"cry", SOUND_CRY},
                                  {"drop", SOUND_DROP},
                                  {"clap", SOUND_CLAP},
                                  {"babyHurray", SOUND_BABYHURRAY},
                                  {"babyNo", SOUND_NOBABY},
                                  {"babyOk", SOUND_OK},
                                  {"sorry", SOUND_SORRY},
                                  {"yesLoud", SOUND_YESLOUD},
                                  {"ashleyOk", SOUND_ASHLEYOK},
                                  {"comingIn", SOUND_APPEAR},
                                  {"laughAshley", SOUND_LAUGHASHLEY},
                                  {"laughMom", SOUND_LAUGHMOM},
                                  {"laughDad", SOUND_LAUGHDAD},
                                  {"groupClap", SOUND_GROUPCLAP},
                                  {"talk", SOUND_TALK},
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
                                  {"sobAshley", SOUND_SOBASHLEY},
                                  {"tenseAshley", SOUND_TENSEASHLEY},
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
    // "stopLaughMom" stops what "laughMom" plays.
    static const std::vector<std::string> stopped = [] {
      std::vector<std::string> names;
      for (const char* loop :
           {"sob",         "laugh",         "cry",           "clap",       "babyHurray", "comingIn",
            "laughAshley", "laughMom",      "laughDad",      "groupClap",  "talk",       "mamClap",
            "groupYeah",   "crowdAmbience", "playRing1",     "playRing2",  "sobAshley",  "tenseAshley",
            "typing",      "rideSplash",    "riverAmbience", "shakeSplash"})
        names.push_back("stop" + std::string(1, char(std::toupper(loop[0]))) + (loop + 1));
      return names;
    }();
    for (const std::string& stop : stopped) {
      std::string played = stop.substr(4);
      played[0] = char(std::tolower(played[0]));
      effects.stops.emplace(stop, effects.plays.at(played));
    }
    return effects;
  }();
  return table;
}

ShowStep::ShowStep(Game& game, Rules rules)
    : CareLevel(game, *rules.effects, kSeconds, kParkX, rules.ticksPerSecond),
      rules_(std::move(rules)),
      fill_(BarPace{.window = rules_.barWindow, .interval = kBarInterval}, barFilling_) {}

void ShowStep::scriptClips(LevelScripts clips) { scriptLevelUp(clips, *this, splasha()); }

void ShowStep::init() {
  setScreen();
  drawClock();
  playEffects(rules_.ambience);
  for (const auto& area : children())
    if (area->name().starts_with("hit")) area->setPresses(false, false);
  for (ShowActor* who : actors) who->timer.later = {who->moodTicks, who->frets};
  for (Idler& dolphin : idlers) dolphin.off = false;
  drawScore();
  canShow_ = true;
}

SplashaRecord& ShowStep::splasha() const { return game().record<SplashaRecord>(); }

// The tick

void ShowStep::onEnter(Event&) {
  drawScore();
  if (record().Paused) return child("bigHand").setX(kPausedHandX);
  if (Clip* pause = find("btnPause")) pause->gotoAndStop(1);
  if (levelPop) return;

  attachHand();
  stopLumiLoopSounds();
  if (canShow_ && ++orderWait_ == kFirstStepTicks) {
    orderWait_ = 0;
    canShow_ = false;
    firstStep();
  }
  if (carry.carrying()) {
    hide("bigHand");
    showHand = false;
  }
  child("soundPannel").setPressable(carry.carrying());

  // A level dropped by its time-out ticks no further.
  if (tickClock() && !endGame && !endFlag) return timeOut();
  stagedWaits();
  if (levelPop) return;
  for (Sequence* wait : waits) wait->tick();
  timers();
  fill_.tick(gameBar());
  bubbles();
  moods();
  dolphinIdles();
}

void ShowStep::attachHand() {
  if (!showHand) return;
  Clip& hand = child("bigHand");
  hand.setPosition(stage().pointer());
  hand.setPresses(false, false);
  hand.show();
  hand.raise();
}

void ShowStep::hideHand(float x) {
  showHand = false;
  child("bigHand").setX(x);
  hide("bigHand");
}

// Her cries and moans sound only while a pose of hers calls for them.
void ShowStep::stopLumiLoopSounds() {
  const Clip& lumi = child(heroine.holder);
  const std::string_view label = lumi.currentLabel();
  const bool carried = carry.carrying("Dbaby");
  if (carried || label != "crying") playEffects("stopCry");
  if (carried || (label != "sobbing" && label.find("ExpSobbing") == std::string_view::npos))
    playEffects("stopSob");
  if (carried || label != "watch") stopSound(SOUND_WATCH);
  if (carried || (label != "tense" && label.find("ExpTense") == std::string_view::npos))
    stopSound(SOUND_TENSED);
}

void ShowStep::stagedWaits() {
  if (!isHappy) return;
  ++happyCnt;
  for (const NamedWait& named : stages) {
    if (isHappyString != named.name || happyCnt < named.ticks) continue;
    isHappyString.clear();
    isHappy = false;
    happyCnt = 0;
    return named.then();
  }
  if (happyCnt < kLaughHold) return;
  for (const Hold::Row& end : holdEnds) {
    if (!posed(end.who, Frame(end.pose))) continue;
    isHappy = false;
    happyCnt = 0;
    return end.then();
  }
}

void ShowStep::bubbles() {
  for (ShowActor* who : actors) {
    if (who->bubble.empty()) continue;
    const Bubble bubble(*this, who->bubble);
    if (!who->bubbleDue || !bubble.closed() || ++who->bubbleCnt < who->bubbleDelay) continue;
    who->bubbleDue = false;
    who->bubbleCnt = 0;
    bubble.showHint(who->demand);
  }
}

void ShowStep::moods() {
  for (ShowActor* who : actors)
    if (!who->content) tickMood(who->timer, {&child(who->holder)});
}

void ShowStep::dolphinIdles() {
  for (Idler& dolphin : idlers) {
    if (dolphin.off) continue;
    Clip& clip = child(dolphin.name);
    if (clip.currentLabel() == "normal" && dolphin.count >= dolphin.restTicks) {
      clip.gotoAndStop("openMouthAnim");
      dolphin.count = 0;
    } else if (clip.currentLabel() == "openMouthAnim" && dolphin.count >= dolphin.mouthTicks) {
      clip.gotoAndStop("normal");
      dolphin.count = 0;
    }
    ++dolphin.count;
  }
}

void ShowStep::idle(bool on) {
  for (Idler& dolphin : idlers) dolphin.off = !on;
}

void ShowStep::timeOut() {
  removeDragObject();
  canPick = false;
  hideHand(kParkX);
  showMouse();
  gameOver(kLost);
}

// The press

void ShowStep::onDown(Event& press) {
  const std::string name = press.target.name();
  if (name == "btnPause") {
    hideHand(kPausedHandX);
    if (!carry.carrying() && !levelPop && !record().Paused) {
      pose("btnPause", 2);
      record().pauseFlag = true;
      game().pauseGame();
      showHand = true;
    }
  }
  pressLevelUp(*this, splasha(), name, [this] { gameOver(kNext); });
  if (endGame || carry.gliding()) return;

  if (carry.carrying()) {
    tryDrops(Aim::Pointer);
    if (carry.carrying()) {
      const bool glides =
          std::ranges::find(rules_.glidingCopies, carry.copy().name()) != rules_.glidingCopies.end();
      if (glides && carry.hasHome()) setTweenValue();
    }
    return;
  }
  if (canPick) pressed(name);
}

void ShowStep::take(std::string_view copy, Clip* home, bool hidesHome) {
  if (carry.carrying() || endGame || !canPick) return;
  if (std::ranges::find(rules_.silentCopies, copy) == rules_.silentCopies.end()) playEffects("click");
  hide("bigHand");
  if (home && hidesHome) home->hide();
  carry.take(child(copy), home);
  carry.copy().raise();
}

void ShowStep::removeDragObject() {
  if (!carry.carrying()) return;
  carry.putAway();
  if (endGame) return;
  showHand = true;
  attachHand();
}

// A wrong press: the copy glides home, and those who wait pay for it.
void ShowStep::setTweenValue() {
  carry.glideTo(glideTarget(), [this] { onMotionFinish(); });
  playEffects("drop");
  upsetAll();
}

void ShowStep::upsetAll() {
  for (ShowActor* who : {&heroine, &ashley, &mom, &dad}) who->timer.reset();
  const bool anyWaits = std::ranges::any_of(actors, [](const ShowActor* who) { return !who->content; });
  if (anyWaits) loseHappiness();
  for (ShowActor* who : actors)
    if (!who->content) stepMood(child(who->holder), who->upset);
}

void ShowStep::onMotionFinish() {
  if (!carry.hasHome()) return;
  Clip& home = carry.home();
  home.setPresses(true, false);
  home.show();
  carry.forgetHome();
  arrivedHome(home);
  removeDragObject();
}

// Demands

void ShowStep::ask(ShowActor& who, std::string demand) {
  who.demand = std::move(demand);
  if (!who.bubble.empty()) pose(who.bubble, 1);
  who.bubbleDue = true;
  who.timer.reset();
  who.content = true;
}

void ShowStep::acted(ShowActor& who) {
  who.timer.reset();
  who.content = false;
  pointFor(who);
}

bool ShowStep::wants(const ShowActor& who, std::string_view demand) const {
  return who.demand == demand && posed(who.bubble, Frame("canAct"));
}

void ShowStep::met(ShowActor& who, bool clearsDemand) {
  if (clearsDemand) who.demand.clear();
  if (!who.bubble.empty()) pose(who.bubble, 1);
  pointAt(1);
  who.timer.reset();
  who.content = true;
}

// Points and the end

void ShowStep::updateScoreBar() {
  if (gameBar().currentFrame() == 1)
    gameBar().gotoAndStop(kFirstSuccessFrame);
  else
    fill_.open();
  gameScore += kPointsPerWish;
}

void ShowStep::levelWon() {
  for (const char* loop : {"stopLaughAshley", "stopLaughMom", "stopLaughDad", "stopLaugh"}) playEffects(loop);
  playEffects("stop" + std::string(1, char(std::toupper(rules_.ambience[0]))) + rules_.ambience.substr(1));
  showHand = false;
  hide("bigHand");
  if (carry.carrying()) {
    removeDragObject();
    canPick = false;
  }
  showMouse();
  levelPop = true;
  gameBar().gotoAndStop(kFullBar);
  showLevelUp();
  endGame = true;
  isHappy = false;
  happyCnt = 0;
}

void ShowStep::showLevelUp() {
  hideHand(kParkX);
  showMouse();
  endGame = true;
  bonusScore_ = clock.secondsLeft() > 0 ? clock.secondsLeft() * rules_.bonusPerSecond : 0;
  record().totalScore(rules_.number) = gameScore + bonusScore_;
  const Rating rating = calculateStar();
  sound().stopAllSoundEffects();
  showResult(child("levelUp"), gameScore, "happyScore", bonusScore_, rating);
  sound().playSound(SOUND_LEVELUP);
}

// One star is the best.
Rating ShowStep::calculateStar() {
  const Rating rating = rateOneStarBest();
  sound().stopAllSoundEffects();
  return rating;
}

void ShowStep::gameOver(Outcome outcome) {
  if (outcome == kNext) splasha().clickLevelup = false;
  handOver(outcome, rules_.number, endGame);
}

}  // namespace glowbox::splasha
