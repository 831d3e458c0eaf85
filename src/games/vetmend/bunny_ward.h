#pragma once

#include "ward.h"

namespace glowbox::vetmend {

// Level 2: Lumi brings her bunny to the doctor. Its eyes are sore and it has a graze: he listens to it,
// lights its eyes, washes them and drops them; it eats a carrot; the graze is cleaned, creamed and bandaged;
// it refuses the injection, is comforted, plays ball while he gives it, gets a second bandage and goes home
// in Lumi's arms.
class Step4_Vetmend : public Step_Ward {
 public:
  explicit Step4_Vetmend(Game& game);

  // Her bubble, for the clips.
  void showHint(std::string_view label) { Step_Vetmend::showHint(lumi, label); }
  void setHintPos(Point at) const { lumi.bubble.moveTo(at); }
  void actHint() { act(lumi); }
  // The bowl and the bottle put the wet cotton and the filled dropper in hand.
  void attachCotton();
  void attachDropper();

  // Each bubble stands just above its wisher's head with its tail dots ending there: one over the bed reads
  // as the bunny's.
  static constexpr Point kLumiAsksAt{178, 206};
  static constexpr Point kDoctorAsksAt{620, 128};

  int tenseCount = 0;
  bool flag1 = false;  // the torch bar is full
  bool isWound = true, isCream = false, isBandage = false, isBandage1 = false;

 private:
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts& clips);
  void scriptBunny(LevelScripts& clips);
  void scriptProps(LevelScripts& clips);
  void setInitState() override;
  void moods() override { tickMood(heroine), tickMood(doctorMood); }
  std::vector<Asker*> askers() override { return {&lumi, &doctorAsks}; }
  void wardSteps() override;
  void onMove(Event& move) override;
  void SetHand() override;
  void setDrops();
  void setPresses();
  void torchDone();
  void showLooks() const;
  void both(const Frame& doctor, const Frame& baby) const;
  void enable(std::string_view area, bool on = true) const { child(area).setPressable(on); }

  Mood heroine;
  Asker lumi{Bubble(*this, "hint"), heroine};
  int rubTimer2 = 0, hitCount1 = 0, hitCount2 = 0;
};

}  // namespace glowbox::vetmend
