/*
 * Runs jobs one at a time on a second thread, and reports them on the thread that calls deliver().
 * A job passes from waiting_ to finished_, both guarded by mutex_, which is free while the job
 * works.
 */
#include "host/worker.h"

#include <SDL.h>

namespace glowbox {

Worker::Worker(TextureCache& textures)
    : textures_(textures), thread_([this](std::stop_token stop) { work(stop); }) {}

void Worker::run(std::function<void()> work, std::function<void()> done) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(work), std::move(done)});
  added_.notify_one();
}

void Worker::deliver(Stage& stage) {
  for (;;) {
    std::unique_lock lock(mutex_);
    textures_.setAwaited(!finished_.empty());
    if (finished_.empty() || !textures_.idle()) return;
    const Job job = std::move(finished_.front());
    finished_.pop_front();
    // Released first, since the report may order another job through run(), which locks the same
    // mutex.
    lock.unlock();
    stage.run(job.done);
  }
}

bool Worker::done() const {
  const std::lock_guard lock(mutex_);
  return !finished_.empty();
}

void Worker::work(const std::stop_token& stop) {
  // A loop that waits for events, or for the next tick, hears of the job at once.
  static const Uint32 kDone = SDL_RegisterEvents(1);
  std::unique_lock lock(mutex_);
  // The wait still yields true on a stop if jobs are queued, so the second test is what drops
  // them.
  while (added_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    job.work();
    lock.lock();
    finished_.push_back(std::move(job));
    SDL_Event event{.type = kDone};
    if (kDone != static_cast<Uint32>(-1)) SDL_PushEvent(&event);
  }
}

}  // namespace glowbox
