#pragma once

#include <optional>

#include "art/puppet_channels.h"
#include "stage/motion.h"

namespace glowbox::puppet {

// A key as it was written.
struct Cue {
  int frame = 0;
  Settings settings;
  Where where;
};

// Key frames for some of a puppet's channels, laid over what the tracks below give for all of them.
// Numbers ease from key to key and words switch at theirs.
class Track {
 public:
  // Goes on `gap` frames after the last key, starting afresh. Throws ArtError.
  void append(const std::vector<Cue>& cues, int gap, const Channels& channels, Vocabulary& words);

  int length() const { return keys_.empty() ? 0 : keys_.back().frame; }
  // The first key that is marked as the moment of the action.
  std::optional<int> beat() const { return beat_; }
  // For each word that it sets, `ages` gets the time since it was set.
  void apply(float time, const Channels& channels, Pose& pose, Pose& ages) const;
  // Adds the values of the slot that are not in the list yet.
  void listValues(size_t slot, std::vector<float>& values) const;

 private:
  struct Key {
    int frame = 0;
    Ease ease = Ease::Smooth;
    std::vector<float> values;
  };

  std::vector<Key> keys_;
  std::optional<int> beat_;
};

}  // namespace glowbox::puppet
