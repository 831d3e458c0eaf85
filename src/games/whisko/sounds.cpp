/*
 * Builds the table that ties the ids from sounds.h to named clips, with an optional number and
 * repeat mode in each row. A row marked kLoop goes on until something stops it, so the code that
 * starts such a sound also has to end it. Level 1, for instance, starts SOUND_SLEEP in its opening
 * and stops it when the kitten laughs in its dream.
 */
#include "sounds.h"

namespace glowbox::whisko {

// The table is built afresh and returned by value on each call, so a caller may keep or change its
// own. The using enum line is what lets the rows say plain kLoop.
SoundTable soundTable() {
  using enum Repeat;
  SoundTable table{.game = "whisko"};
  // All the musics loop, so one plays until it is stopped or replaced.
  table.musics = {
      {MUSIC_WELCOME, "WelcomeSound", 1, kLoop},   {MUSIC_INGAME1, "IngameSound1", 1, kLoop},
      {MUSIC_INGAME2, "IngameSound2", 0.8, kLoop}, {MUSIC_INGAME3, "IngameSound3", 1, kLoop},
      {MUSIC_INGAME4, "IngameSound4", 0.6, kLoop}, {MUSIC_YOUWIN, "WinSound", 1, kLoop},
      {MUSIC_GAMEOVER, "LoseSound", 1, kLoop},
  };
  // Rows stand in id order, 0 to 48, one for each SoundId in sounds.h. A row that ends early, like
  // SOUND_WATCH, takes the row type's defaults.
  table.sounds = {
      {SOUND_WATCH, "WatchSound"},
      {SOUND_TENSED, "TensedSound"},
      {SOUND_CRY, "CrySound", 1, kLoop},
      {SOUND_CLAP, "ClapSound", 1, kLoop},
      {SOUND_LAUGH, "LaughSound", 1, kLoop},
      {SOUND_SOB, "sobbingSound", 2, kLoop},
      {SOUND_CLICK, "ClickSound"},
      {SOUND_DROP, "DropSound"},
      {SOUND_PLANE, "PlaneSound", 2, kLoop},
      {SOUND_BANGRY, "BirdAngry", 2},
      {SOUND_DOOROPEN, "DoorOpen"},
      {SOUND_DOORCLOSE, "DoorClose", 2},
      {SOUND_SHOCK, "ShockSound", 4},
      {SOUND_CREAM, "CreamDropSound"},
      {SOUND_SLEEP, "SleepSound", 1, kLoop},
      {SOUND_PTHROW, "PillowThrow"},
      {SOUND_BLAUGH, "BirdLaugh", 2},
      {SOUND_SING, "SingSound", 1.5, kLoop},
      {SOUND_WATCH1, "CatWatch", 2},
      {SOUND_TENSED1, "CatTense", 2},
      {SOUND_CRY1, "CatCry", 2},
      {SOUND_LAUGH1, "CatLaugh", 2},
      {SOUND_CNO, "CatNo", 3},
      {SOUND_MEOW, "CatMeow"},
      {SOUND_CANGRY, "CatAngry", 2},
      {SOUND_EAT, "EatSound", 2, kLoop},
      {SOUND_WATER, "WaterSound", 2},
      {SOUND_JUICE, "JuiceDropSound", 4},
      {SOUND_TALK, "LumiTalk", 2.5, kLoop},
      {SOUND_JUMP, "JumpSound", 2},
      {SOUND_BELL, "BellSound", 1, kLoop},
      {SOUND_BATH, "ShowerSound", 5, kLoop},
      {SOUND_TOY, "ToySound", 1, kLoop},
      {SOUND_TURN, "TurnSound", 2},
      {SOUND_SHAMPOO, "ShampooSound", 1, kLoop},
      {SOUND_WALK, "walkSound", 4, kLoop},
      {SOUND_GO, "GoingSound"},
      {SOUND_YAWN, "YawnSound"},
      {SOUND_GRR, "CatGrrSound", 4},
      {SOUND_COMB, "CombSound", 2, kLoop},
      {SOUND_DRYER, "DryerSound", 2, kLoop},
      {SOUND_NAIL, "NailSound", 3},
      {SOUND_BALL, "BallSound", 2},
      {SOUND_ANGRY, "AngrySound", 3},
      {SOUND_SWIM, "SwimSound", 3, kLoop},
      {SOUND_NO, "NoSound", 3},
      {SOUND_BSHAKE, "BowlShake", 3},
      {SOUND_CSHAKE, "CageShake", 3, kLoop},
      {SOUND_HWATER, "HandWaterSound", 3},
  };
  return table;
}

}  // namespace glowbox::whisko
