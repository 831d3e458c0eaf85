/*
 * Tells the shared core what makes up this game: its assets, record, screens, levels, sounds and
 * volumes.
 */
#include "core/profile.h"

#include "levels.h"
#include "record.h"
#include "screens.h"
#include "sounds.h"

void glowboxProfile(glowbox::Profile& profile) {
  using namespace glowbox::whisko;
  // The whole profile is replaced, so a field not named here goes back to its default. maxLevel
  // has to agree with the four entries of levels() and the four pieces of level music.
  profile = {
      .assets = "whisko",
      .createRecord = [] { return std::make_unique<WhiskoRecord>(); },
      .screens = screens(),
      .levels = levels(),
      .maxLevel = 4,
      .sounds = soundTable(),
      .welcomeMusic = MUSIC_WELCOME,
      .winMusic = MUSIC_YOUWIN,
      .loseMusic = MUSIC_GAMEOVER,
      .levelMusic = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4},
      .clickSound = SOUND_CLICK,
      .resumeSound = SOUND_CLICK,
      .levelVolume = 100,
      .resumeVolumes = {.music = 100, .effects = 100},
      .activationVolumes = {.music = 40, .effects = 100},
      .policies = {.levelUpFlag = glowbox::Policies::LevelUpFlag::LoweredByStartLevel,
                   .levelLeftForWelcome = glowbox::Policies::LevelLeftForWelcome::TakesSounds},
      .levelWithoutCard = 2,
  };
}
