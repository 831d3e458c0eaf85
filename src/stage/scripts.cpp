/*
 * Collects the frame scripts of a clip class. Every helper ends in at(), which appends and returns
 * the same object, so calls chain and the order of calls is the order of entries.
 */
#include "stage/scripts.h"

#include "stage/clip.h"

namespace glowbox {

ClipScripts& ClipScripts::at(Frame frame, Script script) {
  entries_.push_back({std::move(frame), std::move(script)});
  return *this;
}

ClipScripts& ClipScripts::stopsAt(Frame frame) { return at(std::move(frame), &Clip::stop); }

ClipScripts& ClipScripts::endsAt(Frame frame, Script script) {
  return stopsAt(frame).at(frame, std::move(script));
}

ClipScripts& ClipScripts::pressesAt(Frame frame, bool self, bool children) {
  return at(std::move(frame), [=](Clip& clip) { clip.setPresses(self, children); });
}

}  // namespace glowbox
