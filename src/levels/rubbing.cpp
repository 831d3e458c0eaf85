/*
 * Turns pointer moves into strokes on a set of spots and reports when all of them are done. Each
 * move is tried against the spots in order: a stroke that lands is counted, every so many strokes
 * change the spot just stroked, and the run ends once each spot meets its own test. Progress lies
 * partly in the counts here and partly in the clips' own frames and opacity.
 */
#include "levels/rubbing.h"

#include <algorithm>

namespace glowbox {

bool Rubbing::move(const Clip& level, const Event& move) {
  if (rules_.when && !rules_.when()) return false;
  for (size_t index = 0; index < rules_.spots.size(); ++index) {
    const Spot& spot = rules_.spots[index];
    Clip& clip = level.child(spot.clip);
    // A spot that plays takes strokes until its last frame; the others take them on, toward the next change.
    if (landed(level, spot, move) && !(spot.change == Change::Play && done(level, index))) {
      if (rules_.stroked) rules_.stroked();
      // This count belongs to the spot, the next one to all spots together. With 3 strokes per
      // change, two on one spot and one on another change only the second spot.
      ++strokesOn_[index];
      if (++strokesTowardChange_ >= rules_.strokesPerChange) {
        strokesTowardChange_ = 0;
        change(clip, spot);
      }
    }
    // Asked even if the stroke missed, so a playing clip that reached its last frame between moves
    // still ends the rub on the next one.
    if (allDone(level)) {
      out(level);
      // Only the counts start over here; the clips keep the frame or opacity they reached.
      strokesOn_.assign(rules_.spots.size(), 0);
      strokesTowardChange_ = 0;
      if (rules_.then) rules_.then();
      return true;
    }
  }
  return false;
}

void Rubbing::out(const Clip& level) const {
  if (rules_.when && !rules_.when()) return;
  for (const Spot& spot : rules_.spots)
    if (spot.change == Change::Play) level.child(spot.clip).stop();
}

bool Rubbing::landed(const Clip& level, const Spot& spot, const Event& move) const {
  const Clip& area = level.child(spot.area.empty() ? spot.clip : spot.area);
  return rules_.lands == Lands::OnTarget ? &move.target == &area : area.box().contains(move.point);
}

bool Rubbing::done(const Clip& level, size_t index) const {
  const Spot& spot = rules_.spots[index];
  const Clip& clip = level.child(spot.clip);
  switch (spot.change) {
    case Change::Count: return strokesOn_[index] >= spot.by;
    case Change::Step: return clip.atLastFrame() || clip.currentLabel() == "end";
    case Change::Play: return clip.atLastFrame();
    case Change::Fade: return clip.stance().alpha <= 0;
  }
  return false;
}

void Rubbing::change(Clip& clip, const Spot& spot) const {
  switch (spot.change) {
    case Change::Count: break;
    // Held to the last frame: from frame 8 of 10, a `by` of 5 goes to 10.
    case Change::Step: clip.gotoAndStop(std::min(clip.currentFrame() + spot.by, clip.totalFrames())); break;
    case Change::Play: clip.play(); break;
    case Change::Fade:
      if (clip.stance().alpha <= 0) break;
      clip.setAlpha(std::max(0.f, clip.stance().alpha - float(spot.by)));
      if (clip.stance().alpha <= 0) clip.hide();  // wiped away, as the eye sees it
      break;
  }
}

bool Rubbing::allDone(const Clip& level) const {
  for (size_t index = 0; index < rules_.spots.size(); ++index)
    if (!done(level, index)) return false;
  return true;
}

}  // namespace glowbox
