#include "levels/care_step.h"

#include "core/game.h"

namespace glowbox {
namespace {

constexpr float kParkX = -700;

}  // namespace

CareStep::CareStep(Game& game, const EffectTable& effects, const Rules& rules)
    : CareLevel(game, effects, rules.seconds, kParkX), fill(rules.bar, record().babyHappy), rules_(rules) {}

void CareStep::scriptClips(LevelScripts clips) { clips["Bubble"].stopsAt("canAct"); }

void CareStep::init() {
  record().levelup = false;
  drawClock();
  drawScore();
  setInitState();
}

// The tick

void CareStep::onEnter(Event&) {
  evenWhilePaused();
  if (over() || record().Paused) return;

  pose("btnPause", 1);
  show("bighand");
  drawScore();
  beforeClock();
  const bool timeIsUp = tickClock();
  if (timeIsUp && !finalPose()) return gameOver(kLost);

  fillBar();
  afterBar();
  if (finalPose()) {
    wonStep();
    if (timeIsUp || fill.countHold(rules_.holdTicks)) return ShowLevelUp();
  }

  child("bighand").setPosition(stage().pointer());
  react();
  guardButtons();
  silenceCarried();
  if (++ticks_ == rules_.firstWishTick) firstWish();
  pointHands();
}

void CareStep::wonStep() {
  isClickable = true;
  gameBar().gotoAndStop(kFullBar);
  whileWon();
  if (!carry.hasHome()) return;
  restoreWhenWon(carry.home());
  carry.copy().hide();
  removeDragObject();
}

// With a copy in hand, a press on a button is only a wrong press.
void CareStep::guardButtons() {
  const bool free = !carry.carrying();
  if (free && finalPose() && rules_.togglesFreezeWhenWon) return;
  if (!free) hide("bighand");
  child("soundBn").setPresses(free, free);
  child("soundBnEffects").setPresses(free, free);
  if (free || !isClickable) child("btnPause").setPressable(free);
}

void CareStep::silenceCarried() {
  for (const Hushed& hushed : hushedWhileCarried)
    for (const std::string& copy : hushed.copies)
      if (carry.carrying(copy)) stopSounds(hushed.sounds);
}

// The press

void CareStep::onDown(Event& press) {
  const std::string name = press.target.name();
  if (name == "btnNext") {
    sound().playSound(game().profile().clickSound);
    record().isLevelUp = false;
    return gameOver(kNext);
  }
  // Over the panel the game would only go quiet, with no pause screen to bring the sound back.
  if (name == "btnPause" && !isClickable && !record().isLevelUp) {
    hide("bighand");
    requestPause();
  }
  if (name == "playNest" && rules_.nestOpensMoreGames) game().playMoreGames();
  if (name == "button_FB") (game().links().*rules_.socialPage)();
  pressButton(name);
  if (carry.gliding()) return;

  tryDrops(Aim::Box);
  if (carry.hasHome()) setTweenValue();
  if (carry.carrying()) return;
  clickActivity(name);
  // The pointer hand is hidden while a copy is out, so the press that drops one never picks up another.
  if (showing("bighand") && !isClickable) attachDragObject(name);
}

void CareStep::onMove(Event& move) {
  if (Clip* tag = find("tool")) {
    if (finalPose()) tag->hide();
    if (finalPose() || carry.carrying())
      NameTag::park(*tag);
    else
      nameTag.mouseOverText(*tag, move.target);
  }
  rub(move);
}

void CareStep::attachDragObject(const std::string& name) {
  if (find("D" + name)) pickUp("D" + name, find(name));
}

void CareStep::pickUp(std::string_view copy, Clip* home, const Frame& takenLook) {
  hide("bighand");
  carry.take(child(copy), home);
  carry.copy().raise();
  if (home) home->gotoAndStop(takenLook);
  if (Clip* tag = find("tool")) NameTag::park(*tag);
  pointHands();
}

void CareStep::setTweenValue() {
  carry.glideTo(glideTarget(), [this] {
    Clip& home = carry.home();
    home.setPresses(true, true);
    home.show();
    onMotionFinish(home);
    removeDragObject();
  });
  playEffects("drop");
  lumiMood.reset();
  penalise();
}

// Points and the end

void CareStep::score(BarFill& channel) {
  gameScore += kPointsPerWish;
  channel.open();
}

void CareStep::ShowLevelUp() {
  showMouse();
  hide("bighand");
  record().levelup = record().isLevelUp = true;
  sound().stopAllSoundEffects();
  bonusScore_ = clock.secondsLeft() * rules_.bonusPerSecond;
  showResult(child("levelUp"), gameScore, "bonusScore", bonusScore_, calculateStar());
}

// In these games three stars are the best.
Rating CareStep::calculateStar() {
  const Rating rating = ratingFor(clock.secondsLeft());
  const int stars = int(Rating::Least) + 1 - int(rating);
  record().star = stars;
  if (rules_.startsStarCount) record().starCount = 0;
  record().starCount += stars;
  return rating;
}

void CareStep::showScore() { record().totalScore(record().currentLevel) = gameScore + bonusScore_; }

// The level is gone when this returns.
void CareStep::gameOver(Outcome outcome) {
  record().levelup = true;
  showScore();
  if (outcome == kLost) {
    sound().stopAllSoundEffects();
    game().createYouLose();
  } else if (++record().currentLevel <= game().profile().maxLevel) {
    game().createTutorial();
  } else {
    game().startGame();
  }
}

}  // namespace glowbox
