/*
 * Parses the options, draws either art or a walkthrough, and turns an exception into a message and
 * exit code 1.
 */
#include <iostream>

#include "art_sheet.h"
#include "host/program_folder.h"
#include "walkthrough_sheet.h"

int main(int argc, char** argv) try {
  using namespace glowbox;
  const PreviewOptions options = parsePreviewOptions({argv + 1, argv + argc});
  if (options.help) {
    std::cout << kPreviewHelp;
    return 0;
  }
  std::string trouble;
  const auto files = options.module.empty() ? previewArt(programFolder() / "assets", options)
                                            : previewWalkthrough(options, trouble);
  // The files are listed before trouble is thrown, so pictures that were written are still named
  // when the run ends in failure.
  for (const auto& file : files) std::cout << file.string() << '\n';
  if (!trouble.empty()) throw std::runtime_error(trouble);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "preview: " << error.what() << '\n';
  return 1;
}
