#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace glowbox {

// Lets a happy pose last a while. Then the first row whose pose shows ends it; until one does, it goes on.
class Hold {
 public:
  struct Row {
    std::string who, pose;
    std::function<void()> then;
  };

  int ticks = 30;
  std::vector<Row> rows;

  void start() { running_ = true; }
  void tick(const Clip& level);
  bool running() const { return running_; }
  // Ticks counted so far, for what happens partway through.
  int count() const { return count_; }

 private:
  bool running_ = false;
  int count_ = 0;
};

}  // namespace glowbox
