#pragma once

#include <functional>
#include <unordered_map>

#include "art/cast.h"
#include "art/sheets.h"
#include "stage/clip_def.h"

namespace glowbox {

// Turns lines of art into placements.
class Placer : public Wardrobe {
 public:
  // The clip that a direction's subject names, having taken its arguments out of the direction; else null.
  using ClipFinder = std::function<const ClipDef*(Direction&)>;

  Placer(const Sheets& sheets, const Cast& cast, ClipFinder findClip)
      : sheets_(sheets), cast_(cast), findClip_(std::move(findClip)) {}

  // Adds a placement to `host`, whose frames and labels are settled. It lasts for `span` unless it says
  // otherwise.
  void place(ClipDef& host, std::string name, Direction direction, FrameSpan span);

  const Drawing* drawing(std::string_view id, std::string_view skin) override;
  PicturePtr picture(std::string_view line, const Where& where) override;

 private:
  void fill(Placement& placement, Direction& direction, Pace pace);
  void seat(Placement& rider, const ClipDef& host, const Where& where) const;

  const Sheets& sheets_;
  const Cast& cast_;
  ClipFinder findClip_;
  std::map<const Picture*, std::string> puppets_;  // who performs each picture
  std::vector<std::string> propsInHand_;           // being made, the outermost first
  // Many placements ask a puppet for the same performance, and a performance looks up each of its parts.
  std::unordered_map<std::string, PicturePtr> performances_;
  std::unordered_map<std::string, const Drawing*> drawings_;
};

// These throw ArtError.
Presses parsePresses(std::string_view text, const Where& where);
Rect parseRect(std::string_view text, const Where& where);

}  // namespace glowbox
