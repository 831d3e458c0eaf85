/*
 * Gives a puppet's settings their slots in a pose and writes text settings into those slots.
 * Declaring a channel reserves its slots and later writes look it up by name, so a channel must be
 * declared before a setting, a rest value or a mood is written to it. A write handles the mood
 * first and then the single settings, and a paired name is split between two channels. Words
 * become numbers through the Vocabulary that the caller passes in, so the words of two poses
 * compare only if both were written with the same one.
 */
#include "art/puppet_channels.h"

#include <algorithm>

namespace glowbox::puppet {
namespace {

const std::string kBaseMood = "normal";  // the other moods tell how they differ from it

size_t widthOf(Channels::Kind kind) {
  return kind == Channels::Kind::Turn ? 5 : kind == Channels::Kind::Offset ? 2 : 1;
}

// "a" is for both; "a,b" and "a,b,c,d" are shared out.
std::array<std::string, 2> halves(const std::string& value, const Where& where) {
  const std::vector<std::string> items = split(value, ',');
  if (items.size() <= 1) return {value, value};
  if (items.size() % 2) throw ArtError(where, "'" + value + "' cannot be shared between two");
  std::array<std::string, 2> result;
  for (size_t i = 0; i < items.size(); ++i) {
    // With four items, i * 2 / 4 gives 0, 0, 1, 1, so "a,b,c,d" becomes "a,b" and "c,d".
    std::string& half = result[i * 2 / items.size()];
    half += (half.empty() ? "" : ",") + items[i];
  }
  return result;
}

}  // namespace

Pose unsetPose() {
  Pose pose;
  pose.fill(kUnset);
  return pose;
}

float Vocabulary::number(const std::string& text, const Where& where) {
  // A number is a position in a list that only grows, so it stays valid once given out. A new word
  // keeps the place of its first use, for later errors.
  const size_t index = std::ranges::find(words_, text, &Word::text) - words_.begin();
  if (index == words_.size()) words_.push_back({text, where});
  return static_cast<float>(index);
}

size_t Channels::declare(const std::string& name, Kind kind, const Where& where, float rest) {
  if (channels_.contains(name)) return slot(name, kind, where);
  const size_t first = size_;
  size_ += widthOf(kind);
  if (size_ > kSlots) throw ArtError(where, "the puppet has too many channels");
  channels_[name] = {first, kind};
  rest_[first] = rest;
  // The two scales rest at 1, since 0 would flatten whatever the turn moves.
  if (kind == Kind::Turn) rest_[first + 3] = rest_[first + 4] = 1;
  for (size_t i = first; i < size_; ++i) (kind == Kind::Word ? isWord_ : adds_).set(i);
  return first;
}

const Channels::Channel& Channels::find(const std::string& name, const Where& where) const {
  const auto found = channels_.find(name);
  if (found == channels_.end()) throw ArtError(where, "the puppet has no channel or socket '" + name + "'");
  return found->second;
}

size_t Channels::slot(const std::string& name, Kind kind, const Where& where) const {
  const Channel& channel = find(name, where);
  if (channel.kind != kind) throw ArtError(where, "'" + name + "' is a channel of another kind");
  return channel.slot;
}

void Channels::pair(const std::string& name, const std::string& first, const std::string& second) {
  pairs_[name] = {first, second};
}

void Channels::addMood(const std::string& name, const Settings& settings) {
  auto& mood = moods_[name];
  mood.insert(mood.end(), settings.pairs.begin(), settings.pairs.end());
}

void Channels::makeAbsolute(const std::string& name, const Where& where) {
  const Channel& channel = find(name, where);
  for (size_t i = 0; i < widthOf(channel.kind); ++i) adds_.reset(channel.slot + i);
}

void Channels::setRest(const Settings& settings, Vocabulary& words, const Where& where) {
  // Goes through an unset pose so that only the slots that the settings give are replaced; the
  // others keep their rest.
  Pose given = unsetPose();
  write(settings, given, words, where);
  for (size_t i = 0; i < size_; ++i) {
    if (!std::isnan(given[i])) rest_[i] = given[i];
  }
}

void Channels::write(const Settings& settings, Pose& pose, Vocabulary& words, const Where& where) const {
  if (!settings.words.empty()) throw ArtError(where, "'" + settings.words.front() + "' means nothing here");
  for (const auto& setting : settings.pairs) {
    if (setting.name == "mood") writeMood(setting.value, pose, words, where);
  }
  for (const auto& setting : settings.pairs) {
    if (setting.name != "mood") writeOne(setting, pose, words, where);
  }
}

void Channels::writeMood(const std::string& name, Pose& pose, Vocabulary& words, const Where& where) const {
  // Clears what the base mood sets: that mood is written to a scratch pose to learn its slots, and
  // those are then left to the layers below.
  if (name == "~") {
    Pose face = unsetPose();
    writeMood(kBaseMood, face, words, where);
    for (size_t i = 0; i < size_; ++i) {
      if (!std::isnan(face[i])) pose[i] = kUnset;
    }
    return;
  }
  const auto mood = moods_.find(name);
  if (mood == moods_.end()) throw ArtError(where, "the puppet has no mood '" + name + "'");
  // Slots that this mood does not mention come from the base mood, so a puppet with any other mood
  // in use needs the base one too.
  if (name != kBaseMood) writeMood(kBaseMood, pose, words, where);
  for (const auto& setting : mood->second) writeOne(setting, pose, words, where);
}

void Channels::writeOne(const Settings::Pair& setting, Pose& pose, Vocabulary& words,
                        const Where& where) const {
  const auto put = [&](const std::string& name, const std::string& value) {
    const auto [slot, kind] = find(name, where);
    const size_t width = widthOf(kind);
    // Here "~" needs no case of its own: it is the vocabulary's first entry, so it is written as
    // kNothing, which is 0, and not as kUnset.
    if (kind == Kind::Word) {
      pose[slot] = words.number(value, where);
    } else if (value == "~") {
      std::fill_n(&pose[slot], width, kUnset);
    } else {
      std::vector<float> numbers = parseNumbers(value, kind == Kind::Turn ? 1 : width, width, where);
      // Only a turn can be short. "30" becomes 30, 0, 0, 1, 1, and "30,0,0,2" repeats the 2 as its
      // scale in y.
      while (numbers.size() < width)
        numbers.push_back(numbers.size() < 3 ? 0 : numbers.size() < 4 ? 1 : numbers[3]);
      std::ranges::copy(numbers, &pose[slot]);
    }
  };
  const auto pair = pairs_.find(setting.name);
  if (pair == pairs_.end()) return put(setting.name, setting.value);
  const auto values = halves(setting.value, where);
  for (size_t i : {0, 1}) put(pair->second[i], values[i]);
}

}  // namespace glowbox::puppet
