#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/mood.h"

namespace glowbox {

// One way in which a press with nothing in hand is right: a pick, or an act where the thing lies.
struct Press {
  std::string on;  // the name of what is pressed
  Condition when;
  std::string copy;            // what the press picks up, if anything; taken after `then`
  std::function<void()> then;  // may be empty for a plain pick
};
using PressTable = std::vector<Press>;

// The first row for the name whose condition holds, or null. A story lists rows of one name in the order that
// they are tried.
const Press* findPress(const PressTable& table, std::string_view name);
// The same, with its `then` run.
const Press* answerPress(const PressTable& table, std::string_view name);

// For a row that two wishes open alike.
Condition either(Condition one, Condition other);

}  // namespace glowbox
