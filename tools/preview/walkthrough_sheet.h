#pragma once

#include "options.h"

namespace glowbox {

// Plays a level and draws each wish, each carry and a few moments of each action. Returns the files written.
// If the walkthrough does not finish the level, the pages show how far it came, and `trouble` says why.
std::vector<std::filesystem::path> previewWalkthrough(const PreviewOptions& options, std::string& trouble);

}  // namespace glowbox
