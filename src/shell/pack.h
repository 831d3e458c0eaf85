#pragma once

#include <filesystem>
#include <memory>

#include "shell/settings.h"
#include "stage/device.h"

namespace glowbox {

class ClipSource;
class Game;
class Stage;
class SWCClass;

// The whole application on a stage: its art, its link service, its game modules and the shell that shows
// them. The stage and the device must outlive it. Its drawings end with it, so stop preparing and drawing
// first.
class Pack {
 public:
  // `folder` is the program's: the game modules and assets/ lie in it. Throws ArtError.
  Pack(Stage& stage, const Device& device, const std::filesystem::path& folder, const Settings& settings);
  ~Pack();

  const ClipSource& commonArt() const;
  const Drawing& icon() const;
  SWCClass& shell() const;
  // Null while no game runs.
  Game* game() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace glowbox
