/*
 * Picks the devices whose turns are watched, and cancels a turn to upright on a wide screen.
 */
#include "core/orientation_guard.h"

namespace glowbox {

bool needsOrientationGuard(const Application& application) { return application.facts().processor == "ARM"; }

void onOrientationChanging(Event& turn, const Application& application) {
  using enum Orientation;
  const DeviceFacts facts = application.facts();
  const bool wide = facts.screenWidth > facts.screenHeight;
  const bool onItsSide = facts.held == Landscape || facts.held == LandscapeFlipped;
  const bool toUpright = turn.turningTo == Portrait || turn.turningTo == PortraitFlipped;
  // At 1280 by 800, held Landscape, a turn to Portrait is cancelled; at 800 by 1280 it goes
  // through.
  if (wide && onItsSide && toUpright) turn.defaultPrevented = true;
}

}  // namespace glowbox
