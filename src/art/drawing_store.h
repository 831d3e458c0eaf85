#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "stage/drawing.h"

namespace glowbox {

// Keeps what is slow to work out about a drawing, its shape and its rasters, in files between runs. A file is
// named by all that went into it, and is checked whole before it is believed; a damaged one is made anew. Any
// thread may use it.
class DrawingStore {
 public:
  // The user's cache folder for the game, or nothing if there is no home.
  static std::filesystem::path userFolder();
  // For the rest of the run. Without a folder, or with one that cannot be written, nothing is kept.
  static void use(std::filesystem::path folder);

  // `source` is all that decides the result, such as the drawing's document and a scale.
  static std::optional<Bitmap> raster(const std::string& source);
  static void keepRaster(const std::string& source, const Bitmap& bitmap);
  // Any bytes, such as a measured shape.
  static std::optional<std::string> bytes(const std::string& source);
  static void keepBytes(const std::string& source, const std::string& bytes);
};

}  // namespace glowbox
