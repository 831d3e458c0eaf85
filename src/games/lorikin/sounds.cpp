/*
 * Fills the table that ties the music and sound ids to their clip names, one number per row and
 * whether the row repeats. Code that plays or stops something, such as the welcome screen and the
 * level steps, names just the id, so a clip can be exchanged here without touching that code.
 */
#include "sounds.h"

namespace glowbox::lorikin {

SoundTable soundTable() {
  using enum Repeat;
  SoundTable table{.game = "lorikin"};
  // A row without kLoop keeps the default repeat setting. Of the musics only MUSIC_LEVELUP does
  // so.
  table.musics = {
      {MUSIC_WELCOME, "WelcomeSound", 0.3, kLoop}, {MUSIC_INGAME1, "IngameSound1", 0.2, kLoop},
      {MUSIC_INGAME2, "IngameSound2", 0.2, kLoop}, {MUSIC_INGAME3, "IngameSound3", 0.2, kLoop},
      {MUSIC_INGAME4, "IngameSound4", 0.2, kLoop}, {MUSIC_YOUWIN, "WinSound", 0.3, kLoop},
      {MUSIC_GAMEOVER, "LoseSound", 0.3, kLoop},   {MUSIC_LEVELUP, "LevelUp", 0.5},
  };
  // Rows follow the id order of sounds.h, from 0 to 49. A clip name cannot be worked out from its
  // id: SOUND_FLY goes with "BirdComing", and the name for SOUND_SOB begins with a small letter,
  // so keep the spelling exactly.
  table.sounds = {
      {SOUND_WATCH, "WatchSound", 2},
      {SOUND_TENSED, "TensedSound", 2},
      {SOUND_CRY, "CrySound", 2, kLoop},
      {SOUND_CLAP, "ClapSound", 1, kLoop},
      {SOUND_LAUGH, "LaughSound", 2, kLoop},
      {SOUND_SOB, "sobbingSound", 2, kLoop},
      {SOUND_CLICK, "ClickSound", 1},
      {SOUND_DROP, "DropSound", 1},
      {SOUND_FLY, "BirdComing", 2},
      {SOUND_BANGRY, "BirdAngry", 1, kLoop},
      {SOUND_BYES, "BirdYesSound", 1},
      {SOUND_BNO, "BirdNoSound", 1},
      {SOUND_MLAUGH, "MomLaugh", 1},
      {SOUND_DTENSE, "DogTense", 1},
      {SOUND_BARK, "BarkSound", 0.5},
      {SOUND_EAT, "EatSound", 3, kLoop},
      {SOUND_JUMP, "JumpSound", 0.8},
      {SOUND_DRINK, "MilkSound", 1, kLoop},
      {SOUND_TALK, "LumiTalk", 1, kLoop},
      {SOUND_DRAWER, "drawerSound", 2},
      {SOUND_DUSTBIN, "DustbinSound", 0.5},
      {SOUND_WINDOW, "WindowSound", 4},
      {SOUND_AIR, "AirSound", 0.4, kLoop},
      {SOUND_HURT, "HurtSound", 1.5},
      {SOUND_SHOCK, "ShockSound", 2},
      {SOUND_WOUND, "cleaningSound", 1, kLoop},
      {SOUND_SHAMPOO, "CreamDropSound", 1},
      {SOUND_SPRAY, "SpraySound", 0.5, kLoop},
      {SOUND_DRYER, "DryerSound", 0.7, kLoop},
      {SOUND_COMB, "CombSound", 0.3, kLoop},
      {SOUND_KISS, "KissSound", 2},
      {SOUND_SPLASH, "SwimSound", 2, kLoop},
      {SOUND_CHUTKI, "ChutkiSound", 2},
      {SOUND_JUICE, "JuiceDropSound", 2},
      {SOUND_FISH, "FeedFish", 2},
      {SOUND_SWITCHON, "SwitchSound", 2},
      {SOUND_DOPEN, "DoorOpen", 0.2},
      {SOUND_DCLOSE, "DoorClose", 0.2},
      {SOUND_LOVE, "LoveYou2Sound", 1},
      {SOUND_HIT, "HitSound", 1},
      {SOUND_BTENSE, "BTenseSound", 2},
      {SOUND_BSOB, "BSobbingSound", 1},
      {SOUND_MOUSEOVER, "MouseOver", 2},
      {SOUND_SELECTION, "SelectionSound", 4},
      {SOUND_CHIRP, "ChirpingSound", 2},
      {SOUND_BHAPPY, "BirdHappy", 1},
      {SOUND_FOOD, "FoodDrop", 2},
      {SOUND_AFRAID, "AfraidSound", 2, kLoop},
      {SOUND_SHIVER, "ShiverSound", 1, kLoop},
      {SOUND_SHAKEWATER, "ShakingWater", 1},
  };
  return table;
}

}  // namespace glowbox::lorikin
