/*
 * Reads the command line, then builds the host and the pack and runs the game until it ends. Bad
 * options end the program before anything is built, and an exception from any later step is
 * printed and becomes a failing exit code.
 */
#include <iostream>
#include <memory>
#include <string_view>

#include "art/drawing_store.h"
#include "host/host.h"
#include "host/program_folder.h"
#include "shell/pack.h"

namespace {

constexpr std::string_view kHelp = R"(Glowbox: care games for toddlers, played with a mouse or a finger.

usage: glowbox [--fullscreen] [--help]

  --fullscreen  fill the screen
  --help        show this text

It draws through the GPU where SDL has a renderer that a GPU draws, and on the processor elsewhere, as under a
virtual X server. GLOWBOX_DRAWING=gpu or GLOWBOX_DRAWING=cpu chooses either.

Escape goes back, and on the menu asks whether to quit.
)";

// Differs from the usual EXIT_FAILURE of 1, so a script can tell a mistyped option from a failed
// run.
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) try {
  using namespace glowbox;
  Display::Mode mode = Display::Mode::Windowed;
  // Options act in the order given: --help prints and exits at once, so an unknown option after it
  // goes unnoticed.
  for (const std::string_view option : std::vector(argv + 1, argv + argc)) {
    if (option == "--fullscreen") {
      mode = Display::Mode::Fullscreen;
    } else if (option == "--help") {
      std::cout << kHelp;
      return EXIT_SUCCESS;
    } else {
      std::cerr << "glowbox: unknown option \"" << option << "\" (try --help)\n";
      return kBadUsage;
    }
  }

  const std::filesystem::path folder = programFolder();
  DrawingStore::use(DrawingStore::userFolder());
  Host host(mode, folder / "sounds");
  // Locals are destroyed in reverse order: first the guard below, which calls letGo() and deletes
  // nothing, then the pack, then the host whose stage and device it was given.
  const Pack pack(host.stage(), host.device(), folder, buildSettings());
  // However the run ends, the host's threads stop drawing before the pack's art goes.
  const std::unique_ptr<Host, decltype([](Host* stopping) { stopping->letGo(); })> stopsFirst(&host);
  host.run(pack.commonArt(), pack.icon());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "glowbox: " << error.what() << '\n';
  return EXIT_FAILURE;
}
