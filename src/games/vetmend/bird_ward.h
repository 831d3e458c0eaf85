#pragma once

#include "ward.h"

namespace glowbox::vetmend {

// Level 4: Jake brings his bird Charlie, whose leg is broken. The doctor listens to him and x-rays the leg;
// Jake comforts him; the medicine frightens him off to the bathtub until a chilli lures him back; then the
// leg is cleaned, his claws clipped and the leg plastered, bandaged and padded in a close-up, and he hops
// home.
class Step5_Vetmend : public Step_Ward {
 public:
  explicit Step5_Vetmend(Game& game);

  // Jake's and Charlie's bubbles, for the clips.
  void showJHint(std::string_view label) { showHint(jake, label); }
  void setJHintPos(Point at) const { jake.bubble.moveTo(at, mirrorsJHint); }
  void actJHint() { act(jake); }
  void resetJHint() { resetHint(jake); }
  void showCHint(std::string_view label) { showHint(charlie, label); }
  void setCHintPos(Point at) const { charlie.bubble.moveTo(at); }
  void actCHint() { act(charlie); }
  void resetCHint() { resetHint(charlie); }
  // The close-up's next step, picked by what has just been done.
  void afterZoomOut();
  void attachCutter();
  void attachPlaster();
  void charlieDone();
  // Each bubble stands beside its wisher's head with its tail dots ending there. Jake's stands low at his
  // left, its tail turned, so that it is not read as Charlie's on the bird bath above; Charlie's stands level
  // with his head, on his side away from Jake below.
  static constexpr Point kJakeAsksAt{585, 272};
  static constexpr Point kCharlieAsksAt{559, 160};
  static constexpr Point kDoctorAsksAt{231, 118};
  void mirrorJHint(bool mirrored) {
    mirrorsJHint = mirrored;
    jake.bubble.moveTo(jake.bubble.clip().position(), mirrored);
  }
  // Labels set in the close-up go on the hidden bubble, which does not open.
  void setDLabel(std::string_view label) const {
    doctorAsks.bubble.picture().gotoAndStop(Frame(std::string(label)));
  }
  void SetHand() override;

  int laughCount = 0, cryingCount = 0, jumpCount = 0, actionCount = 0, nailCount = 0;
  bool isDettol = true, isClean = false, isPlaster = false, isGauze = false, canAttach = false,
       dropFlag = false;

 private:
  void scriptClips(LevelScripts clips) override;
  void scriptCharlie(LevelScripts& clips);
  void scriptJake(LevelScripts& clips);
  void scriptCloseUps(LevelScripts& clips);
  void setInitState() override;
  void moods() override { tickMood(friendMood), tickMood(petMood), tickMood(doctorMood); }
  std::vector<Asker*> askers() override { return {&jake, &charlie, &doctorAsks}; }
  void hushCarried() override;
  void wardSteps() override;
  void pressButton(const std::string& name) override;
  void setDrops();
  void setCloseUpDrops();
  void setPresses();
  void legZoomedIn();
  void cutterTaken();
  void attachDropper();
  void NailCutting(const std::string& name);
  void glow(std::string_view path, bool on) const;
  bool zoomedIn() const { return posed("legZoom", Frame("activity")); }
  bool jakeAsked(std::string_view label) const { return jake.bubble.wish() == label; }
  void enable(std::string_view area, bool on = true) const { child(area).setPressable(on); }

  Mood friendMood, petMood;
  Asker jake{Bubble(*this, "jhint"), friendMood};
  Asker charlie{Bubble(*this, "chint"), petMood};
  bool mirrorsJHint = false;
};

}  // namespace glowbox::vetmend
