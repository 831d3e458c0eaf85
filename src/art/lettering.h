#pragma once

#include <string>

#include "stage/picture.h"

namespace glowbox {

struct TextStyle {
  float size = 20;
  std::string colour = "3B2A3F";  // RRGGBB
  float align = 0.5f;             // 0 is left, 1 right
  float width = 0;                // lines wrap at it; 0 is no limit
};

// A text field's picture: it sets whatever its clip says, a drawing to each letter. `sample` tells which
// letters to prepare besides the digits.
PicturePtr lettering(const TextStyle& style, std::string sample);

}  // namespace glowbox
