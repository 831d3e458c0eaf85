#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "art/direction.h"

namespace glowbox::puppet {

// A pose is a row of numbers, and a channel is one or a few slots in it. A word is held as its number in a
// Vocabulary. In a key, the slots that it leaves to the layers below are kUnset.
constexpr size_t kSlots = 160;
using Pose = std::array<float, kSlots>;
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
Pose unsetPose();

class Vocabulary {
 public:
  static constexpr float kNothing = 0, kPlain = 1;
  struct Word {
    std::string text;
    Where where;
  };

  float number(const std::string& text, const Where& where);
  const Word& operator[](float number) const { return words_[static_cast<size_t>(number)]; }

 private:
  std::vector<Word> words_{{"~", {}}, {"plain", {}}};
};

// What can be set on one puppet, by name.
class Channels {
 public:
  enum class Kind {
    Word,
    Number,
    Offset,  // x, y
    Turn,    // degrees, x, y, scale, scale in y; all but the first may be left out
  };

  // Returns the channel's first slot. Declaring it again finds the same one. All throw ArtError.
  size_t declare(const std::string& name, Kind kind, const Where& where, float rest = 0);
  size_t slot(const std::string& name, Kind kind, const Where& where) const;
  void pair(const std::string& name, const std::string& first, const std::string& second);
  void addMood(const std::string& name, const Settings& settings);
  void makeAbsolute(const std::string& name, const Where& where);
  void setRest(const Settings& settings, Vocabulary& words, const Where& where);

  // A mood goes in first, so that the settings beside it refine it.
  void write(const Settings& settings, Pose& pose, Vocabulary& words, const Where& where) const;

  const Pose& rest() const { return rest_; }
  size_t size() const { return size_; }
  bool isWord(size_t slot) const { return isWord_[slot]; }
  // Whether an action's value adds to the posture's, rather than replacing it.
  bool adds(size_t slot) const { return adds_[slot]; }

 private:
  struct Channel {
    size_t slot;
    Kind kind;
  };

  const Channel& find(const std::string& name, const Where& where) const;
  void writeMood(const std::string& name, Pose& pose, Vocabulary& words, const Where& where) const;
  void writeOne(const Settings::Pair& setting, Pose& pose, Vocabulary& words, const Where& where) const;

  std::map<std::string, Channel> channels_;
  std::map<std::string, std::array<std::string, 2>> pairs_;
  std::map<std::string, std::vector<Settings::Pair>> moods_;
  Pose rest_{};
  size_t size_ = 0;
  std::bitset<kSlots> isWord_, adds_;
};

}  // namespace glowbox::puppet
