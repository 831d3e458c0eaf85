/*
 * Declares the maker that reads clip files once, in its constructor, and afterwards answers
 * lookups by class name or builds single clips from a line. Both hand out definitions that the
 * maker owns, so they last only as long as it does.
 */
#pragma once

#include <deque>
#include <map>
#include <set>

#include "art/clip_file.h"
#include "art/placing.h"

namespace glowbox {

// Makes clip definitions from the entries of clip files. All of it throws ArtError.
class ClipMaker {
 public:
  ClipMaker(const std::vector<std::filesystem::path>& files, const Sheets& sheets, const Cast& cast,
            const ClipMaker* parent);

  // The classes are settled once the constructor returns.
  const ClipDef* find(std::string_view className) const;
  std::vector<std::string> classNames() const;
  const ClipDef& sketch(std::string_view line);

 private:
  const Node* entry(std::string_view name) const;
  const ClipDef* clipFor(Direction& direction);
  Node filledIn(const Node& entry, Direction& use, std::string& signature,
                std::map<std::string, std::string>& given) const;
  ClipDef defineEntry(const Node& entry, const Node& body);
  ClipDef defineLine(const Node& line);
  ClipDef clipShowing(Direction direction);
  ClipDef define(const Node& body);
  static void readLabels(ClipDef& def, const Node* poses, const Node* labels);
  void placePose(ClipDef& def, const Node& pose, int frame);
  void placeInner(ClipDef& def, ClipDef inner, const Where& where, int frame);
  void placeAll(ClipDef& def, const Node* node, FrameSpan span);
  void publish(const ClipDef& def);

  // Not owned; null for a maker without a parent.
  const ClipMaker* parent_;
  Placer placer_;
  std::map<std::string, Node, std::less<>> entries_;
  // A deque, because growing at the end leaves the addresses of earlier definitions valid, and
  // placements and both maps below point to them.
  std::deque<ClipDef> defs_;
  std::map<std::string, const ClipDef*, std::less<>> classes_;
  std::map<std::string, const ClipDef*> made_;  // by name and arguments
  // The entries whose definition has begun but not ended; meeting one again means a cycle.
  std::set<const Node*> underway_;
  bool settled_ = false;
};

}  // namespace glowbox
