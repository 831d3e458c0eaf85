#pragma once

#include <functional>

#include "core/game.h"
#include "screens/logo.h"
#include "sound/toggles.h"

namespace glowbox {

// A profile's shared scripts: those of the logo and the two toggles, for every screen and level.
inline std::function<void(Game&, Scripts&)> widgetScripts(ToggleRules toggles) {
  return [toggles](Game& game, Scripts& clips) {
    scriptLogo(clips, game);
    addToggleScripts(clips, game.sound(), game.record().musicOff, game.record().soundOff, toggles);
  };
}

}  // namespace glowbox
