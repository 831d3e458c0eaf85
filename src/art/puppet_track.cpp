/*
 * Builds a track from written cues and lays it over a pose. Each key holds a value for every
 * channel, with NaN where nothing is set, and there the pose from the tracks below shows through.
 * Keys must stay in order of frame, since the lookup by time is a binary search.
 */
#include "art/puppet_track.h"

namespace glowbox::puppet {
namespace {

Ease easeNamed(const std::string& name, const Where& where) {
  static const std::map<std::string, Ease> kEases = {{"smooth", Ease::Smooth}, {"linear", Ease::Linear},
                                                     {"in", Ease::In},         {"out", Ease::Out},
                                                     {"back", Ease::BackOut},  {"step", Ease::Step}};
  const auto found = kEases.find(name);
  if (found == kEases.end()) throw ArtError(where, "there is no ease '" + name + "'");
  return found->second;
}

}  // namespace

void Track::append(const std::vector<Cue>& cues, int gap, const Channels& channels, Vocabulary& words) {
  const int start = keys_.empty() ? 0 : length() + gap;
  const size_t first = keys_.size();
  Pose pose = unsetPose();
  Ease ease = Ease::Smooth;
  const auto addKey = [&](int frame) {
    keys_.push_back({start + frame, ease, {pose.begin(), pose.begin() + channels.size()}});
  };

  // An unset key at the start lets numbers ease in from the pose below, and gives even an empty
  // list of cues a key.
  if (cues.empty() || cues.front().frame > 0) addKey(0);
  for (Cue cue : cues) {
    if (const auto like = cue.settings.take("like")) {
      const int frame = start + parseWhole(*like, cue.where);
      const auto model = std::ranges::find(keys_.begin() + first, keys_.end(), frame, &Key::frame);
      if (model == keys_.end()) throw ArtError(cue.where, "there is no earlier key " + *like);
      // Replaces the whole pose, unset channels too, so it must come before the cue's own settings
      // are written over it.
      std::ranges::copy(model->values, pose.begin());
    }
    if (const auto name = cue.settings.take("ease")) ease = easeNamed(*name, cue.where);
    if (cue.settings.takeWord("beat") && !beat_) beat_ = start + cue.frame;
    channels.write(cue.settings, pose, words, cue.where);
    addKey(cue.frame);
  }
}

void Track::apply(float time, const Channels& channels, Pose& pose, Pose& ages) const {
  if (keys_.empty()) return;
  // Starting at the second key keeps `next - 1` valid. On a key's own frame that key is already
  // `from`.
  const auto next = std::ranges::upper_bound(keys_.begin() + 1, keys_.end(), time, {},
                                             [](const Key& key) { return static_cast<float>(key.frame); });
  const auto from = next - 1, to = next == keys_.end() ? from : next;
  // The ease belongs to the key being approached. Past the last key both ends are the same, so it
  // holds.
  const float progress =
      to->frame > from->frame ? eased(to->ease, (time - from->frame) / (to->frame - from->frame)) : 0;

  for (size_t i = 0; i < from->values.size(); ++i) {
    const float a = from->values[i], b = to->values[i];
    if (!channels.isWord(i)) {
      // With an unset start over a pose of 4, an end of 8 and a progress of 0.25, the result is 5.
      const float start = std::isnan(a) ? pose[i] : a, end = std::isnan(b) ? pose[i] : b;
      pose[i] = start + (end - start) * progress;
    } else if (!std::isnan(a)) {
      // Repeating a word doesn't restart its age: set at 10 and again at 20, it is 15 old at 25.
      auto since = from;
      while (since != keys_.begin() && (since - 1)->values[i] == a) --since;
      pose[i] = a;
      ages[i] = time - since->frame;
    }
  }
}

void Track::listValues(size_t slot, std::vector<float>& values) const {
  for (const Key& key : keys_) {
    const float value = key.values[slot];
    // NaN equals nothing, so the search alone would add it again for each unset key.
    if (!std::isnan(value) && std::ranges::find(values, value) == values.end()) values.push_back(value);
  }
}

}  // namespace glowbox::puppet
