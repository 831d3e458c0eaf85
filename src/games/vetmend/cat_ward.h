#pragma once

#include "ward.h"

namespace glowbox::vetmend {

// Level 3: Jake brings his cat Roxy, whose teeth need care. The doctor listens to her and lights her face;
// she fights the mouth opener until she has a toy mouse; the camera finds germs; then, in a close-up of her
// mouth, paste, brush, water jet, sucker, cutter and a new tooth, before she goes home in Jake's arms.
class Step6_Vetmend : public Step_Ward {
 public:
  explicit Step6_Vetmend(Game& game);

  // Jake's bubble, for the clips.
  void showJHint(std::string_view label) { showHint(jake, label); }
  void setJHintPos(Point at) const { jake.bubble.moveTo(at); }
  void actJHint() { act(jake); }
  // The next step in the close-up, by the doctor's wish.
  void chooseActivity();
  void afterTorch();

  // Jake's bubble stands just above his own head, its tail dots ending on it.
  static constexpr Point kJakeAsksAt{198, 190};
  // Every wish of the doctor's stands up by his head, clear of the close-up and of Jake's bubble: one shown
  // beside the bed or the cat passes for hers or for nobody's.
  static constexpr Point kDoctorAsksAt{598, 134};

  int actionCount = 0, scratchCount = 0;
  bool isCamera = true, isTeethHint = false;
  int rubTimer2 = 0;

 private:
  void scriptClips(LevelScripts clips) override;
  void scriptJake(LevelScripts& clips);
  void scriptRoxy(LevelScripts& clips);
  void scriptZoom(LevelScripts& clips);
  void setInitState() override;
  void moods() override { tickMood(friendMood), tickMood(doctorMood); }
  std::vector<Asker*> askers() override { return {&jake, &doctorAsks}; }
  void onMove(Event& move) override;
  void onOut(Event& out) override;
  void onOver(Event& over) override;
  std::string attachDragObject(const std::string& name) override;
  void SetHand() override;
  void setDrops();
  void setPresses();
  void openCleaning();
  void brushTeeth();
  void zoomFrame2();
  void zoomActivity();
  void zoomedOut();
  void glow(std::string_view tool, bool on) const;
  void zoomTools(const Frame& frame) const;
  void both(const Frame& doctor, const Frame& jack) const;
  void enable(std::string_view area, bool on = true) const { child(area).setPressable(on); }

  Mood friendMood;
  Asker jake{Bubble(*this, "jhint"), friendMood};
};

}  // namespace glowbox::vetmend
