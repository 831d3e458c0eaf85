#include "levels.h"

namespace glowbox::splasha {

// The entrance, the aquarium glass, the show and the ride. A slot without a level gives an empty one.
Levels levels() { return {LevelFactory{}, LevelFactory{}, LevelFactory{}, LevelFactory{}}; }

}  // namespace glowbox::splasha
