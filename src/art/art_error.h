#pragma once

#include <stdexcept>
#include <string>

namespace glowbox {

struct Where {
  std::string file;
  int line = 0;

  std::string text() const { return file + ":" + std::to_string(line); }
};

// A fault in an art file: "file:line: what".
class ArtError : public std::runtime_error {
 public:
  ArtError(const Where& where, const std::string& what) : std::runtime_error(where.text() + ": " + what) {}
};

}  // namespace glowbox
