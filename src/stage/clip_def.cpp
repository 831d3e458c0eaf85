#include "stage/clip_def.h"

#include <set>

namespace glowbox {
namespace {

void collect(const ClipDef& def, float scale, Needs& needs, std::optional<int> frame = {}) {
  for (const Placement& placement : def.placements) {
    if (frame && !placement.span.contains(*frame)) continue;
    float own = scale * placement.motion.largestScale();
    if (placement.rides >= 0) own *= def.placements[placement.rides].motion.largestScale();
    if (placement.mask) placement.mask->collect(scale, needs);
    if (placement.picture) placement.picture->collect(own, needs);
    if (placement.clip) collect(*placement.clip, own, needs);
  }
}

}  // namespace

int ClipDef::frameOf(std::string_view label) const {
  const auto found = std::ranges::find(labels, label, &Label::name);
  return found == labels.end() ? 0 : found->frame;
}

Needs ClipDef::needs(std::optional<int> frame) const {
  Needs all;
  collect(*this, 1, all, frame);
  std::set<Need> known;
  std::erase_if(all, [&](const Need& need) { return need.scale <= 0 || !known.insert(need).second; });
  return all;
}

}  // namespace glowbox
