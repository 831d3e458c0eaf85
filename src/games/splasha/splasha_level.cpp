#include "splasha_level.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/game.h"
#include "levels/result.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

// The frames of the star reveal where one, two and three stars stand.
constexpr int kThreeStars = 18, kTwoStars = 12, kOneStar = 7;

}  // namespace

std::string stopOf(std::string_view loop) {
  return "stop" + std::string(1, char(std::toupper(loop[0]))) + std::string(loop.substr(1));
}

void addStops(EffectTable& effects, std::initializer_list<std::string_view> loops) {
  // The tables keep views of their names: the stops' names live as long as the game.
  static std::set<std::string, std::less<>> names;
  for (std::string_view loop : loops)
    effects.stops.emplace(*names.insert(stopOf(loop)).first, effects.plays.at(loop));
}

// Both machineries' levels list these, each with its own.
const EffectTable& everyDolphinLevel() {
  static const EffectTable table{.plays = {{"watch", SOUND_WATCH},
                                           {"tense", SOUND_TENSED},
                                           {"cry", SOUND_CRY},
                                           {"clap", SOUND_CLAP},
                                           {"laugh", SOUND_LAUGH},
                                           {"sob", SOUND_SOB},
                                           {"click", SOUND_CLICK},
                                           {"drop", SOUND_DROP},
                                           {"comingIn", SOUND_APPEAR},
                                           {"babyOk", SOUND_OK},
                                           {"laughAshley", SOUND_LAUGHASHLEY},
                                           {"laughMom", SOUND_LAUGHMOM},
                                           {"laughDad", SOUND_LAUGHDAD},
                                           {"talk", SOUND_TALK},
                                           {"babyNo", SOUND_NOBABY},
                                           {"sorry", SOUND_SORRY},
                                           {"yesLoud", SOUND_YESLOUD},
                                           {"ashleyOk", SOUND_ASHLEYOK},
                                           {"babyHurray", SOUND_BABYHURRAY},
                                           {"sobAshley", SOUND_SOBASHLEY},
                                           {"tenseAshley", SOUND_TENSEASHLEY}}};
  return table;
}

SplashaLevel::SplashaLevel(Game& game, Basics basics)
    : LevelEngine(game, *basics.effects, basics.seconds, kParkX, basics.ticksPerSecond),
      basics_(std::move(basics)),
      fill_(basics_.bar, barFilling_) {
  handWay.onTop = true;
  openingTicks = kFirstStepTicks;
  canShow = true;
}

SplashaRecord& SplashaLevel::record() const { return game().record<SplashaRecord>(); }

void SplashaLevel::scriptClips(LevelScripts clips) {
  // It rests on frame 1, plays in, and at "end" reveals its stars from the first, stopping at the rating;
  // only then do its buttons answer.
  clips["Levelup_536"]
      .at(1,
          [this](Clip& panel) {
            panel.stop();
            // A reveal left standing by a panel that was never closed must not arm this one.
            record().clickLevelup = false;
            showMouse();
            panel.setPresses(false, true);
          })
      .at("end",
          [this](Clip& panel) {
            panel.stop();
            // From its start: a go-to to the frame already shown would not sound the first star again.
            Clip& stars = panel.child("scoreBox").child("mySmiley");
            stars.gotoAndStop(1);
            stars.gotoAndPlay(2);
            showMouse();
            panel.setPresses(true, true);
          })
      .at(kThreeStars, [](Clip& panel) { panel.setPresses(false, false); });
  // Star 1 is the best rating, and shows three stars.
  const auto stopsFor = [this](int rating) {
    return [this, rating](Clip& stars) {
      if (rating != 0 && int(record().star) != rating) return;
      stars.stop();
      record().clickLevelup = true;
    };
  };
  clips["star_apper_540"]
      .stopsAt(1)
      .at(2, [this](Clip&) { sound().playSound(SOUND_STAR1); })
      .at(kOneStar, stopsFor(3))
      .at(kOneStar + 1, [this](Clip&) { sound().playSound(SOUND_STAR2); })
      .at(kTwoStars, stopsFor(2))
      .at(kTwoStars + 1, [this](Clip&) { sound().playSound(SOUND_STAR3); })
      .at(kThreeStars, stopsFor(0));
  clips["homeBTcopy4_545"].at(1, [](Clip& button) {
    button.stop();
    button.setChildrenPressable(false);
  });
}

// The press

bool SplashaLevel::pressButtons(const std::string& name) {
  if (name == "btnPause") {
    hideHand(kPausedHandX);
    if (!carry.carrying() && !levelPop && !record().Paused) {
      pose("btnPause", 2);
      record().pauseFlag = true;
      if (game().pauseGame()) showHand = true;
    }
    return true;
  }
  if (name != "btnNext" && name != "btnReplay" && name != "btnHome") return true;
  if (!posed("levelUp", Frame("end")) || !record().clickLevelup) return true;
  if (name != "btnNext") sound().stopAllSoundEffects();
  sound().playSound(SOUND_SELECTION);
  if (name == "btnNext") {
    gameOver(kNext);
    return false;
  }
  Clip::setPresses(false, false);
  record().clickLevelup = record().isLevelUp = false;
  if (name == "btnReplay") {
    record().isReplayCalled = true;
    game().startLevel();
  } else {
    record().currentLevel = 1;
    game().createWelcome();
  }
  return false;
}

bool SplashaLevel::take(std::string_view copy, Clip* home, bool hidesHome) {
  if (carry.carrying() || endGame || !canPick) return false;
  if (std::ranges::find(basics_.quietCopies, copy) == basics_.quietCopies.end()) playEffects("click");
  hide("bigHand");
  if (home && hidesHome) home->hide();
  carry.take(child(copy), home);
  carry.copy().raise();
  return true;
}

// With nothing carried the hand stays as it is.
void SplashaLevel::removeDragObject() {
  if (carry.carrying()) LevelEngine::removeDragObject();
}

// Points and the end

void SplashaLevel::updateScoreBar() {
  if (gameBar().currentFrame() == 1) {
    gameBar().gotoAndStop(kFirstBarFrame);
  } else {
    record().babyHappy = true;
    fill_.open();
  }
  gameScore += kPointsPerWish;
}

void SplashaLevel::levelWon() {
  playEffects(stopOf(basics_.ambience));
  for (const char* stop : {"stopLaughAshley", "stopLaughMom", "stopLaughDad", "stopLaugh"}) playEffects(stop);
  hideHand(kParkX);
  removeDragObject();
  canPick = false;
  showMouse();
  levelPop = true;
  gameBar().gotoAndStop(kFullBar);
  showLevelUp();
  endGame = true;
  endHold();
}

void SplashaLevel::showLevelUp() {
  // A reveal left stopped by a panel that was never closed would arm this one before its stars show.
  record().clickLevelup = false;
  showResultPanel(
      child("levelUp"),
      {.total = basics_.total, .bonusPerSecond = basics_.bonusPerSecond, .bonusField = "happyScore"});
  sound().playSound(SOUND_LEVELUP);
}

void SplashaLevel::gameOver(Outcome outcome) {
  if (outcome == kNext) record().clickLevelup = false;
  handOver(outcome, basics_.total, endGame);
}

}  // namespace glowbox::splasha
