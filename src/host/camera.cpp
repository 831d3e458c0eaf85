/*
 * Paints a stage into a draw list, then renders the list to pixels in memory at the view's scale.
 */
#include "host/camera.h"

#include "host/renderer.h"

namespace glowbox {

struct Camera::Parts {
  // Declared before the renderer, which is built on it and so is destroyed first.
  TextureCache textures;
  Renderer renderer{textures};
};

Camera::Camera() : parts_(std::make_unique<Parts>()) {}

// Defined here because unique_ptr can delete Parts only where it is complete.
Camera::~Camera() = default;

Image Camera::shoot(const DrawList& list, Colour background, Size size, const Rect& view) {
  auto& [textures, renderer] = *parts_;
  Pixels film(size);
  // Set before the textures are completed, since drawings are rasterised at the size shown.
  textures.setViewScale(viewScale(view, size));
  textures.complete(list);
  renderer.draw(list, background, view, film);
  Image image{size.width, size.height, film.all()};
  textures.forget();
  return image;
}

Image Camera::shoot(const Stage& stage, Size size) {
  DrawList list;
  stage.paint(list);
  return shoot(list, stage.colour(), size);
}

}  // namespace glowbox
