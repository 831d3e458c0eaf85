#include "host/camera.h"

#include <SDL.h>

#include "host/renderer.h"

namespace glowbox {

struct Camera::Parts {
  Display display{Display::Mode::Offscreen};
  TextureCache textures{display};
  Renderer renderer{display, textures};
};

Camera::Camera() : parts_(std::make_unique<Parts>()) { parts_->display.open(); }

Camera::~Camera() = default;

Image Camera::shoot(const DrawList& list, Colour background, Size size, const Rect& view) {
  auto& [display, textures, renderer] = *parts_;
  const SdlPtr<SDL_Texture> film = createTarget(display.gpu(), size);
  textures.setViewScale(viewScale(view, size));
  textures.complete(list);

  SDL_SetRenderTarget(display.gpu(), film.get());
  renderer.draw(list, background, view, size);
  Image image{size.width, size.height, std::vector<std::uint32_t>(size.width * size.height)};
  SDL_RenderReadPixels(display.gpu(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                       size.width * sizeof(std::uint32_t));
  SDL_SetRenderTarget(display.gpu(), nullptr);
  textures.forget();
  return image;
}

Image Camera::shoot(const Stage& stage, Size size) {
  DrawList list;
  stage.paint(list);
  return shoot(list, stage.colour(), size);
}

}  // namespace glowbox
