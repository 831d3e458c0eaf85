#pragma once

#include <filesystem>
#include <functional>

#include "links/link_settings.h"
#include "stage/clip_def.h"
#include "stage/device.h"
#include "stage/scripts.h"

namespace glowbox {

// The preloader, which ends on a start button.
void scriptPreloader(Scripts& clips, std::function<void()> playGame);
// Throws ArtError, naming `folder`, unless the shell's art holds the shell and the way out of its preloader.
void requireShell(const ClipSource& art, const std::filesystem::path& folder);

// The credits animation with its links, and the small buttons.
void scriptCredits(Scripts& clips, Browser& browser, const LinkSettings& pages);

}  // namespace glowbox
