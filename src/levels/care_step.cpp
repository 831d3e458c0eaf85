#include "levels/care_step.h"

#include "core/game.h"

namespace glowbox {
namespace {

constexpr float kParkX = -700;

}  // namespace

CareStep::CareStep(Game& game, const EffectTable& effects, const Rules& rules)
    : LevelEngine(game, effects, rules.seconds, kParkX), fill(rules.bar, record().babyHappy), rules_(rules) {
  openingTicks = rules_.firstWishTick;
  canShow = rules_.firstWishTick > 0;
  // Nothing at all once over or paused; the clock before the bar, the final pose's hold after it, and the
  // hand, the moods and the buttons' guard at the end, with the first wish's count.
  opensWithHandSprite();
  tick.before("paused", "even while paused", [this] { evenWhilePaused(); })
      .remove("loops")
      .remove("timers")
      .remove("bubbles")
      .before("clock", "before clock", [this] { beforeClock(); })
      .replace("clock",
               [this] {
                 timeIsUp_ = tickClock();
                 if (!timeIsUp_ || finalPose()) return true;
                 gameOver(kLost);
                 return false;
               })
      .moveBefore("bar", "hold")
      .after("bar", "after bar", [this] { afterBar(); })
      .replace("hold", [this] { return wonStep(); })
      .replace("hand", [this] { child("bighand").setPosition(stage().pointer()); })
      .moveBefore("hand", "moods")
      .replace("carrying", [this] { guardButtons(); })
      .moveAfter("carrying", "moods")
      .after("carrying", "hushed", [this] { silenceCarried(); })
      .moveAfter("opening", "hushed")
      .after("opening", "point hands", [this] { pointHands(); });
  // With a copy in hand a press goes no further than its drop; with none, the level's activity comes before
  // a pick-up.
  press.replace("pressed", [this](const PressEvent& press) {
    if (carry.carrying()) return;
    clickActivity(press.name);
    // The pointer hand is hidden while a copy is out, so the press that drops one never picks up another.
    if (showing("bighand") && !isClickable) attachDragObject(press.name);
  });
}

void CareStep::scriptClips(LevelScripts clips) { clips["Bubble"].stopsAt("canAct"); }

void CareStep::init() {
  record().levelup = false;
  drawClock();
  drawScore();
  setInitState();
}

// The tick

// On the final pose: the panel once the hold has run, or the time.
bool CareStep::wonStep() {
  if (!finalPose()) return true;
  isClickable = true;
  gameBar().gotoAndStop(kFullBar);
  whileWon();
  if (carry.hasHome()) {
    restoreWhenWon(carry.home());
    carry.copy().hide();
    removeDragObject();
  }
  if (!timeIsUp_ && !fill.countHold(rules_.holdTicks)) return true;
  ShowLevelUp();
  return false;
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

bool CareStep::pressButtons(const std::string& name) {
  if (name == "btnNext") {
    sound().playSound(game().profile().clickSound);
    record().isLevelUp = false;
    gameOver(kNext);
    return false;
  }
  // Over the panel the game would only go quiet, with no pause screen to bring the sound back.
  if (name == "btnPause" && !isClickable && !record().isLevelUp) {
    hide("bighand");
    requestPause();
  }
  if (name == "playNest" && rules_.nestOpensMoreGames) game().playMoreGames();
  if (name == "button_FB") (game().links().*rules_.socialPage)();
  return true;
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

void CareStep::payForWrongPress() {
  lumiMood.reset();
  penalise();
}

void CareStep::arrive(Clip& home) {
  home.setPresses(true, true);
  home.show();
  onMotionFinish(home);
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
