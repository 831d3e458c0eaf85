/*
 * Moves characters through their moods by table. A timer decides when a turn is due, and the first
 * step that fits a character's label, name and condition changes its frame and plays its effects.
 */
#include "levels/mood.h"

#include <algorithm>

namespace glowbox {

MoodTable operator+(MoodTable first, const MoodTable& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

bool labelFits(const Clip& clip, std::string_view pattern) {
  const std::string_view label = clip.currentLabel();
  // "*sad*" fits a label with "sad" anywhere, "sad*" one that begins with it. The size test leaves
  // a lone "*" to the line below, where it fits every label.
  if (pattern.size() > 1 && pattern.starts_with('*') && pattern.ends_with('*'))
    return label.find(pattern.substr(1, pattern.size() - 2)) != std::string_view::npos;
  return pattern.ends_with('*') ? label.starts_with(pattern.substr(0, pattern.size() - 1)) : label == pattern;
}

const MoodStep* stepMood(Clip& who, const MoodTable& table, const PlayEffect& play) {
  for (const MoodStep& step : table) {
    if (!labelFits(who, step.from) || (!step.only.empty() && step.only != who.name())) continue;
    if (step.when && !step.when()) continue;
    if (step.to == kNextFrame)
      who.nextFrame();
    else if (step.to == kPreviousFrame)
      who.prevFrame();
    else if (step.to != kStays)
      who.gotoAndStop(step.to);
    // Effects are split at commas, so "a,b" plays a and then b.
    for (std::string_view effects = step.effect; !effects.empty();) {
      const std::size_t comma = std::min(effects.find(','), effects.size());
      play(effects.substr(0, comma));
      effects.remove_prefix(std::min(comma + 1, effects.size()));
    }
    return &step;
  }
  return nullptr;
}

bool MoodTimer::tick(std::initializer_list<Clip*> characters, const PlayEffect& play) {
  // The first turn is due on one exact count. If it moves nobody, or runs on, counting continues
  // towards the later turn, which restarts the count whether or not a step fits.
  const Turn* due = count_ == first.ticks ? &first : count_ >= later.ticks ? &later : nullptr;
  bool restarts = due == &later;
  for (Clip* who : characters)
    if (due && who && stepMood(*who, due->steps, play) && !due->runsOn) restarts = true;
  count_ = restarts ? 1 : count_ + 1;
  return restarts;
}

}  // namespace glowbox
