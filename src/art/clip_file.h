#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/art_error.h"

namespace glowbox {

// A value of a clip file: a text, a list or a map, with where it stands. Map entries keep their order.
struct Node {
  enum class Kind { Nothing, Text, List, Map };

  Kind kind = Kind::Nothing;
  std::string key;  // of a map's entry
  std::string text;
  std::vector<Node> items;
  Where where;

  const Node* entry(std::string_view name) const;
  // These throw ArtError if the node is of another kind.
  const std::string& asText() const;
  const std::vector<Node>& asMap() const;
};

// The top-level entries. Throws ArtError.
std::vector<Node> readClipFile(const std::filesystem::path& file);

}  // namespace glowbox
