/*
 * Finds the table row that answers a press by name and condition, and can run its action.
 */
#include "levels/press_table.h"

namespace glowbox {

const Press* findPress(const PressTable& table, std::string_view name) {
  for (const Press& press : table)
    if (press.on == name && (!press.when || press.when())) return &press;
  return nullptr;
}

const Press* answerPress(const PressTable& table, std::string_view name) {
  const Press* press = findPress(table, name);
  if (press && press->then) press->then();
  return press;
}

Condition either(Condition one, Condition other) {
  // The second is asked only when the first fails. Both must be set, as calling an empty one
  // throws.
  return [one = std::move(one), other = std::move(other)] { return one() || other(); };
}

}  // namespace glowbox
