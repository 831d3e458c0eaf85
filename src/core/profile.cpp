/*
 * Finds a level's factory by its number, and gathers the clip class names of screens and levels.
 */
#include "core/profile.h"

namespace glowbox {

const LevelFactory* Profile::level(int number) const {
  // Numbers start at 1: with four levels, 4 reads levels[3], while 0, 5 and a slot without a
  // construct function give null.
  if (number < 1 || number > std::ssize(levels) || !levels[number - 1]) return nullptr;
  return &levels[number - 1];
}

std::vector<std::string> Profile::classNames() const {
  std::vector<std::string> names;
  for (const ScreenFactory* screen :
       {&screens.welcome, &screens.instruction, &screens.creditScreen, &screens.setting, &screens.tutorial,
        &screens.pauseScreen, &screens.youWin, &screens.youLose, &screens.exitScreen}) {
    names.push_back(screen->className);
  }
  for (const LevelFactory& factory : levels) names.push_back(factory.className);
  std::erase(names, "");
  return names;
}

}  // namespace glowbox
