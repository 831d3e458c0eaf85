#pragma once

#include "ward.h"

namespace glowbox::vetmend {

// Level 5: Liam brings his muddy dog Tommy. The doctor listens to him, carries him to the bathroom, and there
// belts him in, showers, wipes, soaps, conditions, rinses, drains, towels, dries and combs him until Liam
// takes him home clean.
class Step7_Vetmend : public Step_Ward {
 public:
  explicit Step7_Vetmend(Game& game);

  // Liam's bubble, for the clips.
  void showLHint(std::string_view label) { showHint(liamAsks, label); }
  void setLHintPos(Point at) const { liamAsks.bubble.moveTo(at); }
  void actLHint() { act(liamAsks); }
  // The bath's clips end their steps through these.
  void afterBath();
  void attachCond();
  void attachTowel();
  void attachWettowel();

  // In the bathroom the doctor stands at the right edge: his bubbles sit up-left of his head, clear of the
  // tap and the towel.
  static constexpr Point kBathAsksAt{624, 180};
  // In the ward his bubble stands just above his head, its tail dots ending there, clear of the top buttons.
  static constexpr Point kWardAsksAt{524, 150};

  int laughCount = 0, condCount = 0;
  int rubTimer2 = 0, rubTimer3 = 0, rubTimer4 = 0, rubTimer5 = 0;

 private:
  void scriptClips(LevelScripts clips) override;
  void scriptWard(LevelScripts& clips);
  void scriptBath(LevelScripts& clips);
  void setInitState() override;
  void moods() override { tickMood(friendMood), tickMood(doctorMood); }
  std::vector<Asker*> askers() override { return {&liamAsks, &doctorAsks}; }
  void onMove(Event& move) override;
  void SetHand() override;
  void setDrops();
  void setPresses();
  void showerOn(bool rinse);
  void tapOpened();
  void tapClosed();
  void drained();
  void beltUnhooked();
  void applyConditioner(Clip& spot);
  void soapRub();
  void spread();
  void dry();
  // A copy that comes to the pointer by itself, held centred under it.
  void comeToHand(std::string_view copy, Point at);
  void both(const Frame& doctor, const Frame& liam) const;
  void enable(std::string_view area, bool on = true) const { child(area).setPressable(on); }
  bool inside(std::string_view path) const;
  // Who the doctor's and Liam's moods and poses act on: the ward's, then the bathroom's.
  const std::string& currentDoc() const { return doctorMood.subject; }
  const std::string& currentFriend() const { return friendMood.subject; }

  Mood friendMood;
  Asker liamAsks{Bubble(*this, "lhint"), friendMood};
};

}  // namespace glowbox::vetmend
