#pragma once

#include "step.h"

namespace glowbox::vetmend {

// Level 1: an afternoon in the park. The children play on the seesaw, the slide, the rope and the carousel;
// the pets fight; a plus sign calls the car, which takes them to the clinic's door.
class Step1_Vetmend : public Step_Vetmend {
 public:
  Step1_Vetmend(Game& game);

  // The bubbles call these at their acting point.
  void actHint() { act(lumi); }
  void actFrndHint() { act(liam); }
  void actBHint() { act(bunny); }
  void actRHint() { act(roxy); }
  void actJHint() { act(jake); }
  // The drive's end.
  void backGroundPlayDone();

  // Counted by the park's clips.
  int laughCount = 0, actionCount = 0, seasawCount = 0, slideCount = 0, swingCount = 0, counter = 0,
      lookCount = 0, fightCount = 0, bunnyfightCount = 0;

 private:
  void scriptClips(LevelScripts clips) override;
  void scriptStory(LevelScripts& clips);
  void scriptFriends(LevelScripts& clips);
  void scriptRides(LevelScripts& clips);
  void setInitState() override;
  bool wonAtTimeOut() const override;
  void moods() override;
  void hushCarried() override;
  std::vector<Asker*> askers() override { return {&bunny, &jake, &lumi, &liam, &roxy}; }
  void pressButton(const std::string& name) override;
  void clickActivity(const std::string& name) override;
  std::string attachDragObject(const std::string& name) override;
  void SetHand() override;
  void setDrops();
  void setPresses();
  void merryGoesRound();
  void carDoorOpened();
  void plusPressed();

  void ask(Asker& who, std::string_view label, Point at, bool mirrored = false);
  void playFrndSound();
  void playPetSound();
  bool innerIs(const Asker& who, std::string_view label) const { return who.bubble.wish() == label; }
  void enable(std::string_view area, bool on = true) const { child(area).setPressable(on); }

  Mood heroine, friendMood, pet;
  Asker lumi{Bubble(*this, "hint"), heroine}, liam{Bubble(*this, "lhint"), friendMood},
      jake{Bubble(*this, "jhint"), friendMood}, roxy{Bubble(*this, "rhint"), pet},
      bunny{Bubble(*this, "bhint"), pet};
  // What a press with nothing in hand picks up.
  PressTable picks_;
};

}  // namespace glowbox::vetmend
