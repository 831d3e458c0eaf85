#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glowbox {

// An opaque picture in memory.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row

  std::uint32_t rgbAt(int x, int y) const { return pixels[y * width + x] & 0xFFFFFF; }
  // The other must fit.
  void paste(const Image& other, int left, int top);
  // Throws HostError.
  void savePng(const std::filesystem::path& file) const;
};

}  // namespace glowbox
