#include "stage/clip_def.h"

#include <set>

namespace glowbox {
namespace {

// A clip or picture met again at a size it was met at adds nothing, and a level's clips meet their poses
// and clouds at the same sizes many times over: a hundred times more needs than drawings.
class Collection {
 public:
  explicit Collection(Needs& needs) : needs_(needs) {}

  void clip(const ClipDef& def, float scale, std::optional<int> frame = {}) {
    if (!frame && !met_.insert({&def, scale}).second) return;
    for (const Placement& placement : def.placements) {
      if (frame && !placement.span.contains(*frame)) continue;
      float own = scale * placement.motion.largestScale();
      if (placement.rides >= 0) own *= def.placements[placement.rides].motion.largestScale();
      if (placement.mask) picture(*placement.mask, scale);
      if (placement.picture) picture(*placement.picture, own);
      if (placement.clip) clip(*placement.clip, own);
    }
  }

 private:
  void picture(const Picture& picture, float scale) {
    if (met_.insert({&picture, scale}).second) picture.collect(scale, needs_);
  }

  Needs& needs_;
  std::set<std::pair<const void*, float>> met_;
};

}  // namespace

int ClipDef::frameOf(std::string_view label) const {
  const auto found = std::ranges::find(labels, label, &Label::name);
  return found == labels.end() ? 0 : found->frame;
}

Needs ClipDef::needs(std::optional<int> frame) const {
  Needs all;
  Collection(all).clip(*this, 1, frame);
  std::set<Need> known;
  std::erase_if(all, [&](const Need& need) { return need.scale <= 0 || !known.insert(need).second; });
  return all;
}

}  // namespace glowbox
