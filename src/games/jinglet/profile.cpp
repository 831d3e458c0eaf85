/*
 * Gives the shared core all that it needs to run this game: the type of its record, its screens
 * and levels, and its sounds with their volumes.
 */
#include "core/profile.h"

#include "levels.h"
#include "record.h"
#include "screens.h"
#include "sounds.h"

void glowboxProfile(glowbox::Profile& profile) {
  using namespace glowbox::jinglet;
  // The whole profile is assigned at once, so a field not named here takes its default and keeps
  // nothing from before.
  profile = {
      .assets = "jinglet",
      .flow = glowbox::Profile::Flow::Overlays,
      .createRecord = [] { return std::make_unique<JingletRecord>(); },
      .screens = screens(),
      .levels = levels(),
      .maxLevel = 5,
      .sounds = soundTable(),
      .welcomeMusic = MUSIC_WELCOME,
      .winMusic = MUSIC_YOUWIN,
      .loseMusic = MUSIC_GAMEOVER,
      .levelMusic = {MUSIC_INGAME1, MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4},
      .clickSound = SOUND_CLICK,
      .resumeSound = SOUND_SELECTION,
      .levelMusicOwnVolume = {{5, 60}},
      .resumeVolumes = {.music = 60, .effects = 80},
      .activationVolumes = {.music = 60, .effects = 100},
      .welcomeVolumes = {.music = 60, .effects = 100},
      .handOverSilences = SOUND_OBJSOUND5,
      .policies = {.pauseOverPanel = glowbox::Policies::PauseOverPanel::Allowed},
      .slotWithoutCard = 2,
  };
}
