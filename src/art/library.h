#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/art_error.h"
#include "stage/clip_def.h"

namespace glowbox {

// The sheets, puppets and clip files under some folders, read and checked whole. What it lacks, it takes from
// its parent, which must outlive it. Several threads may use one library, or load children of it.
class Library : public ClipSource {
 public:
  // Throws ArtError.
  explicit Library(const std::vector<std::filesystem::path>& folders, const Library* parent = nullptr);
  ~Library() override;

  const ClipDef* find(std::string_view className) const override;
  // Of its own files, not its parent's.
  std::vector<std::string> classNames() const;
  std::vector<std::string> drawingNames() const;
  // Whether the drawing is one of its own, which end with it.
  bool owns(const Drawing* drawing) const;
  // A clip that shows one line of art, for looking at. Throws ArtError.
  const ClipDef& sketch(std::string_view line) const;

 private:
  struct Contents;
  std::unique_ptr<Contents> contents_;
};

// Whether a clip's picture is someone: a puppet's performance, as against a drawing or a text.
bool isPuppet(const Picture* picture);

}  // namespace glowbox
