/*
 * Forwards a clip's record and sound to its game, and runs the profile's shared scripts if set.
 */
#include "core/game_clip.h"

#include "core/game.h"

namespace glowbox {

Record& GameClip::record() const { return game_.record(); }

SoundController& GameClip::sound() const { return game_.sound(); }

void GameClip::script(Scripts& clips) {
  if (const auto& shared = game_.profile().screens.sharedScripts) shared(game_, clips);
}

}  // namespace glowbox
