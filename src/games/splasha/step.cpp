#include "step.h"

#include <algorithm>
#include <cctype>

#include "core/game.h"
#include "levels/result.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

const MoodTable kHeroineFrets{{"normal", "watch", "watch"},
                              {"lookAshleySwing", "watch", "watch"},
                              {"watch", "tense", "tense"},
                              {"tense", "sobbing", "sob"},
                              {"sobbing", "tense", "tense"}};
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

Step_Splasha::Step_Splasha(Game& game, Rules rules)
    : CareLevel(game, *rules.effects, rules.seconds, kParkX, rules.ticksPerSecond),
      rules_(std::move(rules)),
      fill(rules_.bar, barFilling_) {}

SplashaRecord& Step_Splasha::record() const { return game().record<SplashaRecord>(); }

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
  canShow_ = true;
}

void Step_Splasha::scriptClips(LevelScripts clips) {
  clips["Levelup_536"]
      .at(1,
          [this](Clip& panel) {
            panel.stop();
            showMouse();
            panel.setPresses(false, true);
          })
      .at("end",
          [this](Clip& panel) {
            panel.stop();
            // Sent back to its start first: a reveal already standing on frame 2 would not sound its first
            // star again.
            Clip& stars = panel.child("scoreBox").child("mySmiley");
            stars.gotoAndStop(1);
            stars.gotoAndPlay(2);
            showMouse();
            panel.setPresses(true, true);
          })
      .at(18, [](Clip& panel) { panel.setPresses(false, false); });
  const auto stopAt = [this](int rating) {
    return [this, rating](Clip& stars) {
      if (rating && int(record().star) != rating) return;
      stars.stop();
      record().clickLevelup = true;
    };
  };
  clips["star_apper_540"]
      .stopsAt(1)
      .at(2, [this](Clip&) { sound().playSound(SOUND_STAR1); })
      .at(7, stopAt(3))
      .at(8, [this](Clip&) { sound().playSound(SOUND_STAR2); })
      .at(12, stopAt(2))
      .at(13, [this](Clip&) { sound().playSound(SOUND_STAR3); })
      .at(18, stopAt(0));
  clips["homeBTcopy4_545"].at(1, [](Clip& button) {
    button.stop();
    button.setChildrenPressable(false);
  });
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

void Step_Splasha::onEnter(Event&) {
  drawScore();
  if (record().Paused) {
    child("bigHand").setX(kPausedHandX);
    return;
  }
  pose("btnPause", 1);
  if (levelPop) return;

  attachHand();
  stopLumiLoopSounds();
  stopAshleyLoopSounds();
  if (canShow_ && ++orderWait_ == kEntranceTicks) {
    orderWait_ = 0;
    canShow_ = false;
    entrance();
  }
  child("soundPannel").setPressable(carry.carrying());
  if (carry.carrying()) {
    hide("bigHand");
    showHand = false;
  }
  // The level is gone once the clock has run out: nothing of this tick may follow.
  if (tickClock() && !endGame && !endFlag) return timeOut();
  if (isHappy && ++happyCnt >= kHoldTicks && stagedStep()) {
    isHappy = false;
    happyCnt = 0;
  }
  if (levelPop) return;
  afterStagedWait();
  fill.tick(gameBar());
  for (Actor* who : family)
    who->bubble.showWhenDue(who->showBubble, who->bubbleCnt, kBubbleDelay, who->nextAction);
  for (Actor* who : family)
    if (who->mood.waits()) react(*who);
  afterPatience();
}

void Step_Splasha::timeOut() {
  removeDragObject();
  canPick = false;
  hideHand(kParkX);
  showMouse();
  gameOver(kLost);
}

// A mood step on the interval: the holder first, then what a prop or a pose's own moods show.
void Step_Splasha::react(Actor& who) {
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

void Step_Splasha::attachHand() {
  if (!showHand) return;
  Clip& hand = child("bigHand");
  hand.setPosition(stage().pointer());
  hand.setPresses(false, false);
  hand.show();
}

void Step_Splasha::hideHand(float x) {
  showHand = false;
  child("bigHand").setX(x);
  hide("bigHand");
}

// Wishes

void Step_Splasha::ask(Actor& who, std::string wish) {
  who.nextAction = std::move(wish);
  who.bubble.close();
  who.showBubble = true;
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
  actProp(who.nextAction);
}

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

void Step_Splasha::onDown(Event& press) {
  const std::string name = press.target.name();
  pressButtons(name);
  if (endGame || carry.gliding()) return;
  if (carry.carrying() && !dropTests(press.point)) tryDrops(Aim::Pointer);
  if (carry.carrying() || !canPick) return;
  pressed(name);
}

void Step_Splasha::pressButtons(const std::string& name) {
  if (name == "btnPause") {
    hideHand(kPausedHandX);
    if (!carry.carrying() && !levelPop && !record().Paused) {
      pose("btnPause", 2);
      if (game().pauseGame()) showHand = true;
    }
    return;
  }
  if (!posed("levelUp", Frame("end")) || !record().clickLevelup) return;
  if (name == "btnNext") {
    sound().playSound(SOUND_SELECTION);
    gameOver(kNext);
  } else if (name == "btnReplay" || name == "btnHome") {
    sound().stopAllSoundEffects();
    sound().playSound(SOUND_SELECTION);
    Clip::setPresses(false, false);
    record().clickLevelup = record().isLevelUp = false;
    if (name == "btnReplay") {
      record().isReplayCalled = true;
      game().startLevel();
    } else {
      record().currentLevel = 1;
      game().createWelcome();
    }
  }
}

bool Step_Splasha::attachDragObject(std::string_view copy) {
  if (carry.carrying() || endGame || !canPick) return false;
  if (std::ranges::find(rules_.quietCopies, copy) == rules_.quietCopies.end()) playEffects("click");
  hide("bigHand");
  carry.take(child(copy));
  child(copy).raise();
  actProp(std::string(copy));
  return true;
}

void Step_Splasha::removeDragObject() {
  if (!carry.carrying()) return;
  carry.putAway();
  if (endGame) return;
  showHand = true;
  attachHand();
}

// Points and the end

// The first success jumps the bar to its fifth frame; each later one fills it a while.
void Step_Splasha::updateScoreBar() {
  if (gameBar().currentFrame() == 1) {
    gameBar().gotoAndStop(kFirstBarFrame);
  } else {
    record().babyHappy = true;
    fill.open();
  }
  gameScore += kPointsPerWish;
}

void Step_Splasha::endWithPanel() {
  if (Clip* shake = find("hitSeaSawForShake")) shake->setPressable(false);
  std::string stopAmbience = rules_.ambience;
  stopAmbience[0] = char(std::toupper(stopAmbience[0]));
  playEffects("stop" + stopAmbience);
  for (const char* stop : {"stopLaughAshley", "stopLaughMom", "stopLaughDad", "stopLaugh"}) playEffects(stop);
  hideHand(kParkX);
  removeDragObject();
  canPick = false;
  showMouse();
  levelPop = true;
  gameBar().gotoAndStop(kFullBar);
  showLevelUp();
  endGame = true;
}

void Step_Splasha::showLevelUp() {
  hideHand(kParkX);
  showMouse();
  endGame = true;
  const int bonus = clock.secondsLeft() > 0 ? clock.secondsLeft() * rules_.bonusPerSecond : 0;
  record().totalScore(rules_.total) = gameScore + bonus;
  const Rating rating = calculateStar();
  sound().stopAllSoundEffects();
  // A reveal left stopped by a panel that was never closed would arm this one before its stars show.
  record().clickLevelup = false;
  showResult(child("levelUp"), gameScore, "happyScore", bonus, rating);
  sound().playSound(SOUND_LEVELUP);
}

Rating Step_Splasha::calculateStar() {
  const Rating rating = rateOneStarBest();
  sound().stopAllSoundEffects();
  return rating;
}

void Step_Splasha::gameOver(Outcome outcome) {
  if (outcome == kNext) record().clickLevelup = false;
  handOver(outcome, rules_.total, endGame);
}

}  // namespace glowbox::splasha
