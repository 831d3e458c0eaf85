#include "core/profile.h"

#include "levels.h"
#include "record.h"
#include "screens.h"
#include "sounds.h"

void glowboxProfile(glowbox::Profile& profile) {
  using namespace glowbox::splasha;
  profile = {
      .assets = "splasha",
      .flow = glowbox::Profile::Flow::Overlays,
      .createRecord = [] { return std::make_unique<SplashaRecord>(); },
      .screens = screens(),
      .levels = levels(),
      .maxLevel = 4,
      .sounds = soundTable(),
      .welcomeMusic = MUSIC_WELCOME,
      .winMusic = MUSIC_YOUWIN,
      .loseMusic = MUSIC_GAMEOVER,
      .levelMusic = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4},
      .clickSound = SOUND_CLICK,
      .resumeSound = SOUND_SELECTION,
      .resumeVolumes = {.music = 80, .effects = 80},
      .activationVolumes = {.music = 80, .effects = 80},
      .welcomeVolumes = {.music = 80, .effects = 80},
      // An overlay closed arms the welcome anew; only a replay asks for the level's music again.
      .overlays = {.welcomeStaysArmed = false,
                   .welcomeSetsMusic = false,
                   .everyStartAsksMusic = false,
                   .cardStopsEffects = true,
                   .settingsLeaveWithWelcome = false,
                   .levelTakesItsSounds = true,
                   .resultsArePlay = true},
      // Its levels never mark a panel as up, so a pause comes over one.
      .policies = {.pauseOverPanel = glowbox::Policies::PauseOverPanel::Allowed},
  };
}
