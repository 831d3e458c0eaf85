#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "core/screen.h"
#include "core/step.h"
#include "sound/sound_table.h"
#include "stage/stage.h"

namespace glowbox {

// Makes a screen or a level, and names its clip class so that its drawings can be prepared ahead.
template <class Base>
struct Factory {
  std::string className;
  std::function<std::shared_ptr<Base>(Stage&, const ClipSource&, Game&)> construct;

  explicit operator bool() const { return construct != nullptr; }
};
using ScreenFactory = Factory<Screen>;
using LevelFactory = Factory<Step>;

template <class Base, class T, class... Args>
Factory<Base> factoryOf(const std::string& className, Args... args) {
  return {className, [=](Stage& stage, const ClipSource& art, Game& game) {
            return stage.create<T>(art, className, game, args...);
          }};
}

// Both construct a T from the game and the further arguments, which the factory keeps for as long as the
// module is loaded: screenOf<Welcome>("Welcome_Bublin", row), levelOf<Step1_Bublin>("Step1_Bublin").
template <class T, class... Args>
ScreenFactory screenOf(const std::string& className, Args... args) {
  return factoryOf<Screen, T>(className, std::move(args)...);
}
template <class T, class... Args>
LevelFactory levelOf(const std::string& className, Args... args) {
  return factoryOf<Step, T>(className, std::move(args)...);
}

// A role without a factory gets an empty screen.
struct Screens {
  ScreenFactory welcome, instruction, creditScreen, setting, tutorial, pauseScreen, youWin, youLose,
      exitScreen;
  // The scripts of clips that any screen or level may hold, such as the logo and the toggles.
  std::function<void(Game&, Scripts&)> sharedScripts;
};

// Level number 1 comes first. A number without a factory gives a container with no level.
using Levels = std::vector<LevelFactory>;

struct Volumes {
  int music = 0, effects = 0;
};

// Where the games whose side screens lie over the welcome screen differ.
struct OverlayRules {
  // The welcome screen stays armed under the instruction and goes back to the bottom when the flow returns to
  // it; otherwise closing the instruction, or credits opened from the welcome, arms it anew, on top.
  bool welcomeStaysArmed = true;
  // The welcome screen sets the music's volume too, unless music is off or the game paused.
  bool welcomeSetsMusic = true;
  // Every level start stops the effects and asks for its music; otherwise only a replay asks for it.
  bool everyStartAsksMusic = true;
  bool cardStopsEffects = false;
  bool winStopsEffects = true;
  // The settings go when the flow returns to the welcome screen.
  bool settingsLeaveWithWelcome = true;
  // A level dropped for the welcome screen stops the effect and music that it asked for last.
  bool levelTakesItsSounds = false;
  // The win and lose screens count as Play, as the cards do.
  bool resultsArePlay = false;
  std::optional<SoundId> welcomeLaugh;  // stopped when a card or a level replaces a shown welcome screen
  std::vector<SoundId> winSounds;       // stopped when a shown win screen is cleared away
};

// The choices in which the games' flows differ, each named for what it does.
struct Policies {
  // Who raises currentLevel once a level is won: the game's endLevel, or the level itself before it asks for
  // the next card.
  enum class NextLevel { RaisedByEndLevel, RaisedByLevel };
  // The game's panels never lower isLevelUp, so that startLevel must.
  enum class LevelUpFlag { LoweredByPanel, LoweredByStartLevel };
  enum class PauseOverPanel { Refused, Allowed };
  // A level that is left for the welcome screen keeps its sounds, or takes every one with it.
  enum class LevelLeftForWelcome { KeepsSounds, TakesSounds };
  enum class Orientation { Free, Guarded };
  // The game's own links out of the application: shown, or off from the start.
  enum class OutgoingLinks { Shown, Off };

  NextLevel nextLevel = NextLevel::RaisedByEndLevel;
  LevelUpFlag levelUpFlag = LevelUpFlag::LoweredByPanel;
  PauseOverPanel pauseOverPanel = PauseOverPanel::Refused;
  LevelLeftForWelcome levelLeftForWelcome = LevelLeftForWelcome::KeepsSounds;
  Orientation orientation = Orientation::Free;
  OutgoingLinks outgoingLinks = OutgoingLinks::Shown;
};

// Everything that tells one game from another.
struct Profile {
  // Whether each screen replaces the one before, or the side screens lie over the welcome screen.
  enum class Flow { Swap, Overlays };

  std::string assets;  // its folder under assets/
  Flow flow = Flow::Swap;
  std::function<std::unique_ptr<Record>()> createRecord = [] { return std::make_unique<Record>(); };
  Screens screens;
  Levels levels;
  int maxLevel = 4;

  SoundTable sounds;
  MusicId welcomeMusic, winMusic, loseMusic;
  std::vector<MusicId> levelMusic;  // level number 1 first
  SoundId clickSound, resumeSound;
  std::optional<int> levelVolume;  // of the music, set when a level starts
  // The own volume of one level's music, set whenever it is asked for while music is on.
  std::optional<std::pair<int, int>> levelMusicOwnVolume;  // level number, volume
  Volumes resumeVolumes, activationVolumes;
  Volumes welcomeVolumes{.music = 60, .effects = 100};  // the overlay flow's, where sound is on
  std::optional<SoundId> handOverSilences;  // an effect that a hand-over between levels stops as well
  OverlayRules overlays;

  Policies policies;
  // The number of a level that the one before it runs straight into. Having no card, it starts its own music.
  std::optional<int> levelWithoutCard;
  // A level slot that no card comes before, so that the cards of the slots after it stand a frame earlier.
  std::optional<int> slotWithoutCard;

  // Null if the game has no level of that number.
  const LevelFactory* level(int number) const;
  // Of all its screens and levels.
  std::vector<std::string> classNames() const;
};

}  // namespace glowbox

// The symbols that the shell seeks in a game module. Each game defines the first in its profile.cpp; the
// build names the class of the game's main object, which is the module's name.
extern "C" void glowboxProfile(glowbox::Profile& profile);
extern "C" const char glowboxClassName[];
