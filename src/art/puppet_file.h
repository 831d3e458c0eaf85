#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/direction.h"

namespace glowbox::puppet {

// One line of a .puppets file: its first word, and the rest.
struct Statement {
  std::string verb;
  Settings settings;
  Where where;

  // Each removes what it finds, and throws ArtError if that is not there.
  std::string takeName();
  std::string require(std::string_view name);
  // Throws ArtError if anything is left over.
  void finish() const;
};

// A line at the margin, with the indented lines under it.
struct Block {
  Statement head;
  std::vector<Statement> body;
};

// Throws ArtError.
std::vector<Block> readBlocks(const std::filesystem::path& file);

}  // namespace glowbox::puppet
