#pragma once

#include <memory>

#include "host/image.h"
#include "host/sdl.h"
#include "stage/stage.h"

namespace glowbox {

// Takes pictures through the real renderer, with no display. All its operations throw HostError.
class Camera {
 public:
  Camera();
  ~Camera();

  // The part `view` of the stage, stretched to `size`. Every drawing is rasterised at exactly the size it is
  // shown at, and none is remembered afterwards.
  Image shoot(const DrawList& list, Colour background, Size size, const Rect& view = kStageRect);
  Image shoot(const Stage& stage, Size size);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace glowbox
