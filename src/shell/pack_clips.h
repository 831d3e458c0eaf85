#pragma once

#include <functional>

#include "links/link_settings.h"
#include "stage/device.h"
#include "stage/scripts.h"

namespace glowbox {

// The preloader, which ends on a start button.
void scriptPreloader(Scripts& clips, std::function<void()> playGame);

// The credits animation with its links, and the small buttons.
void scriptCredits(Scripts& clips, Browser& browser, const LinkSettings& pages);

}  // namespace glowbox
