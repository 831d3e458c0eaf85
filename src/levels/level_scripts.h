#pragma once

#include <string>
#include <vector>

#include "levels/effects.h"
#include "stage/scripts.h"

namespace glowbox {

class CareLevel;

// Writes the frame scripts of one clip class of a level.
class StoryScripts {
 public:
  StoryScripts(CareLevel& level, const std::string& className, ClipScripts& scripts)
      : level_(level), className_(className), scripts_(scripts) {}

  // From here on, a clip that lies deeper in the level than this only stops: a reflection must not act.
  // A child of the level is at depth 1, and its pose at depth 2.
  StoryScripts& actsDownTo(int depth);

  StoryScripts& at(Frame frame, Script script);
  StoryScripts& stopsAt(Frame frame);
  StoryScripts& endsAt(Frame frame, Script script);
  StoryScripts& pressesAt(const std::vector<Frame>& frames, bool self, bool children);

  StoryScripts& playsAt(Frame frame, std::string effect);
  StoryScripts& silencesAt(Frame frame, SoundGroup sounds);
  // Each pose stops the group, but for the sound listed as its own. The spared poses stop nothing.
  struct OwnSound {
    Frame pose;
    SoundId sound;
  };
  StoryScripts& posesSilence(const SoundGroup& group, const std::vector<OwnSound>& own,
                             const std::vector<Frame>& spared = {});

  StoryScripts& countsAt(Frame frame, int& passes);
  // It plays on past that frame until the count is reached; then it stops, clears the count and acts.
  StoryScripts& repeatsUntil(Frame frame, int& passes, int count, Script script);
  // Both on one frame.
  StoryScripts& afterPasses(const Frame& frame, int& passes, int count, Script script) {
    return countsAt(frame, passes).repeatsUntil(frame, passes, count, std::move(script));
  }

 private:
  CareLevel& level_;
  std::string className_;
  ClipScripts& scripts_;
  int deepest_ = 0;
};

// A level's book of scripts: clips["birdin_210"].endsAt(43, ...).
class LevelScripts {
 public:
  LevelScripts(CareLevel& level, Scripts& book) : level_(level), book_(book) {}
  StoryScripts operator[](const std::string& className) const {
    return {level_, className, book_[className]};
  }

 private:
  CareLevel& level_;
  Scripts& book_;
};

}  // namespace glowbox
