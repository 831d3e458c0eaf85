/*
 * Finds the drop that a press completes, by trying the table in order against the carried copy,
 * the level and the pointer.
 */
#include "levels/drop.h"

#include "stage/stage.h"

namespace glowbox {

const Drop* findDrop(const Drops& drops, const Clip& level, const Carry& carry, Aim usualAim) {
  for (const Drop& drop : drops) {
    if (!carry.carrying(drop.copy) || (drop.when && !drop.when())) continue;
    const Clip* cue = level.find(drop.cue);
    const Clip* target = level.find(drop.target);
    // An empty cue asks for no hand, while a named one must both exist and be visible.
    if (!target || (!drop.cue.empty() && !(cue && cue->visible()))) continue;

    const Clip& copy = drop.part.empty() ? carry.copy() : carry.copy().child(drop.part);
    if (drop.aim.value_or(usualAim) == Aim::Box ? copy.meets(*target)
                                                : target->box().contains(level.stage().pointer()))
      return &drop;
  }
  return nullptr;
}

}  // namespace glowbox
