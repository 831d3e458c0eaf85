/*
 * Builds the two pipelines that drive a level, one run on each tick and one on each press, and
 * holds the shared ways to end a level or send a copy home. A step that returns false ends its
 * run, so the order of the steps decides what a pause, a panel or a glide holds back. Both
 * pipelines work on the same carried copy and the flags `canPick`, `endGame` and `levelPop`, which
 * steps read afresh each time.
 */
#include "levels/level_engine.h"

#include "core/game.h"

namespace glowbox {

LevelEngine::LevelEngine(Game& game, const EffectTable& effects, int seconds, float parkX, int ticksPerSecond)
    : CareLevel(game, effects, seconds, parkX, ticksPerSecond), parkX_(parkX) {
  using Tick = Pipeline<>;
  tick = Tick({
      Tick::step("score", [this] { drawScore(); }),
      Tick::step("paused",
                 [this] {
                   if (!record().Paused) return true;
                   parkWhilePaused();
                   return false;
                 }),
      Tick::step("pause button",
                 [this] {
                   if (Clip* pause = find("btnPause")) pause->gotoAndStop(1);
                 }),
      Tick::step("panel", [this] { return !levelPop; }),
      Tick::step("hand", [this] { followPointer(); }),
      Tick::step("loops", [this] { stopLoopSounds(); }),
      Tick::step("opening",
                 [this] {
                   // The count moves only while `canShow` is set. With `openingTicks` at 3, the
                   // first step comes on the third such tick. Flag and count are cleared before it
                   // runs, so it can ask for another opening count.
                   if (!canShow || ++openingCount_ < openingTicks) return;
                   openingCount_ = 0;
                   canShow = false;
                   firstStep();
                 }),
      Tick::step("timers", [this] { counters(); }),
      Tick::step("carrying",
                 [this] {
                   child("soundPannel").setPressable(carry.carrying());
                   if (!carry.carrying()) return;
                   hide("bigHand");
                   showHand = false;
                 }),
      Tick::step("clock",
                 [this] {
                   // The order matters: a stopped clock is not ticked, while one that can no
                   // longer lose the level still runs down, since outlastsClock() is asked only
                   // once the last second has gone.
                   if (!clockRuns() || !tickClock() || outlastsClock()) return true;
                   timeOut();
                   return false;
                 }),
      Tick::step("hold",
                 [this] {
                   holdHappy();
                   return !levelPop && !endGame;
                 }),
      Tick::step("bar", [this] { fillBar(); }),
      Tick::step("bubbles", [this] { openBubbles(); }),
      Tick::step("moods", [this] { moods(); }),
  });

  using Presses = Pipeline<const PressEvent&>;
  press = Presses({
      Presses::step("buttons", [this](const PressEvent& press) { return pressButtons(press.name); }),
      Presses::step("level buttons", [this](const PressEvent& press) { pressButton(press.name); }),
      Presses::step("busy", [this](const PressEvent&) { return !ignoresPresses(); }),
      Presses::step("drops",
                    [this](const PressEvent&) {
                      if (carry.carrying()) tryDrops(dropAim());
                    }),
      Presses::step("glide home",
                    [this](const PressEvent&) {
                      // This must follow the drops: a right drop that put the copy away has left
                      // no home to glide to.
                      if (carry.hasHome() && !staysInHand()) glideHome();
                    }),
      Presses::step("pressed",
                    [this](const PressEvent& press) {
                      if (!carry.carrying() && canPick) pressed(press.name);
                    }),
  });
}

// Each step goes in directly before "score", so the calls stand in the order in which the steps
// will run: the test for over or paused, the pause button, the sprite, the points. The replaced
// test does not call parkWhilePaused().
void LevelEngine::opensWithHandSprite() {
  tick.moveBefore("paused", "score")
      .replace("paused", [this] { return !over() && !record().Paused; })
      .moveBefore("pause button", "score")
      .before("score", "big hand shows", [this] { show("bighand"); })
      .remove("panel");
}

void LevelEngine::onDown(Event& event) {
  // PressEvent holds only references, so the name is kept in a local that lasts for the whole run.
  const std::string name = event.target.name();
  press.run({name, event});
}

// The copy goes first, because removeDragObject() brings the hand back while `endGame` is unset.
// Hiding the hand before it would be undone.
void LevelEngine::timeOut() {
  removeDragObject();
  canPick = false;
  hideHand(parkX_);
  showMouse();
  gameOver(kLost);
}

void LevelEngine::showResultPanel(Clip& panel, const Result& result) {
  hideHand(parkX_);
  showMouse();
  endGame = true;
  const int left = clock.secondsLeft();
  int bonus = left > 0 ? left * result.bonusPerSecond : 0;
  // The cap comes before the total is stored, so record and panel agree. With 50 points, 20
  // seconds left and 5 a second, the bonus of 100 becomes 50 less `kPointsPerWish`.
  if (result.bonusUnderPoints && bonus >= gameScore) bonus = gameScore - kPointsPerWish;
  if (result.total > 0) record().totalScore(result.total) = gameScore + bonus;
  const Rating rating = rateOneStarBest();
  sound().stopAllSoundEffects();
  showResult(panel, gameScore, result.bonusField, bonus, rating);
}

void LevelEngine::removeDragObject() {
  carry.putAway();
  if (endGame) return;
  showHand = true;
  followPointer();
}

// Until the glide ends the copy still counts as carried and its home is kept, which backHome()
// needs. The cost falls due now, not on arrival.
void LevelEngine::glideHome() {
  carry.glideTo(glideTarget(), [this] { backHome(); });
  playEffects("drop");
  payForWrongPress();
}

void LevelEngine::backHome() {
  if (!carry.hasHome()) return;
  Clip& home = carry.home();
  // The source is restored while the carry still refers to it; the next two calls drop that
  // reference and park the copy.
  arrive(home);
  carry.forgetHome();
  removeDragObject();
}

}  // namespace glowbox
