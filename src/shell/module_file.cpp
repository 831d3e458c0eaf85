#include "shell/module_file.h"

#include <dlfcn.h>
#include <glib.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

#include "stage/whole_file.h"

namespace glowbox {
namespace {

// The system's loader maps a truncated library unchecked and dies of SIGBUS. A linker writes the section
// table last, so a file that holds all of that table is whole.
std::ifstream opened(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::system_error(errno, std::generic_category(), file.string());
  return stream;
}

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream stream = opened(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void requireWhole(const std::filesystem::path& file) {
  // A device or a pipe never ends, and no section table would tell.
  if (std::error_code error;
      !std::filesystem::is_regular_file(file, error) && std::filesystem::exists(file, error))
    throw std::runtime_error(file.string() + ": not a library");
  std::ifstream stream = opened(file);

  ElfW(Ehdr) header{};
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
      header.e_shoff + size_t{header.e_shnum} * header.e_shentsize > std::filesystem::file_size(file)) {
    throw std::runtime_error(file.string() + ": not a whole library");
  }
}

// A damaged library can crash the system's loader, and another game's would run under this one's name. So
// the file must match the digest that the build wrote beside it.
void requireDigest(const std::filesystem::path& file) {
  const std::string digestFile = file.string() + ".digest";
  const WholeFile written = readWholeFile(digestFile, 4096);
  if (written.outcome != WholeFile::Outcome::Read)
    throw std::runtime_error(digestFile + ": " + written.fault());
  std::string expected;
  std::istringstream(written.bytes) >> expected;
  // A damaged digest is no fault of the module's.
  constexpr size_t kSha256Letters = 64;
  if (expected.size() != kSha256Letters ||
      !std::ranges::all_of(expected, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    throw std::runtime_error(digestFile + ": not a digest");
  const std::string content = readWhole(file);
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(content.data()),
                                  content.size()),
      g_free);
  if (expected != digest.get())
    throw std::runtime_error(file.string() + ": not the module built for this pack");
}

}  // namespace

Profile readModuleFile(const std::filesystem::path& file) {
  requireWhole(file);
  requireDigest(file);
  // A full path, so that no search path is tried.
  void* library = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(dlerror());

  const auto fillIn = reinterpret_cast<decltype(&glowboxProfile)>(dlsym(library, "glowboxProfile"));
  const auto* className = static_cast<const char*>(dlsym(library, "glowboxClassName"));
  if (!fillIn || !className) throw std::runtime_error(file.string() + ": not a game module");
  if (className != file.stem().string())
    throw std::runtime_error(file.string() + ": makes " + className + ", not " + file.stem().string());
  Profile profile;
  fillIn(profile);
  return profile;
}

}  // namespace glowbox
