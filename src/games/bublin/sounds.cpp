/*
 * Builds the table that gives the music and sound ids their recording, volume and repeat mode. The
 * ids come from the header, and the effect names that levels use are mapped to the same ids in
 * kEffects. A looping sound runs on until something stops it, so a level that starts one also
 * needs a place that ends it.
 */
#include "sounds.h"

namespace glowbox::bublin {

SoundTable soundTable() {
  using enum Repeat;
  SoundTable table{.game = "bublin"};
  table.musics = {
      {MUSIC_WELCOME, "WelcomeSound", 1, kLoop},   {MUSIC_INGAME1, "IngameSound1", 0.6, kLoop},
      {MUSIC_INGAME2, "IngameSound2", 0.5, kLoop}, {MUSIC_INGAME3, "IngameSound3", 0.5, kLoop},
      {MUSIC_INGAME4, "IngameSound4", 0.5, kLoop}, {MUSIC_YOUWIN, "WinSound", 0.5, kLoop},
      {MUSIC_GAMEOVER, "LoseSound", 0.3, kLoop},
  };
  // A row without the last two values takes the defaults; a loop has to spell out the number
  // before it, even when it is 1. SOUND_NO and SOUND_CLICK share one recording but stay separate
  // ids.
  table.sounds = {
      {SOUND_WATCH, "WatchSound"},
      {SOUND_TENSED, "TensedSound"},
      {SOUND_CRY, "CrySound", 1, kLoop},
      {SOUND_LAUGH, "LaughSound", 0.8},
      {SOUND_SOB, "SobSound", 0.8, kLoop},
      {SOUND_CLAP, "ClapSound", 0.8, kLoop},
      {SOUND_NO, "ClickSound", 2},
      {SOUND_CLICK, "ClickSound", 2},
      {SOUND_DROP, "DropSound", 0.3},
      {SOUND_CAR, "CarSound", 1, kLoop},
      {SOUND_DRIVE, "DriveSound", 1, kLoop},
      {SOUND_SPLASH, "SplashSound", 1, kLoop},
      {SOUND_DIG, "DigSound", 1, kLoop},
      {SOUND_EAT, "EatSound", 1, kLoop},
      {SOUND_LOLLY, "LollySound", 1, kLoop},
      {SOUND_WATER, "WaterSound", 1, kLoop},
      {SOUND_BALL, "BallSound"},
      {SOUND_BIRD, "BirdSound", 1, kLoop},
      {SOUND_PHOTO, "PhotoSound"},
      {SOUND_SHOCK, "ShockSound", 0.5},
      {SOUND_CAT, "CatSound"},
      {SOUND_GLOW, "GlowSound"},
      {SOUND_CARD, "CardSound"},
      {SOUND_BHAPPY, "BHappySound"},
      {SOUND_JUMP, "JumpSound", 1, kLoop},
      {SOUND_BUBBLE, "BubbleSound", 0.3, kLoop},
      {SOUND_BTENSE, "BTenseSound"},
      {SOUND_BSOB, "BSobbingSound", 1, kLoop},
      {SOUND_BWATCH, "BWatchSound"},
      {SOUND_MONEY, "MoneySound"},
      {SOUND_BUNNY, "BunnySound"},
      {SOUND_THANKS, "ThanksSound"},
      {SOUND_BSHOCK, "BShockSound"},
      {SOUND_WRITE, "WriteSound"},
      {SOUND_CUCKOO, "CuckooSound"},
  };
  return table;
}

}  // namespace glowbox::bublin
