#pragma once

#include "options.h"

namespace glowbox {

// Draws the options' subjects, and returns the files written. Throws std::runtime_error.
std::vector<std::filesystem::path> previewArt(const std::filesystem::path& assets,
                                              const PreviewOptions& options);

}  // namespace glowbox
