#pragma once

#include <functional>

#include "sound/sound_controller.h"
#include "stage/scripts.h"

namespace glowbox {

// How one game's toggles differ from another's.
struct ToggleRules {
  // The volumes that switching on gives.
  int musicOn = 100;
  int effectsOn = 100;
  // A new toggle sets its volume by its flag. Otherwise it only shows the flag.
  bool appliesFlag = true;
  // If set, it is asked at each click in place of musicOn.
  std::function<double()> musicOnNow;
};

// Scripts the music toggle, `SoundSymbol`, and the effects toggle, `SoundSymbol1`. The player's choice is
// kept in the two flags, which, like the controller, must outlast the toggles.
void addToggleScripts(Scripts& clips, SoundController& sound, bool& musicOff, bool& soundOff,
                      const ToggleRules& rules);

}  // namespace glowbox
