/*
 * Plays the doctor's part of a ward and its win. The stethoscope, taken from the table and dropped
 * on the listening spot, starts a beat; wardSteps counts the beat out, and endBeat either puts the
 * copy back in hand or closes the series. Once the waiter takes the winning pose, winCheck holds
 * it for a while and then shows the level-up box. What differs between wards, such as poses and
 * callbacks, comes in through the Ward given to the constructor.
 */
#include "ward.h"

namespace glowbox::vetmend {

Step_Ward::Step_Ward(Game& game, Rules rules, Ward ward)
    : Step_Vetmend(game, std::move(rules)), ward_(std::move(ward)) {
  // Guards both mood rules, so he grows tense only after his bubble has reached its acting point;
  // beat() and resetDHint take that back.
  const auto called = [this] { return doctorMood.hintCalled; };
  doctorMood.subject = "doctor";
  doctorAsks.restartsOnOpen = !ward_.waitFromRest;
  doctorAsks.restartsOnAct = ward_.waitFromRest;
  doctorMood.timer.later = {60,
                            {
                                {"normal", "tense", "DocTense", called},
                                {"*Expnormal*", kNextFrame, "DocTense", called},
                            }};
  // Each beat: the stethoscope's copy on the listening spot while the hint or the spot's glow asks for it.
  drops.push_back({.copy = "Dstethoscope",
                   .when =
                       [this] {
                         const bool asked = dhintShows("h_sscope") || posed("handpointer", Frame("glow*"));
                         // beatFlag_ bars a second drop while a beat is being counted. The
                         // bubble's label is tested and not its visibility, because beat() hides
                         // the bubble and the later beats are asked for by the glow.
                         return !beatFlag_ && doctorAsks.bubble.clip().currentLabel() == "end" && asked;
                       },
                   .target = ward_.listenAt,
                   .part = "hit",
                   .then = [this] { beat(); }});
}

void Step_Ward::scriptClips(LevelScripts clips) {
  Step_Vetmend::scriptClips(clips);
  clips["hintbubbleDoctor_1085"].stopsAt(1).endsAt("end", [this](Clip&) { actDHint(); });
  clips["Gotobathtub_702"].endsAt(6, [this](Clip&) { stopSound(SOUND_APPEAR); });
  // A laugh lasts as long as he laughs; his tense sound only while he frets.
  clips["Mc_DoctorA_665"].posesSilence({SOUND_DOCTENSE, SOUND_DOCLAUGH},
                                       {{Frame("tense"), SOUND_DOCTENSE},
                                        {Frame("ExptenseInjection"), SOUND_DOCTENSE},
                                        {Frame("Exptensetowel"), SOUND_DOCTENSE},
                                        {Frame("laugh"), SOUND_DOCLAUGH},
                                        {Frame("laugh1"), SOUND_DOCLAUGH},
                                        {Frame("laugh2"), SOUND_DOCLAUGH}});
}

void Step_Ward::winCheck() {
  if (!won()) return;
  // Set from the first tick of the hold, so nothing can be picked up or paused while the winning
  // pose is counted out.
  isClickable = true;
  if (!ward_.ownBubble.empty()) hide(ward_.ownBubble);
  gameBar().gotoAndStop(kFullBar);
  if (!fill.countHold(ward_.hold)) return;
  hide("bighand");
  showMouse();
  ShowLevelUp();
}

std::string Step_Ward::takeStethoscope(const std::string& name) {
  if (name != "stethoscope" || !openShown(doctorAsks, "h_sscope")) return {};
  pose("stethoscope", Frame("blank"));
  pose("handpointer", 1);
  child("hitfloor").setPressable(true);
  return "Dstethoscope";
}

std::string Step_Ward::attachDragObject(const std::string& name) {
  // The stethoscope is tried before the picks. If neither answers, the empty name tells takeCopy
  // to leave the hand empty.
  if (std::string stethoscope = takeStethoscope(name); !stethoscope.empty()) return stethoscope;
  const Press* pick = answerPress(picks, name);
  return pick ? pick->copy : std::string();
}

Condition Step_Ward::whenShown(const Asker& who, std::string wish) const {
  return [this, &who, wish = std::move(wish)] { return openShown(who, wish); };
}

void Step_Ward::attachAt(std::string_view copy, Point at) {
  Clip& taken = child(copy);
  carry.take(taken);
  taken.setPosition(at);
  taken.raise();
}

void Step_Ward::putTorchAway(std::string_view zoom, const Frame& out) {
  playEffects("Indicator");
  removeDragObject();
  pose("torch", 1);
  child(zoom).gotoAndPlay(out);
  resetDHint();
  // Cleared
  mirrorsDHint = false;
  // Turned back with the flag cleared, so that later setDHintPos calls do not mirror the bubble
  // again.
  doctorAsks.bubble.moveTo(doctorAsks.bubble.clip().position(), false);
  pose("doctor", Frame("normal"));
  updateScoreBar();
}

void Step_Ward::beat() {
  doctorMood.timer.reset();
  doctorMood.hintCalled = false;
  doctorAsks.bubble.hide();
  ward_.beatPoses();
  playEffects("SoundStetho");
  // Counted as the beat starts, so endBeat already sees 4 when the fourth beat ends.
  ++beatCount;
  beatFlag_ = true;
  child("handpointer").nextFrame();
  child("hitfloor").setPressable(false);
  updateScoreBar();
}

void Step_Ward::wardSteps() {
  if (beatFlag_ && ++beatTicks_ >= kBeatTicks) endBeat();
}

void Step_Ward::endBeat() {
  beatFlag_ = false;
  beatTicks_ = 0;
  stopSound(SOUND_STETHO);
  // After 15 ticks, beats one to three go on below to a fresh copy; the fourth puts the
  // stethoscope back on the table and hands over to the ward.
  if (beatCount >= kBeats) {
    pose("handpointer", Frame("blank"));
    pose("stethoscope", 1);
    ward_.afterBeats();
    return;
  }
  // With the step in beat() the pointer moves two frames a beat: from 1 at the pick-up to 2 and 3,
  // then 4 and 5.
  child("handpointer").nextFrame();
  ward_.reattachPoses();
  child("hitfloor").setPressable(true);
  // The copy returns to the hand without a press, so the player need not go back to the table
  // between beats.
  attachAt("Dstethoscope", kStethoscopeBack);
}

}  // namespace glowbox::vetmend
