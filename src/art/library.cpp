/*
 * Loads everything under the given folders in one go: sheets from .svg and .css files, the cast
 * from .puppets and clips from .yaml. Each of the three is given its counterpart in the parent
 * library, if there is one. The public methods pass straight on to the clips or the sheets.
 */
#include "art/library.h"

#include <algorithm>

#include "art/clip_maker.h"
#include "art/puppet_performance.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesEnding(std::string_view ending, const std::vector<fs::path>& folders) {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    try {
      for (const auto& file : fs::recursive_directory_iterator(folder))
        if (file.path().extension() == ending) files.push_back(file.path());
    } catch (const fs::filesystem_error& error) {
      throw ArtError({folder.string(), 1}, error.code().message());
    }
  }
  // Directories are walked in no set order; sorting gives every run the same order of loading.
  std::ranges::sort(files);
  return files;
}

}  // namespace

struct Library::Contents {
  Contents(const std::vector<fs::path>& folders, const Contents* parent)
      : sheets(filesEnding(".svg", folders), filesEnding(".css", folders),
               parent ? &parent->sheets : nullptr),
        cast(filesEnding(".puppets", folders), parent ? &parent->cast : nullptr),
        clips(filesEnding(".yaml", folders), sheets, cast, parent ? &parent->clips : nullptr) {}

  // The clips are built from the sheets and the cast, so these must be declared first: members are
  // made in this order and destroyed in reverse.
  Sheets sheets;
  Cast cast;
  ClipMaker clips;
  std::mutex sketching;
};

Library::Library(const std::vector<fs::path>& folders, const Library* parent)
    : contents_(std::make_unique<Contents>(folders, parent ? parent->contents_.get() : nullptr)) {}

// Defined here, where Contents is complete, as its unique_ptr needs in order to delete it.
Library::~Library() = default;

const ClipDef* Library::find(std::string_view className) const { return contents_->clips.find(className); }
std::vector<std::string> Library::classNames() const { return contents_->clips.classNames(); }
std::vector<std::string> Library::drawingNames() const { return contents_->sheets.names(); }
bool Library::owns(const Drawing* drawing) const { return contents_->sheets.owns(drawing); }

const ClipDef& Library::sketch(std::string_view line) const {
  const std::lock_guard lock(contents_->sketching);
  return contents_->clips.sketch(line);
}

// A null picture gives false.
bool isPuppet(const Picture* picture) { return dynamic_cast<const puppet::Performance*>(picture); }

}  // namespace glowbox
