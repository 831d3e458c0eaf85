#include "step.h"

#include "core/game.h"
#include "record.h"

namespace glowbox::bublin {
namespace {

constexpr float kParkX = -700;
constexpr int kWonHoldTicks = 15;
constexpr int kBonusPerSecond = 5;
constexpr int kPetRestTicks = 40, kPetStirTicks = 60;
constexpr BarPace kSecondChannel{.window = 30, .interval = 3};

const EffectTable kEffects{
    .plays = {{"cry", SOUND_CRY},       {"watch", SOUND_WATCH},   {"laugh", SOUND_LAUGH},
              {"tense", SOUND_TENSED},  {"sobbing", SOUND_SOB},   {"clap", SOUND_CLAP},
              {"drop", SOUND_DROP},     {"bhappy", SOUND_BHAPPY}, {"bwatch", SOUND_BWATCH},
              {"btense", SOUND_BTENSE}, {"eat", SOUND_EAT},       {"lolly", SOUND_LOLLY},
              {"dig", SOUND_DIG},       {"glow", SOUND_GLOW},     {"splash", SOUND_SPLASH},
              {"shock", SOUND_SHOCK},   {"bird", SOUND_BIRD},     {"jump", SOUND_JUMP},
              {"bshock", SOUND_BSHOCK}, {"cuckoo", SOUND_CUCKOO}, {"drive", SOUND_DRIVE},
              {"car", SOUND_CAR},       {"card", SOUND_CARD},     {"cat", SOUND_CAT},
              {"money", SOUND_MONEY},   {"thanks", SOUND_THANKS}, {"write", SOUND_WRITE},
              {"water", SOUND_WATER},   {"bubble", SOUND_BUBBLE}, {"photo", SOUND_PHOTO},
              {"ball", SOUND_BALL},     {"bunny", SOUND_BUNNY}},
    .silent = {"sayno", "bsobbing"},
};

}  // namespace

Step_Bublin::Step_Bublin(Game& game, const Rules& rules)
    : CareLevel(game, kEffects, rules.seconds, kParkX),
      fill(rules.bar, record().babyHappy),
      rules_(rules),
      secondFill_(kSecondChannel, game.record<BublinRecord>().babyHappy1) {}

void Step_Bublin::scriptClips(LevelScripts clips) {
  clips["Bubble"].stopsAt("canAct");
  clips["Levelup_231"]
      .pressesAt({1}, false, true)
      .endsAt(15,
              [this](Clip& panel) {
                showMouse();
                panel.setPressable(true);
              })
      .at(23, [](Clip& panel) { panel.gotoAndStop(1); });
}

void Step_Bublin::init() {
  record().levelup = false;
  drawClock();
  drawScore();
  setInitState();
}

void Step_Bublin::setPetMoods(const std::string& catEffect) {
  petMood.first = {kPetRestTicks,
                   {{.from = "normal", .to = "happy", .effect = catEffect, .only = "cat"},
                    {.from = "normal", .to = "watch", .only = "bunny"}}};
  petMood.later = {
      kPetStirTicks,
      {{.from = "happy", .to = "normal", .only = "cat"}, {.from = "watch", .to = "normal", .only = "bunny"}}};
}

// The tick

void Step_Bublin::onEnter(Event&) {
  evenWhilePaused();
  if (over() || record().Paused) return;

  pose("btnPause", 1);
  show("bighand");
  drawScore();
  beforeClock();
  const bool timeIsUp = tickClock();
  if (timeIsUp && !finalPose()) return gameOver(kLost);

  fill.tick(gameBar());
  secondFill_.tick(gameBar());
  afterBar();
  if (finalPose()) {
    wonStep();
    if (timeIsUp || countDown()) return ShowLevelUp();
  }

  child("bighand").setPosition(stage().pointer());
  react();
  guardButtons();
  silenceCarried();
  if (++ticks_ == rules_.firstWishTick) firstWish();
  pointHands();
}

void Step_Bublin::wonStep() {
  isClickable = true;
  gameBar().gotoAndStop(kFullBar);
  whileWon();
  if (!carry.hasHome()) return;
  restoreWhenWon(carry.home());
  carry.copy().hide();
  removeDragObject();
}

bool Step_Bublin::countDown() { return fill.countHold(kWonHoldTicks); }

void Step_Bublin::react() {
  BabyReaction();
  BoyReaction();
  PetReaction();
}

// With a copy in hand, a press on a button is only a wrong press.
void Step_Bublin::guardButtons() {
  const bool free = !carry.carrying();
  if (free && finalPose() && rules_.togglesFreezeWhenWon) return;
  if (!free) hide("bighand");
  child("soundBn").setPresses(free, free);
  child("soundBnEffects").setPresses(free, free);
  if (free || !isClickable) child("btnPause").setPressable(free);
}

void Step_Bublin::silenceCarried() {
  if (carry.carrying("Dlumi")) stopSounds(kLumiSounds);
  if (carry.carrying("Dboy") || carry.carrying("Dboy2")) stopSounds(kBoySounds);
}

// The press

void Step_Bublin::onDown(Event& press) {
  const std::string name = press.target.name();
  if (name == "btnNext") {
    sound().playSound(SOUND_CLICK);
    record().isLevelUp = false;
    return gameOver(kNext);
  }
  if (name == "btnPause" && !isClickable) {
    hide("bighand");
    requestPause();
  }
  if (name == "playNest") game().playMoreGames();
  if (name == "button_FB") game().links().openLMLFBLogo();
  pressButton(name);
  if (carry.gliding()) return;

  tryDrops(Aim::Box);
  if (carry.hasHome()) setTweenValue();
  if (carry.carrying()) return;
  clickActivity(name);
  // The pointer hand is hidden while a copy is out, so the press that drops one never picks up another.
  if (showing("bighand") && !isClickable) attachDragObject(name);
}

void Step_Bublin::onMove(Event& move) {
  Clip* tag = find("tool");
  if (!tag) return;
  if (finalPose()) tag->hide();
  if (finalPose() || carry.carrying()) return NameTag::park(*tag);
  nameTag.mouseOverText(*tag, move.target);
}

void Step_Bublin::attachDragObject(const std::string& name) {
  if (find("D" + name)) pickUp("D" + name, find(name));
}

void Step_Bublin::pickUp(std::string_view copy, Clip* home, const Frame& takenLook) {
  hide("bighand");
  carry.take(child(copy), home);
  carry.copy().raise();
  if (home) home->gotoAndStop(takenLook);
  if (Clip* tag = find("tool")) NameTag::park(*tag);
  pointHands();
}

void Step_Bublin::setTweenValue() {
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

void Step_Bublin::score(BarFill& channel) {
  gameScore += kPointsPerWish;
  channel.open();
}

void Step_Bublin::ShowLevelUp() {
  showMouse();
  hide("bighand");
  record().levelup = record().isLevelUp = true;
  sound().stopAllSoundEffects();
  bonusScore_ = clock.secondsLeft() * kBonusPerSecond;
  showResult(child("levelUp"), gameScore, "bonusScore", bonusScore_, calculateStar());
}

// In this game three stars are the best.
Rating Step_Bublin::calculateStar() {
  const Rating rating = ratingFor(clock.secondsLeft());
  const int stars = int(Rating::Least) + 1 - int(rating);
  record().star = stars;
  record().starCount += stars;
  return rating;
}

void Step_Bublin::showScore() { record().totalScore(record().currentLevel) = gameScore + bonusScore_; }

// The level is gone when this returns.
void Step_Bublin::gameOver(Outcome outcome) {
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

}  // namespace glowbox::bublin
