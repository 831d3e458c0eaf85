#pragma once

#include "stage/scripts.h"

namespace glowbox {

class Game;

// The logo that cards, pause screens and levels carry. It answers its own clicks.
void scriptLogo(Scripts& clips, Game& game);

}  // namespace glowbox
