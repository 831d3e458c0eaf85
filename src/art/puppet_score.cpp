/*
 * Works out a puppet's pose at a frame by laying tracks over one another. The postures come first,
 * blended while one turns into the next; mood, action, settings and keys follow in that order, so
 * a later one wins. In channels that add, the posture's distance from rest is put on at the end
 * instead.
 */
#include "art/puppet_score.h"

namespace glowbox::puppet {

float Score::actionTime(int frame) const {
  const float length = action.length(), mark = beat ? *action.beat() : 0, markFrame = beat.value_or(0);
  // A loop's last key is the next round's first frame; an action that is played once ends on its last key.
  const float span = pace.frames == 0 ? markFrame + length - mark : pace.frames - (pace.loops ? 0 : 1);
  if (span <= 0) return 0;
  const float now = pace.loops ? std::fmod(frame, span) : frame;
  // With the beat at 10 of 20, due on frame 15, and no set pace, the span is 25: frame 6 gives 4,
  // frame 15 gives 10 and frame 25 gives 20.
  if (now < markFrame) return mark * now / markFrame;
  if (span <= markFrame) return mark;
  return mark + (length - mark) * (now - markFrame) / (span - markFrame);
}

void Score::applyPostures(int frame, const Channels& channels, Pose& pose, Pose& ages) const {
  const auto poseOf = [&](const Track& track) {
    Pose result = channels.rest();
    track.apply(track.length() ? frame % track.length() : frame, channels, result, ages);
    return result;
  };
  auto current = postures.begin();
  while (current + 1 != postures.end() && (current + 1)->reached <= frame) ++current;
  pose = poseOf(current->track);

  const auto next = current + 1;
  if (next == postures.end() || frame <= next->from) return;
  const Pose goal = poseOf(next->track);
  // `frame` is past `from` and short of `reached` here, so the divisor is above zero.
  const float progress =
      eased(Ease::Smooth, static_cast<float>(frame - next->from) / (next->reached - next->from));
  for (size_t i = 0; i < channels.size(); ++i) {
    pose[i] += (goal[i] - pose[i]) * (channels.isWord(i) ? std::round(progress) : progress);
  }
}

void Score::poseAt(int frame, const Channels& channels, Pose& pose, Pose& ages) const {
  frame = std::max(frame, 0);
  const int keyFrame = pace.loops && pace.frames > 0 ? frame % pace.frames : frame;
  ages.fill(frame);
  // Several postures are timed within the round, while a lone one keeps its own cycle across
  // rounds.
  applyPostures(postures.size() > 1 ? keyFrame : frame, channels, pose, ages);

  const Pose posture = pose, &rest = channels.rest();
  for (size_t i = 0; i < channels.size(); ++i) {
    if (channels.adds(i)) pose[i] = rest[i];
  }
  mood.apply(frame, channels, pose, ages);
  action.apply(actionTime(frame), channels, pose, ages);
  settings.apply(frame, channels, pose, ages);
  keys.apply(keyFrame, channels, pose, ages);
  // With a rest of 1, a posture at 3 and an action at 5, this gives 7.
  for (size_t i = 0; i < channels.size(); ++i) {
    if (channels.adds(i)) pose[i] += posture[i] - rest[i];
  }
}

std::vector<float> Score::values(size_t slot, const Channels& channels) const {
  std::vector<float> result;
  settings.listValues(slot, result);
  // A value in `settings` stands in for the tracks beneath it, but `keys` lie above and are always
  // listed.
  if (result.empty()) {
    result.push_back(channels.rest()[slot]);
    for (const Posture& posture : postures) posture.track.listValues(slot, result);
    mood.listValues(slot, result);
    action.listValues(slot, result);
  }
  keys.listValues(slot, result);
  return result;
}

}  // namespace glowbox::puppet
