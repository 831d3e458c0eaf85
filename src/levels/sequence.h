#pragma once

#include <functional>
#include <vector>

namespace glowbox {

// Things that happen so many ticks after a start. It ends with its last beat.
class Sequence {
 public:
  struct Beat {
    int tick;
    std::function<void()> then;
  };

  // It counts on `counter`, which a level may share between sequences and with its clips.
  Sequence(int& counter, std::vector<Beat> beats) : counter_(counter), beats_(std::move(beats)) {}

  void start() {
    counter_ = 0;
    running_ = true;
  }
  void cancel() { running_ = false; }
  void tick();

 private:
  int& counter_;
  std::vector<Beat> beats_;
  bool running_ = false;
};

}  // namespace glowbox
