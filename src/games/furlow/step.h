#pragma once

#include <string>

#include "levels/care_step.h"
#include "sounds.h"

namespace glowbox::furlow {

inline const SoundGroup kLumiSounds{SOUND_CRY, SOUND_WATCH, SOUND_SOB, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH};
inline const SoundGroup kBunnySounds{SOUND_BSOB, SOUND_BNO, SOUND_BHAPPY, SOUND_JUMP};

// How Lumi frets while she waits, once she watches, and how a wrong press upsets her.
inline const MoodTable kLumiFretsOn{
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sobbing"},
    {"sobbing", "tense", "tense"},
    {"cry", "sobbing", "sobbing"},
};
// From the kitchen on, a wrong press changes her face and makes no sound of its own.
inline const MoodTable kLumiOnAWrongPress{
    {"normal", "tense"}, {"watch", "tense"}, {"tense", "sobbing"}, {"sobbing", kStays}, {"cry", kStays}};

// The bunny game's levels: Lumi and her bunny, each on a mood timer, and a bar that a success fills.
class Step_Furlow : public CareStep {
 public:
  struct Rules {
    int number = 1;  // which of the five; it picks the sounds that the level knows
    int seconds = 240;
    BarPace bar;
    int firstWishTick = 0;  // 0 if the story brings the first wish itself
    int bonusPerSecond = 5;
    bool brandsPage = false;  // the social button opens the brand's page, not the maker's
  };

 protected:
  Step_Furlow(Game& game, const Rules& rules);

  void scriptClips(LevelScripts clips) override;
  void react() override;
  void BabyReaction() override;
  // The bunny waits only while it is in sight.
  virtual void BunnyReaction();
  bool finalPose() const override { return posed("baby", "happy"); }

  MoodTimer bunnyMood;
};

}  // namespace glowbox::furlow
