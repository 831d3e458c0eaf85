/*
 * Gives the stories a chainable way to write the frame scripts of a clip class. Nearly everything
 * passes through at(), which wraps the script in the depth limit in force; stops and presses go
 * straight to the stage's scripts. The scripts run later, on whichever clip reaches the frame, so
 * the level and the pass counters they refer to must outlive them.
 */
#include "levels/level_scripts.h"

#include "core/game.h"
#include "levels/care_level.h"

namespace glowbox {
namespace {

// Counts the steps up to the level. A chain of parents that ends without meeting the level counts
// up to its end.
int depthIn(const Clip& level, const Clip& clip) {
  return &clip == &level || !clip.exists() ? 0 : 1 + depthIn(level, clip.parent());
}

}  // namespace

StoryScripts& StoryScripts::actsDownTo(int depth) {
  deepest_ = depth;
  return *this;
}

StoryScripts& StoryScripts::at(Frame frame, Script script) {
  scripts_.at(std::move(frame),
              [&level = level_, deepest = deepest_, script = std::move(script)](Clip& clip) {
                if (deepest == 0 || depthIn(level, clip) <= deepest) script(clip);
              });
  return *this;
}

StoryScripts& StoryScripts::stopsAt(Frame frame) {
  scripts_.stopsAt(std::move(frame));
  return *this;
}

StoryScripts& StoryScripts::endsAt(Frame frame, Script script) {
  return stopsAt(frame).at(frame, std::move(script));
}

StoryScripts& StoryScripts::pressesAt(const std::vector<Frame>& frames, bool self, bool children) {
  for (const Frame& frame : frames) scripts_.pressesAt(frame, self, children);
  return *this;
}

StoryScripts& StoryScripts::playsAt(Frame frame, std::string effect) {
  return at(std::move(frame), [&level = level_, effect](Clip&) { level.playEffects(effect); });
}

StoryScripts& StoryScripts::silencesAt(Frame frame, SoundGroup sounds) {
  return at(std::move(frame), [&level = level_, sounds](Clip&) { level.stopSounds(sounds); });
}

StoryScripts& StoryScripts::posesSilence(const SoundGroup& group, const std::vector<OwnSound>& own,
                                         const std::vector<Frame>& spared) {
  const ClipDef* def = level_.game().art().find(className_);
  if (!def) return *this;  // the stage complains of it
  const auto number = [&](const Frame& frame) {
    return frame.label.empty() ? frame.number : def->frameOf(frame.label);
  };

  // By frame number, so that the stage complains of a label that the art lacks.
  std::map<int, SoundGroup> stopped;
  for (int frame = 1; frame <= def->frames; ++frame) stopped[frame] = group;
  // For a group of A and B with A as the own sound of frame 2, frame 2 stops only B and the other
  // frames stop both.
  for (const auto& [pose, sound] : own) std::erase(stopped[number(pose)], sound);
  for (const Frame& pose : spared) stopped[number(pose)].clear();
  for (const auto& [frame, sounds] : stopped) silencesAt(frame, sounds);
  return *this;
}

StoryScripts& StoryScripts::countsAt(Frame frame, int& passes) {
  return at(std::move(frame), [&passes](Clip&) { ++passes; });
}

StoryScripts& StoryScripts::repeatsUntil(Frame frame, int& passes, int count, Script script) {
  return at(std::move(frame), [&passes, count, script = std::move(script)](Clip& clip) {
    // With a count of 3 and countsAt() on the same frame, two passes play on and the third stops.
    // The clip is stopped and the count cleared before the script, so that the script can set
    // either going again.
    if (passes < count) return;
    clip.stop();
    passes = 0;
    script(clip);
  });
}

}  // namespace glowbox
