/*
 * Copies one picture into another in memory, and writes a picture out as an RGB PNG.
 */
#include "host/image.h"

#include <png.h>

#include <algorithm>

#include "host/sdl.h"

namespace glowbox {

// Goes row by row, since the two pictures' widths, and so their row starts, may differ.
void Image::paste(const Image& other, int left, int top) {
  for (int y = 0; y < other.height; ++y) {
    std::copy_n(&other.pixels[y * other.width], other.width, &pixels[(top + y) * width + left]);
  }
}

void Image::savePng(const std::filesystem::path& file) const {
  std::vector<png_byte> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const std::uint32_t pixel : pixels) {
    // The cast keeps the low eight bits: 0xFF102030 gives 0x10, 0x20, 0x30, and its alpha is
    // dropped.
    for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<png_byte>(pixel >> shift));
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGB};
  // A stride of 0 tells libpng that the rows lie without padding, as they do here.
  if (!png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    throw HostError("cannot write " + file.string() + " (" + png.message + ")");
  }
}

}  // namespace glowbox
