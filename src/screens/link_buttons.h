#pragma once

#include "core/game.h"

// What the link buttons of the games' screens do.
namespace glowbox::opens {

inline void moreGames(Game& game) { game.playMoreGames(); }
inline void addGames(Game& game) { game.addMoreGames(); }
inline void brandPortal(Game& game) { game.links().openLMLLogo(); }
inline void makerPortal(Game& game) { game.links().openPNSLogo(); }
inline void socialPage(Game& game) { game.links().openLMLFBLogo(); }

}  // namespace glowbox::opens
