/*
 * Stands the tag above whatever the pointer is over, or moves it off to the left when no row names
 * the thing.
 */
#include "levels/name_tag.h"

namespace glowbox {
namespace {

constexpr float kParkX = -300;

}  // namespace

void NameTag::mouseOverText(Clip& tag, const Clip& hovered) const {
  const auto row = std::ranges::find(rows, hovered.name(), &Row::thing);
  if (row == rows.end()) return park(tag);
  if (row->when && !row->when()) return;
  tag.gotoAndStop(row->label.empty() ? row->thing : row->label);
  // An x or y in the row overrides just that coordinate, so a row may fix one and follow the thing
  // on the other.
  tag.setPosition({row->x.value_or(hovered.x()), row->y.value_or(hovered.y() - row->above)});
}

void NameTag::park(Clip& tag) { tag.setX(kParkX); }

}  // namespace glowbox
