/*
 * Runs what the story levels have in common: the order of the tick and the press, Santa's visits,
 * the two characters' wishes and moods, scoring and the closing panel. A wish is asked, its bubble
 * opens later, and the bubble's clip then calls back to start the impatience clock and the level's
 * hint. Meeting the wish stops that clock and closes the bubble. Levels steer this through their
 * rules, their drops and the virtual methods. Once the panel is up, only its buttons matter.
 */
#include "step.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/overlay_flow.h"

namespace glowbox::jinglet {
namespace {

constexpr int kTicksPerSecond = 25, kBarPenalty = 2;
constexpr Point kPanelPlace{416.35f, -265.6f};

// Each row gives a pose, the pose that follows and the effect to play. Left waiting, she goes from
// normal to watch, tense and sobbing, and then swings between sobbing and tense.
const MoodTable kLumiFrets{
    {"normal", "watch", "watch"},      {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},       {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},      {"*ExpNormal*", kNextFrame, "tense"},
    {"*ExpTense*", kNextFrame, "sob"}, {"*ExpSobbing*", kPreviousFrame, "tense"},
};
// The elf does not fret by default; a level that wants it to overrides elfFrets().
const MoodTable kNoFrets;

}  // namespace

// The base is initialised before rules_, so it reads the effects and seconds while the argument is
// still whole. rules_ in turn is declared ahead of the bubbles, which take their delay from it.
Step_Jinglet::Step_Jinglet(Game& game, Rules rules)
    : LevelEngine(game, *rules.effects, rules.seconds, kParkX, kTicksPerSecond), rules_(std::move(rules)) {
  canPick = rules_.canPick;
  handWay.hidesPointer = true;
  openingTicks = rules_.orderWait;
  // The room's sounds come back on the first tick; Santa's count runs before the level's timers, and the
  // opening count after them. The clock only shows the time.
  tick.before("loops", "level sounds",
              [this] {
                // exchange() returns the old value, so this is true on the first tick only.
                if (!std::exchange(startHeard_, true)) playStartEffects();
                beforeSounds();
              })
      .after("loops", "santa", [this] { santaCount(); })
      .moveBefore("opening", "carrying")
      .replace("clock", [this] { showTime(); });
  press.before("drops", "place drops", [this](const PressEvent& press) { placeDrops(press.name); })
      .after("glide home", "after drops", [this](const PressEvent& press) { afterDrops(press.name); })
      .replace("pressed", [this](const PressEvent& press) {
        // A press on Santa is used up here, and the level's own pressed() does not see it.
        if (carry.carrying() || !canPick || endGame) return;
        if (press.name == "popUp") return pressSanta();
        pressed(press.name);
      });
}

JingletRecord& Step_Jinglet::record() const { return game().record<JingletRecord>(); }

// The panel's own scripts, with the game's screens, bring it to rest where its buttons answer.
void Step_Jinglet::scriptClips(LevelScripts) {}

void Step_Jinglet::init() {
  setScreen();
  drawClock();
  drawScore();
  record().clickLevelup = false;
  playStartEffects();
  // The characters are set before placeLevel(), so that a level can still point them at other
  // clips there.
  currentBaby = &child("lumi");
  currentElf = find(rules_.elf);
  // The tables come from virtual methods. That works here because init() runs on the finished
  // object; in the constructor the level's overrides would not be reached.
  lumiMood.later = {kMoodTicks, lumiFrets()};
  elfMood.later = {kMoodTicks, elfFrets()};
  // Every clip whose name starts with "hit" begins closed to presses. placeLevel() comes later, so
  // a level can open the ones it needs.
  for (const auto& area : children())
    if (area->name().starts_with("hit")) area->setPressable(false);
  if (Clip* panel = find("levelUp")) panel->hide();
  canShow = true;
  placeLevel();
}

void Step_Jinglet::playStartEffects() {
  if (!rules_.startEffect.empty()) playEffects(rules_.startEffect);
}

const MoodTable& Step_Jinglet::lumiFrets() const { return kLumiFrets; }
const MoodTable& Step_Jinglet::elfFrets() const { return kNoFrets; }

std::vector<std::pair<SoundId, std::vector<std::string>>> Step_Jinglet::lumiLoops() const {
  return {
      {SOUND_CRY, {"crying"}}, {SOUND_SOB, {"sobbing"}}, {SOUND_WATCH, {"watch"}}, {SOUND_TENSED, {"tense"}}};
}

// The tick

void Step_Jinglet::parkWhilePaused() {
  child("bigHand").setX(kPausedHandX);
  sound().setMusicVolume(0);
  sound().setSoundVolume(0);
}

void Step_Jinglet::stopLoopSounds() {
  stopLumiLoopSounds();
  stopLoopsOf(currentElf, elfLoops());
}

void Step_Jinglet::santaCount() {
  // The count moves only while canCntr is set. With a closing count of 40, the fortieth tick gets
  // through.
  if (!canCntr || ++popupCntr_ < closingCount()) return;
  // Both are cleared before countRunOut(), so that an override may start a new count from zero.
  canCntr = false;
  popupCntr_ = 0;
  countRunOut();
}

void Step_Jinglet::showTime() {
  // Draws once a second: 24 ticks return here, and the twenty-fifth resets the count and redraws.
  if (clock.secondsLeft() <= 0 || ++tempTime_ <= kTicksPerSecond - 1) return;
  tempTime_ = 0;
  drawClock();
}

void Step_Jinglet::holdHappy() {
  // From the twentieth tick on, the rows are tried on every tick. If none fits her pose yet, the
  // hold stays on until one does.
  if (!isHappy || ++happyCnt_ < kHoldTicks) return;
  for (const Hold::Row& end : happyHold.rows) {
    if (!posed(end.who, Frame(end.pose))) continue;
    // Cleared before then(), which may itself start another hold. The break matters as well, since
    // then() can change the pose that the next row would be tested against.
    isHappy = false;
    happyCnt_ = 0;
    end.then();
    break;
  }
}

void Step_Jinglet::openBubbles() {
  bubbleH.openWhenDue(nextActionH);
  // A level without a clip for the elf's bubble has nothing to open here.
  if (find("bubbleE")) bubbleE.openWhenDue(nextActionE);
}

void Step_Jinglet::moods() {
  // A mood moves only while that character's wish is pending, and only if there is a clip to pose.
  if (!waitsH() && currentBaby) tickMood(lumiMood, {currentBaby});
  if (!waitsE() && currentElf) tickMood(elfMood, {currentElf});
}

// Her cry and sob stop through the dispatcher, and so not once the level is over.
void Step_Jinglet::stopLumiLoopSounds() {
  // While she is carried, these four sounds stop whatever pose her own clip is in.
  if (carry.carrying("Dlumi")) {
    playEffects("stopCry");
    playEffects("stopSob");
    stopSounds({SOUND_WATCH, SOUND_TENSED});
  }
  if (!currentBaby) return;
  // A loop goes on only while one of its poses fits. When she is "tense", the cry, the sob and the
  // watch sound stop, and the tensed sound stays.
  for (const auto& [id, poses] : lumiLoops()) {
    if (std::ranges::any_of(poses, [this](const std::string& pose) { return labelFits(*currentBaby, pose); }))
      continue;
    if (id == SOUND_CRY)
      playEffects("stopCry");
    else if (id == SOUND_SOB)
      playEffects("stopSob");
    else
      stopSound(id);
  }
}

void Step_Jinglet::stopLoopsOf(const Clip* who,
                               const std::vector<std::pair<SoundId, std::vector<std::string>>>& loops) {
  if (!who) return;
  for (const auto& [id, poses] : loops)
    if (std::ranges::none_of(poses, [who](const std::string& pose) { return labelFits(*who, pose); }))
      stopSound(id);
}

// Bubbles

void Step_Jinglet::askH(std::string wish) {
  nextActionH = std::move(wish);
  // The clock stands while the bubble is on its way; actHintH() starts it when the bubble has come
  // to rest.
  bubbleH.openLater();
  lumiMood.stop();
}

void Step_Jinglet::askE(std::string wish) {
  nextActionE = std::move(wish);
  bubbleE.openLater();
  elfMood.stop();
}

void Step_Jinglet::actHintH() {
  lumiMood.start();
  hintH();
}

void Step_Jinglet::actHintE() { elfMood.start(); }

void Step_Jinglet::metH() {
  lumiMood.stop();
  bubbleH.close();
}

void Step_Jinglet::metE() {
  elfMood.stop();
  bubbleE.close();
}

void Step_Jinglet::stopClocks() {
  lumiMood.stop();
  elfMood.stop();
}

// The wish is copied into the condition, but the test itself runs when the condition is called.
// Levels can therefore build their drops in the constructor, long before the wish is asked.
Condition Step_Jinglet::whenH(std::string wish) const {
  return [this, wish] { return wishH(wish) && canActH(); };
}

Condition Step_Jinglet::whenE(std::string wish) const {
  return [this, wish] { return wishE(wish) && canActE(); };
}

// The press

bool Step_Jinglet::pressButtons(const std::string& name) {
  beforeButtons(name);
  if (name == "btnPause") {
    hideHand(kPausedHandX);
    // The game pauses only with empty hands, no panel and no pause already on. The hand is marked
    // to come back only if pauseGame() agrees.
    if (!carry.carrying() && !levelPop && !record().Paused) {
      pose("btnPause", 2);
      if (game().pauseGame()) showHand = true;
    }
  }
  // The panel's buttons count only when it has reached its "end" label; until then the press is
  // simply used up.
  if (!levelPop || !posed("levelUp", Frame("end"))) return true;
  if (name == "btnHome") {
    sound().stopAllSoundEffects();
    sound().playSound(SOUND_SELECTION);
    // Cleared on the way home and on replay, so that the first level starts with its night again
    // and not with its morning.
    record().step1_1Finished = false;
    record().currentLevel = 1;
    game().createWelcome();
  } else if (name == "btnReplay") {
    if (rules_.total > 0) record().totalScore(rules_.total) = 0;
    sound().stopAllSoundEffects();
    sound().playSound(SOUND_SELECTION);
    record().step1_1Finished = false;
    record().currentLevel = rules_.slot;
    sound().playMusic(rules_.music);
    game().startLevel();
  } else if (name == "btnNext") {
    sound().playSound(SOUND_SELECTION);
    record().isLevelUp = false;
    // The interlude is never carded: the first level goes on past it.
    record().currentLevel = rules_.slot == 1 ? 2 : rules_.slot;
    gameOver(kNext);
  }
  return true;
}

void Step_Jinglet::pressSanta() {
  Clip& santa = child("popUp");
  // He can be pressed only while he rests at "end". Once he plays on, the label no longer matches,
  // so a second press scores nothing.
  if (santa.currentLabel() != "end") return;
  stopSounds({SOUND_SANTAHOHOSOUND, SOUND_SANTAHOHOSOUND2});
  updateScoreBar();
  // Stops his own count too, or it would run out later and send him off a second time.
  canCntr = false;
  popupCntr_ = 0;
  santa.gotoAndPlay("nextAni");
}

void Step_Jinglet::callSanta(int visit) {
  // The visit's number is set before he starts, so that whatever his clip triggers can tell which
  // visit this is.
  comeCntr = visit;
  child("popUp").gotoAndPlay(2);
}

bool Step_Jinglet::attachDragObject(const std::string& name) {
  if (carry.carrying() || endGame || !canPick) return false;
  Clip& source = child(name);
  source.hide();
  playEffects("click");
  hide("bigHand");
  // The carried copy is found by name: "book" is carried as "Dbook". The source goes along as the
  // home to which the copy can glide back.
  carry.take(child("D" + name), &source);
  actProp(name);
  stage().setPointerHidden(true);
  return true;
}

void Step_Jinglet::carryCopy(std::string_view copy) {
  hide("bigHand");
  carry.take(child(copy));
  stage().setPointerHidden(true);
}

void Step_Jinglet::payForWrongPress() {
  // The bar never falls below its first frame: from 10 it goes to 8, and from 2 it goes to 1, not
  // 0.
  if (barPays()) gameBar().gotoAndStop(std::max(1, gameBar().currentFrame() - kBarPenalty));
  if (!waitsH() && lumiMinds() && currentBaby) {
    stepMood(*currentBaby, lumiUpset());
    lumiMood.reset();
  }
  if (!waitsE() && currentElf) {
    stepMood(*currentElf, elfUpset());
    elfMood.reset();
  }
}

// Harsher than waiting: a wrong press takes her from normal straight to tense, past watch. Sobbing
// has no row here.
const MoodTable& Step_Jinglet::lumiUpset() const {
  static const MoodTable upset{
      {"normal", "tense", "tense"},         {"watch", "tense", "tense"},       {"tense", "sobbing", "sob"},
      {"*ExpNormal*", kNextFrame, "tense"}, {"*ExpTense*", kNextFrame, "sob"},
  };
  return upset;
}

const MoodTable& Step_Jinglet::elfUpset() const {
  static const MoodTable upset{
      {"normal", "tense"},
      {"tense", "sobbing"},
      {"*ExpNormal*", kNextFrame},
      {"*ExpTense*", kNextFrame},
  };
  return upset;
}

void Step_Jinglet::arrive(Clip& source) {
  restore(source);
  source.setPresses(true, false);
  withdrawHint();
}

void Step_Jinglet::restore(Clip& source) const { source.show(); }

// Points and the end

void Step_Jinglet::updateScoreBar() {
  gameScore += kPointsPerWish;
  // Capped at the bar's last frame: on a bar of 100 frames, a step of 8 from 97 ends at 100.
  gameBar().gotoAndStop(std::min(gameBar().totalFrames(), gameBar().currentFrame() + rules_.barStep));
}

// levelPop makes ignoresPresses() true, and endGame refuses new picks. The pointer is shown again
// because a carried copy may have hidden it.
void Step_Jinglet::endLevelWithPanel() {
  levelPop = true;
  hideHand(kParkX);
  showMouse();
  showLevelUp();
  endGame = true;
  stopClocks();
}

// A clock that stands still always gives the best rating.
void Step_Jinglet::showLevelUp() {
  Clip& panel = child("levelUp");
  panel.setPosition(kPanelPlace);
  panel.show();
  takePlaceOf(panel, "swapMC");
  showResultPanel(panel,
                  {.total = rules_.total, .bonusPerSecond = rules_.bonusPerSecond, .bonusUnderPoints = true});
  record().isLevelUp = true;
  sound().playSound(SOUND_LEVELCOMPLETESOUND);
}

void Step_Jinglet::takePlaceOf(Clip& clip, std::string_view marker) {
  const auto& stack = children();
  const auto at = std::ranges::find_if(stack, [marker](const auto& each) { return each->name() == marker; });
  // Puts the panel at the marker's depth in the stack. Without a marker it stays where it is.
  if (at != stack.end()) addChildAt(clip.shared_from_this(), size_t(at - stack.begin()));
}

void Step_Jinglet::gameOver(Outcome outcome) { handOver(outcome, rules_.total, endGame); }

// The short names of the story levels, by the levels that list them.

const EffectTable& everyLevel() {
  static const EffectTable table{
      .plays = {{"appear", SOUND_APPEARSOUND},
                {"clap", SOUND_CLAP},
                {"click", SOUND_CLICK},
                {"cry", SOUND_CRY},
                {"drop", SOUND_DROP},
                {"hurray", SOUND_HURRAYSOUND},
                {"laugh", SOUND_LAUGH},
                {"ok", SOUND_OKSOUND},
                {"sob", SOUND_SOB},
                {"talk", SOUND_TALKSOUND},
                {"tense", SOUND_TENSED},
                {"watch", SOUND_WATCH},
                {"yes", SOUND_YESSOUND}},
      .stops = {{"stopCry", SOUND_CRY},
                {"stopHurray", SOUND_HURRAYSOUND},
                {"stopLaugh", SOUND_LAUGH},
                {"stopSob", SOUND_SOB},
                {"stopTalk", SOUND_TALKSOUND}},
  };
  return table;
}

namespace {

// What the story levels list beyond what every level does. Tables are made on first use, since other
// files' tables are joined from them as the program starts.
const EffectTable& storyLevelsOwn() {
  static const EffectTable table{
      .plays = {{"hoho", SOUND_SANTAHOHOSOUND},
                {"hoho2", SOUND_SANTAHOHOSOUND2},
                {"kiss", SOUND_KISSSOUND},
                {"popup", SOUND_SANTAPOPUPSOUND},
                {"wow", SOUND_WOWSOUND}},
      // Sent by the clips, but listed by no level: nothing sounds.
      .silent = {"tense2", "sob2", "stopClap"},
  };
  return table;
}

}  // namespace

const EffectTable& everyStoryLevel() {
  // Joined on the first call, so a table in another file can use it while the program is still
  // starting up, in whatever order the files are initialised.
  static const EffectTable table = joined({&everyLevel(), &storyLevelsOwn()});
  return table;
}

const EffectTable& levels2And3() {
  static const EffectTable table{
      .plays = {{"fire", SOUND_FIRESOUND}},
      .stops = {{"stopFire", SOUND_FIRESOUND}},
  };
  return table;
}

const EffectTable& levels2And4() {
  static const EffectTable table{
      .plays = {{"bell1", SOUND_BELLSOUND1},
                {"dreamBubble", SOUND_DREAMBUBBLESOUND},
                {"elfCry", SOUND_ELFCRYINGSOUND},
                {"elfRelax", SOUND_ELFRELAXSOUND},
                {"elfTense", SOUND_ELFTENSESOUND},
                {"jump", SOUND_ELFJUMPSOUND}},
  };
  return table;
}

const EffectTable& levels3And4() {
  static const EffectTable table{
      .plays = {{"bunny", SOUND_BUNNYSOUND},
                {"cute", SOUND_CUTESOUND},
                {"elfForward", SOUND_ELFFORWARDSOUND},
                {"foundYou", SOUND_FOUNDYOUSOUND},
                {"no", SOUND_NOSOUND},
                {"story", SOUND_STORYSOUND},
                {"switch", SOUND_SWITCHSOUND}},
  };
  return table;
}

}  // namespace glowbox::jinglet
