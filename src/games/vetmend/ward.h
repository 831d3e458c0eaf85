#pragma once

#include <functional>
#include <string>

#include "step.h"

namespace glowbox::vetmend {

// What the four wards share over the clinic's level: the doctor, his bubble and his moods; the stethoscope's
// four beats; and the win, which holds on its pose before the box comes.
class Step_Ward : public Step_Vetmend {
 public:
  // The doctor's bubble, for the clips.
  void showDHint(std::string_view label) { showHint(doctorAsks, label); }
  void setDHintPos(Point at) const { doctorAsks.bubble.moveTo(at, mirrorsDHint); }
  void actDHint() { act(doctorAsks); }
  void resetDHint() { resetHint(doctorAsks); }
  bool dhintShows(std::string_view label) const { return doctorAsks.bubble.wish() == label; }

  int beatCount = 0;  // the stethoscope's beats, never taken back within a level

 protected:
  struct Ward {
    std::string waiter;     // who waits with the patient, and wins
    Frame won;              // the waiter's pose once the story is over
    int hold;               // ticks on that pose before the box
    std::string ownBubble;  // the waiter's bubble, hidden once won
    std::string listenAt;   // where the stethoscope listens
    std::function<void()> beatPoses, reattachPoses, afterBeats;
    bool waitFromRest = false;  // the doctor's wait starts as his bubble rests, not as it opens
  };
  static constexpr int kBeats = 4, kBeatTicks = 15;
  static constexpr Point kStethoscopeBack{345, 280};

  Step_Ward(Game& game, Rules rules, Ward ward);

  void scriptClips(LevelScripts clips) override;
  bool wonAtTimeOut() const override { return won(); }
  void winCheck() override;
  void wardSteps() override;
  // The presses that act where the thing lies, from `pressTable`.
  void clickActivity(const std::string& name) override { answerPress(pressTable, name); }
  // The stethoscope, or the first of `picks` that holds.
  std::string attachDragObject(const std::string& name) override;

  bool won() const { return posed(ward_.waiter, ward_.won); }
  // The stethoscope taken from the table, or empty.
  std::string takeStethoscope(const std::string& name);
  // While the asker's bubble rests on the wish, and shows.
  Condition whenShown(const Asker& who, std::string wish) const;
  // A copy put on the pointer at a place, not by a press.
  void attachAt(std::string_view copy, Point at);
  bool doctorWaits() const { return doctorAsks.owner.hintCalled; }
  // The torch has lit what it was for: it goes back to the table, the close-up shrinks from `out` and the
  // doctor's bubble, mirrored for the look, turns back.
  void putTorchAway(std::string_view zoom, const Frame& out);

  Mood doctorMood;
  Asker doctorAsks{Bubble(*this, "dhint"), doctorMood};
  bool mirrorsDHint = false;
  // What a press with nothing in hand picks up.
  PressTable picks;

 private:
  void beat();
  void endBeat();

  Ward ward_;
  bool beatFlag_ = false;
  int beatTicks_ = 0;
};

}  // namespace glowbox::vetmend
