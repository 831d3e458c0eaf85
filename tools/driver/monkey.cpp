/*
 * Makes random input for a driver: moves, clicks, swipes and device events, drawn from a shared
 * random source. The caller ticks between acts. Points are checked against the buttons that must
 * stay untouched before a press begins there.
 */
#include "driver/monkey.h"

#include <algorithm>

#include "driver/driver.h"
#include "driver/paths.h"

namespace glowbox {
namespace {

// One tick in so many.
constexpr int kPokeOdds = 3, kMoveOdds = 2, kSwipeOdds = 25;
// At these odds back comes about once in 600 ticks.
constexpr int kBackOdds = 600, kDeactivateOdds = 400, kActivateOdds = 60, kAnswerOdds = 10;

constexpr std::string_view kQuitButtons[] = {"btnYes", "btnClose"};
constexpr std::string_view kLeavingButtons[] = {"btn_back", "btnNext", "btnReplay", "btnHome", "BtnHome"};

template <class Names>
bool among(const Names& names, std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}

}  // namespace

void Monkey::act() {
  if (whim_.oneIn(kMoveOdds)) driver_.move(aim());
  if (whim_.oneIn(kPokeOdds)) {
    // A swipe is considered only when there was no poke. Its start is checked, its end may lie
    // anywhere.
    poke();
  } else if (const Point from = aim(); whim_.oneIn(kSwipeOdds) && !forbidden(from)) {
    driver_.press(from);
    driver_.release(aim());
  }
  useDevice();
}

bool Monkey::poke() {
  const Point point = aim();
  if (forbidden(point)) return false;
  driver_.click(point);
  return true;
}

Point Monkey::aim() {
  Rect area = kStageRect;
  if (whim_.oneIn(2)) {
    const std::vector<Clip*> objects = seenObjects(driver_.stage().root());
    // An object's box may lie wholly off the stage; the whole stage is used then.
    if (!objects.empty()) area = objects[whim_.below(objects.size())]->box().intersection(kStageRect);
    if (area.empty()) area = kStageRect;
  }
  const float x = area.x + whim_.below(area.width);
  return {x, area.y + whim_.below(area.height)};
}

bool Monkey::forbidden(Point point) const {
  // The name is that of the object a press would meet, so a covered quit button forbids nothing.
  const std::string name = driver_.stage().objectAt(point).name();
  return among(kQuitButtons, name) || (roaming_ == Roaming::WithinLevel && among(kLeavingButtons, name));
}

void Monkey::useDevice() {
  if (roaming_ == Roaming::Anywhere && whim_.oneIn(kBackOdds)) driver_.back();
  if (whim_.oneIn(kDeactivateOdds)) driver_.deactivate();
  if (whim_.oneIn(kActivateOdds)) driver_.activate();
  // Questions are only ever declined.
  if (driver_.recordings().dialog.awaited && whim_.oneIn(kAnswerOdds)) driver_.answer(false);
}

}  // namespace glowbox
