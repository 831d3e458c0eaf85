#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/sdl.h"
#include "stage/geometry.h"

namespace glowbox {

struct PreviewOptions {
  enum class Mode { Still, Strip, Labels };
  // Something done to a child before the picture is taken.
  struct Change {
    std::string path, to;  // a frame, a label, "hidden" or "shown"
  };

  bool help = false;
  Mode mode = Mode::Still;
  std::vector<std::string> subjects;
  std::string module;  // of a walkthrough
  int level = 0, seed = 1;
  std::string folder;
  std::filesystem::path output = "preview.png";
  std::string frame;
  std::vector<Change> changes;
  int ticks = 0, length = 0, moments = 0, columns = 0;
  std::optional<Rect> view;
  Size size{1600, 960};
  Colour background = Colour::rgb(0xCDEBF7);
  bool areas = false;
  bool apart = false;  // a walkthrough's pictures in files of their own
};

extern const char* const kPreviewHelp;

// Throws std::runtime_error.
PreviewOptions parsePreviewOptions(const std::vector<std::string>& arguments);

}  // namespace glowbox
