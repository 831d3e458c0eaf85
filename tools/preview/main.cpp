#include <iostream>

#include "art_sheet.h"
#include "host/program_folder.h"

int main(int argc, char** argv) try {
  using namespace glowbox;
  const PreviewOptions options = parsePreviewOptions({argv + 1, argv + argc});
  if (options.help) {
    std::cout << kPreviewHelp;
    return 0;
  }
  for (const auto& file : previewArt(programFolder() / "assets", options)) std::cout << file.string() << '\n';
  return 0;
} catch (const std::exception& error) {
  std::cerr << "preview: " << error.what() << '\n';
  return 1;
}
