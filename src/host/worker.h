#pragma once

#include "host/texture_cache.h"
#include "stage/device.h"
#include "stage/stage.h"

namespace glowbox {

// The real background: one thread for the game's own jobs, and the texture cache for its drawings.
class Worker : public Background {
 public:
  explicit Worker(TextureCache& textures);
  // Joins the thread before any member that it uses goes.
  ~Worker() { stop(); }

  void run(std::function<void()> work, std::function<void()> done) override;
  void prepare(Needs needs) override { textures_.prepare(needs); }
  void changeScene() override { textures_.changeScene(); }
  void forget(const std::function<bool(const Drawing*)>& ending) override { textures_.forget(ending); }

  // Reports the jobs that are done, once the drawings ordered so far are ready as well.
  void deliver(Stage& stage);
  // Whether a job is done and waits to be reported.
  bool done() const;
  // Waits for the job in hand, and drops the rest.
  void stop() { thread_ = {}; }

 private:
  struct Job {
    std::function<void()> work, done;
  };

  void work(const std::stop_token& stop);

  TextureCache& textures_;
  mutable std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<Job> waiting_, finished_;
  std::jthread thread_;
};

}  // namespace glowbox
