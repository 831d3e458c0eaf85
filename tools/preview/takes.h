#pragma once

#include "options.h"
#include "stage/clip_def.h"

namespace glowbox {

// One moment of a clip.
struct Take {
  DrawList list;
  std::vector<Rect> touchAreas;
  std::string caption;
};

// Plays the clip on a stage of its own. Throws std::runtime_error for a label or child that it lacks.
std::vector<Take> film(const ClipDef& def, const std::string& name, const PreviewOptions& options);

}  // namespace glowbox
