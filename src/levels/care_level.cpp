/*
 * Supplies the steps that level stories share, most of them acting on child clips found by path,
 * on the clock or on the game's record. Moods sound through playEffects(), so they fall silent
 * with the level. A wrong press goes from upset() through the mood table to the happiness bar, and
 * the end of a level goes through handOver() to the game.
 */
#include "levels/care_level.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox {

void CareLevel::script(Scripts& clips) {
  Step::script(clips);
  scriptClips({*this, clips});
}

void CareLevel::playEffects(std::string_view name) {
  if (over() || (silentOutOfTime() && clock.secondsLeft() <= 0)) return;
  if (!playEffect(sound(), effects_, name)) stage().complain("no effect \"" + std::string(name) + "\"");
}

void CareLevel::stopSounds(const SoundGroup& group) {
  for (const SoundId id : group) stopSound(id);
}

void CareLevel::show(Paths paths) const {
  for (const std::string_view path : paths) show(path);
}

void CareLevel::hide(Paths paths) const {
  for (const std::string_view path : paths) hide(path);
}

void CareLevel::showAt(std::string_view path, const Frame& frame) const {
  show(path);
  pose(path, frame);
}

// The first rubbing that takes the move ends the search, so the order of rubs matters where two
// overlap.
void CareLevel::rub(const Event& move) {
  for (Rubbing& rubbing : rubs)
    if (rubbing.move(*this, move)) return;
}

void CareLevel::haltRubs() const {
  for (const Rubbing& rubbing : rubs) rubbing.out(*this);
}

bool CareLevel::showing(std::string_view path) const {
  const Clip* clip = find(path);
  return clip && clip->visible();
}

bool CareLevel::posed(std::string_view path, const Frame& frame) const {
  const Clip* clip = find(path);
  return clip && (frame.label.empty() ? clip->currentFrame() == frame.number : labelFits(*clip, frame.label));
}

void CareLevel::tryDrops(Aim usualAim) {
  const Drop* drop = findDrop(drops, *this, carry, usualAim);
  if (!drop) return;
  // Put away before the story goes on, so that the story may take up another copy without losing
  // it here.
  removeDragObject();
  drop->then();
}

bool CareLevel::tickMood(MoodTimer& timer, std::initializer_list<Clip*> characters) {
  return timer.tick(characters, [this](std::string_view effect) { playEffects(effect); });
}

const MoodStep* CareLevel::stepMood(Clip& who, const MoodTable& table) {
  return glowbox::stepMood(who, table, [this](std::string_view effect) { playEffects(effect); });
}

void CareLevel::upset(Clip& who, const MoodTable& table) {
  if (const MoodStep* step = stepMood(who, table); step && step->costs) loseHappiness();
}

void CareLevel::loseHappiness() const {
  // Frames count from 1, so a penalty larger than what is left stops there.
  gameBar().gotoAndStop(std::max(1, gameBar().currentFrame() - kBarPenalty));
}

bool CareLevel::tickClock() {
  const bool ranOut = clock.tick();
  drawClock();
  return ranOut;
}

void CareLevel::requestPause() const {
  pose("btnPause", 2);
  if (!record().Paused && record().startPause) game().pauseGame();
}

void CareLevel::showMouse() const { stage().setPointerHidden(false); }

void CareLevel::attachHand() {
  if (!showHand) return;
  Clip& hand = child("bigHand");
  hand.setPosition(stage().pointer());
  // The hand stands right at the pointer and would otherwise catch presses meant for the clips
  // beneath it.
  hand.setPresses(false, false);
  hand.show();
  if (handWay.onTop) hand.raise();
  if (handWay.hidesPointer) stage().setPointerHidden(true);
}

void CareLevel::hideHand(float x) {
  showHand = false;
  child("bigHand").setX(x);
  hide("bigHand");
}

Rating CareLevel::rateOneStarBest() {
  const Rating rating = ratingFor(clock.secondsLeft());
  record().star = int(rating);
  // The total grows while star is replaced, so this may run only once per ending: ratings worth 1
  // and then 2 leave star at 2 and add 3 to starCount.
  record().starCount += int(rating);
  return rating;
}

void CareLevel::handOver(int outcome, int total, bool& ended) {
  showMouse();
  if (&parent().parent() != &game()) return;
  sound().stopAllSoundEffects();
  if (outcome == 0) {
    if (total > 0) record().totalScore(total) = gameScore;
    ended = true;
  }
  // Comes last, because the level may be gone when it returns.
  game().endLevel(outcome);
}

}  // namespace glowbox
