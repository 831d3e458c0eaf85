#pragma once

#include <filesystem>

namespace glowbox {

// Where the running program lies, with its assets, sounds and game modules beside it.
inline std::filesystem::path programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace glowbox
