#include "shell/module_file.h"

#include <dlfcn.h>
#include <link.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace glowbox {
namespace {

// The system's loader maps a truncated library unchecked and dies of SIGBUS. A linker writes the section
// table last, so a file that holds all of that table is whole.
void requireWhole(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::system_error(errno, std::generic_category(), file.string());

  ElfW(Ehdr) header{};
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
      header.e_shoff + size_t{header.e_shnum} * header.e_shentsize > std::filesystem::file_size(file)) {
    throw std::runtime_error(file.string() + ": not a whole library");
  }
}

}  // namespace

Profile readModuleFile(const std::filesystem::path& file) {
  requireWhole(file);
  // A full path, so that no search path is tried.
  void* library = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(dlerror());

  const auto fillIn = reinterpret_cast<decltype(&glowboxProfile)>(dlsym(library, "glowboxProfile"));
  if (!fillIn) throw std::runtime_error(file.string() + ": not a game module");
  Profile profile;
  fillIn(profile);
  return profile;
}

}  // namespace glowbox
