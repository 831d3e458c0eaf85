#include "host/host.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <exception>

#include "host/clock.h"

namespace glowbox {
namespace {

constexpr int kBusyWaitMs = 2;
// Bitmaps and textures from this size up go straight back to the system, and leave no holes in the heap.
// It is above the 64 KB blocks that a software renderer takes and frees in every frame.
constexpr int kLargeBlock = 68 << 10;
// Nor must the heap shrink and grow again with each frame.
constexpr int kSpareHeap = 4 << 20;

}  // namespace

Host::Host(Display::Mode mode, const std::filesystem::path& soundFolder)
    : window_(mode),
      mixer_(soundFolder),
      worker_(window_.textures()),
      dialog_(stage_, worker_),
      input_(stage_, window_.firstSize(), [this] { back(); }) {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kSpareHeap);
}

void Host::run(const ClipSource& art, const Drawing& icon) {
  const std::unique_ptr<Host, decltype([](Host* host) { host->letGo(); })> atEnd(this);
  dialog_.setArt(art);
  stage_.activate();
  step(clockMs());
  showIcon(icon);
  while (!application_.quitting()) {
    rest(clockMs());
    step(clockMs());
  }
}

void Host::rest(double nowMs) {
  // A tween moves again for the display's next frame; all else waits for the next tick. A job that is done
  // waits only for its drawings.
  const bool busy = (shown_ == Window::Shown::Drawn && stage_.tweening()) ||
                    shown_ == Window::Shown::Waiting || !window_.textures().idle() || worker_.done();
  if (input_.minimised()) {
    SDL_WaitEvent(nullptr);
  } else {
    const int untilTickMs = static_cast<int>(std::ceil(pacer_.nextTickMs() - nowMs));
    SDL_WaitEventTimeout(nullptr, busy ? kBusyWaitMs : std::max(untilTickMs, 0));
  }
}

Window::Shown Host::step(double nowMs) {
  handleEvents();
  if (input_.touched()) window_.touch(nowMs);
  // The story does not run on unseen.
  if (input_.minimised() || shown_ == Window::Shown::Waiting) pacer_.skipTo(nowMs);
  if (input_.minimised()) return shown_ = Window::Shown::Waiting;

  worker_.deliver(stage_);
  const auto [elapsedMs, ticks] = pacer_.advanceTo(nowMs);
  stage_.advanceClock(elapsedMs);
  for (int tick = 0; tick < ticks; ++tick) {
    input_.sendMove();
    stage_.tick();
  }
  // Art that its scripts do not find plays on without it, but is told, once.
  for (std::string& complaint : stage_.takeComplaints())
    if (told_.insert(complaint).second) std::fprintf(stderr, "%s\n", complaint.c_str());
  return shown_ = window_.show(stage_, nowMs);
}

void Host::handleEvents() {
  input_.startFrame();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) application_.quit();
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET) window_.invalidate();
    if (event.type == SDL_RENDER_DEVICE_RESET) window_.loseTextures();
    input_.handle(event);
  }
}

void Host::showIcon(const Drawing& icon) {
  struct Made {
    Bitmap bitmap;
    std::exception_ptr fault;
  };
  const auto made = std::make_shared<Made>();
  // A fault in the icon's art ends the run on the main thread, where it can be told.
  worker_.run(
      [made, &icon] {
        try {
          made->bitmap = icon.rasterise(1);
        } catch (...) {
          made->fault = std::current_exception();
        }
      },
      [made, this] {
        if (made->fault) std::rethrow_exception(made->fault);
        window_.setIcon(made->bitmap);
      });
}

void Host::back() {
  if (dialog_.isOpen()) {
    dialog_.answer(false);
  } else if (stage_.back()) {
    application_.quit();
  }
}

void Host::letGo() {
  dialog_.close();
  worker_.stop();
  window_.textures().forget();
}

}  // namespace glowbox
