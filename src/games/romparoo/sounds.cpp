/*
 * Binds the game's music and sound ids to their recordings. Both lists are filled in one local
 * table, which soundTable returns by value. Ids marked kLoop sound until something stops them, so
 * a level that starts one also has to end it; the rest play through once.
 */
#include "sounds.h"

namespace glowbox::romparoo {

// A row gives the id, the recording's name, a number and the repeat mode. The last two may be left
// out: SOUND_CLICK has neither, and SOUND_WATCH has the number without kLoop.
SoundTable soundTable() {
  using enum Repeat;
  SoundTable table{.game = "romparoo"};
  // All seven tracks loop, so none runs out in the middle of a screen or level.
  table.musics = {
      {MUSIC_WELCOME, "WelcomeSound", 1, kLoop},   {MUSIC_INGAME1, "IngameSound1", 0.5, kLoop},
      {MUSIC_INGAME2, "IngameSound2", 0.5, kLoop}, {MUSIC_INGAME3, "IngameSound3", 0.8, kLoop},
      {MUSIC_INGAME4, "IngameSound4", 1, kLoop},   {MUSIC_YOUWIN, "WinSound", 1, kLoop},
      {MUSIC_GAMEOVER, "LoseSound", 1, kLoop},
  };
  // SOUND_HIB2 makes no sound.
  table.sounds = {
      {SOUND_WATCH, "WatchSound", 2},
      {SOUND_TENSED, "TensedSound", 2},
      {SOUND_SOB, "SobSound", 2, kLoop},
      {SOUND_CRY, "CrySound", 2, kLoop},
      {SOUND_CLAP, "ClapSound", 1, kLoop},
      {SOUND_LAUGH, "LaughSound", 3, kLoop},
      {SOUND_TALK, "TalkSound", 2, kLoop},
      {SOUND_EAT, "EatSound", 3},
      {SOUND_MILK, "MilkSound", 9, kLoop},
      {SOUND_NO, "NoSound", 2},
      {SOUND_CLICK, "ClickSound"},
      {SOUND_DROP, "DropSound"},
      {SOUND_DOORO, "DoorSound", 2},
      {SOUND_DOORC, "DoorClose", 2},
      {SOUND_SWICHON, "SwichonSound", 2},
      {SOUND_SHOCK, "ShockSound", 2},
      {SOUND_DOORBELL, "DoorBell", 3, kLoop},
      {SOUND_GN, "GoodNight", 3},
      {SOUND_SPRAY, "SpraySound", 3},
      {SOUND_BALL, "BallSound", 0.5},
      {SOUND_JUMP, "JumpSound", 2},
      {SOUND_APPEAR, "AppearSound", 3},
      {SOUND_JUMPF, "FishJump"},
      {SOUND_SPLASH, "SplashSound"},
      {SOUND_DRINK, "DrinkStraw", 3},
      {SOUND_SOBR, "BunnySob", 3},
      {SOUND_LAUGHR, "BunnyLaugh", 3},
      {SOUND_NOR, "BunnyNo", 3},
      {SOUND_EATR, "BunnyEat"},
      {SOUND_WATCHC, "CatWatch", 3},
      {SOUND_ANGRYC, "CatAngry", 3},
      {SOUND_NOC, "CatNo", 3},
      {SOUND_LAUGHC, "CatLaugh", 5},
      {SOUND_EATC, "CatEat", 3},
      {SOUND_DRINKC, "CatDrink", 3},
      {SOUND_LAUGHB, "BirdLaugh", 3},
      {SOUND_ANGRYB, "BirdAngry", 3},
      {SOUND_SINGB, "BirdSing", 3},
      {SOUND_SHAKE, "CageShake", 3},
      {SOUND_PIANO, "PianoSound", 1, kLoop},
      {SOUND_DRUM, "DrumSound", 1, kLoop},
      {SOUND_WATCHB2, "WatchSoundB2", 3},
      {SOUND_TENSEDB2, "TensedSoundB2", 3},
      {SOUND_SOBB2, "SobSoundB2", 3},
      {SOUND_LAUGHB2, "LaughSoundB2", 3},
      {SOUND_WATCHB1, "WatchSoundB1", 3},
      {SOUND_TENSEDB1, "TensedSoundB1", 3},
      {SOUND_SOBB1, "SobSoundB1", 3},
      {SOUND_LAUGHB1, "LaughSoundB1", 3},
      {SOUND_MEOWC, "CatMeow", 3},
      {SOUND_HI, "hiSound", 3},
      {SOUND_HIB1, "hiSoundB1", 3},
      {SOUND_CATSLEEP, "CatSleep", 1, kLoop},
      {SOUND_THANX, "ThanksSound"},
      {SOUND_EATB, "BudgieEat"},
      {SOUND_PAPERC, "PlayPaper"},
      {SOUND_SINGCH, "SingCharlie", 1, kLoop},
  };
  // An id added to sounds.h also needs a row above to be heard. Of the looping sounds, sob, cry,
  // clap, laugh and talk have shared effect names that stop them; others, such as SOUND_CATSLEEP,
  // are stopped by id.
  return table;
}

}  // namespace glowbox::romparoo
