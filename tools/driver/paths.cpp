/*
 * Finds clips by dotted path and finds points where they can be pressed. Both searches walk the
 * clip tree recursively, but in opposite orders: paths look from the top down, the list of seen
 * objects from the bottom up. pressPoint combines visibility, press switches and a grid of probes
 * on the stage.
 */
#include "driver/paths.h"

#include <algorithm>
#include <ranges>

#include "stage/stage.h"

namespace glowbox {
namespace {

// A box is probed so many times to each side of its middle.
constexpr int kProbeReach = 10;

bool answersTo(const Clip& clip, std::string_view name) {
  return !name.empty() && (clip.className() == name || (clip.hasName() && clip.name() == name));
}

// A child that answers to the first name is searched for the rest of the path, and then every
// child is searched for the whole path too. So with an "a" inside an "a", path "a.b" lists a "b"
// below both of them twice.
void collectMatches(const Clip& from, std::string_view path, std::vector<Clip*>& matches) {
  const size_t dot = path.find('.');
  for (const auto& child : from.children() | std::views::reverse) {
    if (answersTo(*child, path.substr(0, dot))) {
      if (dot == std::string_view::npos) {
        matches.push_back(child.get());
      } else {
        collectMatches(*child, path.substr(dot + 1), matches);
      }
    }
    collectMatches(*child, path, matches);
  }
}

void collectSeen(const Clip& from, std::vector<Clip*>& objects) {
  for (const auto& child : from.children()) {
    // A hidden clip hides all it holds, so its branch is skipped. An unnamed clip is left out, but
    // its children are still visited.
    if (!child->seen()) continue;
    if (child->hasName()) objects.push_back(child.get());
    collectSeen(*child, objects);
  }
}

bool switchedOff(const Clip& clip) {
  // A clip can be pressed through itself or its children, but one ancestor that shuts out its
  // children is enough to switch it off.
  if (!clip.presses().self && !clip.presses().children) return true;
  for (const Clip* above = &clip.parent(); above->exists(); above = &above->parent()) {
    if (!above->presses().children) return true;
  }
  return false;
}

// Offsets from a box's middle in parts of its size, the nearest first.
std::vector<Point> probesFromTheMiddle() {
  // The grid has 21 by 21 points. Dividing by 21 keeps offsets within 10/21 of the middle, so they
  // stay inside the box: one 210 wide is probed every 10, up to 100 to each side.
  std::vector<Point> probes;
  for (int row = -kProbeReach; row <= kProbeReach; ++row) {
    for (int column = -kProbeReach; column <= kProbeReach; ++column) {
      probes.push_back(Point(column, row) * (1.f / (2 * kProbeReach + 1)));
    }
  }
  std::ranges::stable_sort(probes, {}, [](Point p) { return p.x * p.x + p.y * p.y; });
  return probes;
}

}  // namespace

std::vector<Clip*> seekAll(const Clip& from, std::string_view path) {
  std::vector<Clip*> matches;
  collectMatches(from, path, matches);
  return matches;
}

Clip* seek(const Clip& from, std::string_view path) {
  const std::vector<Clip*> matches = seekAll(from, path);
  return matches.empty() ? nullptr : matches.front();
}

std::optional<Point> pressPoint(const Clip& clip) {
  if (!clip.seen() || switchedOff(clip)) return std::nullopt;
  // Only the part on the stage is probed, so the middle is that of the visible part.
  const Rect box = clip.box().intersection(kStageRect);
  if (box.empty()) return std::nullopt;

  // Sorted once and kept, as the offsets do not depend on the clip.
  static const std::vector<Point> kProbes = probesFromTheMiddle();
  std::vector<Point> points;
  points.reserve(kProbes.size());
  for (const Point probe : kProbes)
    points.push_back(box.centre() + Point{probe.x * box.width, probe.y * box.height});
  return clip.stage().firstPointAt(points, [&](const Clip& named) { return clip.contains(named); });
}

std::vector<Clip*> seenObjects(const Clip& from) {
  std::vector<Clip*> objects;
  collectSeen(from, objects);
  return objects;
}

}  // namespace glowbox
