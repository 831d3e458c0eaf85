/*
 * Ties the ids of sounds.h to sound names, with a number and a repeat mode where the defaults
 * don't serve.
 */
#include "sounds.h"

namespace glowbox::furlow {

// Builds a fresh table on each call and returns it by value, so the caller may change its copy.
SoundTable soundTable() {
  using enum Repeat;
  SoundTable table{.game = "furlow"};
  // Rows follow the ids' numbers, not the levels, so MUSIC_INGAME5 comes last with 7.
  table.musics = {
      {MUSIC_WELCOME_FURLOW, "WelcomeSound", 0.3, kLoop}, {MUSIC_INGAME1, "IngameSound1", 0.3, kLoop},
      {MUSIC_INGAME2, "IngameSound2", 0.3, kLoop},        {MUSIC_INGAME3, "IngameSound3", 0.3, kLoop},
      {MUSIC_INGAME4, "IngameSound4", 0.3, kLoop},        {MUSIC_YOUWIN, "WinSound", 0.3, kLoop},
      {MUSIC_GAMEOVER, "LoseSound", 0.3, kLoop},          {MUSIC_INGAME5, "IngameSound5", 0.3, kLoop},
  };
  // Fields go by position, so a looping row has to spell out the number before kLoop even when it
  // is 1, as SOUND_CRY does; a row with just id and name takes both defaults.
  table.sounds = {
      {SOUND_WATCH, "WatchSound"},
      {SOUND_TENSED, "TensedSound"},
      {SOUND_CRY, "CrySound", 1, kLoop},
      {SOUND_LAUGH, "LaughSound", 0.8},
      {SOUND_SOB, "SobSound", 0.8, kLoop},
      {SOUND_CLAP, "ClapSound", 0.8, kLoop},
      {SOUND_NO, "NoSound", 0.8},
      {SOUND_CLICK, "ClickSound", 2},
      {SOUND_DROP, "DropSound", 0.3},
      {SOUND_INJECTION, "InjectionSound"},
      {SOUND_BHAPPY, "BHappySound"},
      {SOUND_BNO, "BNoSound"},
      {SOUND_BSOB, "BSobSound"},
      {SOUND_JUMP, "JumpSound"},
      {SOUND_POTTY, "PottySound"},
      {SOUND_DRINK, "DrinkSound", 1, kLoop},
      {SOUND_WALK, "WalkSound", 1, kLoop},
      {SOUND_TENNIS, "TennisSound"},
      {SOUND_BRUSH, "BrushSound", 1, kLoop},
      {SOUND_HAY, "HaySound", 1, kLoop},
      {SOUND_WATER, "WaterSound"},
      {SOUND_SHOCK, "ShockSound"},
      {SOUND_EAT, "EatSound"},
      {SOUND_POUR, "PourSound", 1, kLoop},
      {SOUND_BALL, "BallSound"},
      {SOUND_SLIDE, "SliderSound"},
      {SOUND_CLEAN, "CleanSound"},
      {SOUND_FIND, "FindSound"},
      {SOUND_SMELL, "SmellSound"},
  };
  return table;
}

}  // namespace glowbox::furlow
