#pragma once

#include "art/cast.h"
#include "art/puppet_track.h"

namespace glowbox::puppet {

// All that one line of art asks of a puppet, as tracks from the bottom up.
struct Score {
  struct Posture {
    int from = 0, reached = 0;  // the frames over which the one before turns into it
    Track track;
  };

  Vocabulary words;
  std::vector<Posture> postures;  // never empty; each cycles at its own pace
  Track mood;
  Track action;  // stretched by `pace` and `beat`
  Track settings;
  Track keys;
  Pace pace;
  std::optional<int> beat;  // the frame on which the action's beat falls

  void poseAt(int frame, const Channels& channels, Pose& pose, Pose& ages) const;
  // Every value that the slot ever has.
  std::vector<float> values(size_t slot, const Channels& channels) const;

 private:
  float actionTime(int frame) const;
  void applyPostures(int frame, const Channels& channels, Pose& pose, Pose& ages) const;
};

}  // namespace glowbox::puppet
