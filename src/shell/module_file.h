#pragma once

#include <filesystem>

#include "core/profile.h"

namespace glowbox {

// Maps a game's shared library, for good, and asks it for its profile. Throws std::system_error if the file
// cannot be opened, and std::runtime_error if it is no whole game module, does not match the digest beside
// it, or makes another class than its name.
Profile readModuleFile(const std::filesystem::path& file);

}  // namespace glowbox
