#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/mood.h"

namespace glowbox {

// The tag that names the thing under the pointer. Its clip has a label for each thing.
struct NameTag {
  struct Row {
    std::string thing;
    float above = 0;            // how far above the thing the tag stands
    Condition when;             // if it fails, the tag stays as it is
    std::optional<float> x, y;  // where it stands instead, wherever the thing is
    std::string label;          // of the tag's clip, if not the thing's name
  };
  std::vector<Row> rows;

  void mouseOverText(Clip& tag, const Clip& hovered) const;
  static void park(Clip& tag);
};

}  // namespace glowbox
