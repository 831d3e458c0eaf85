/*
 * Draws art subjects into a single picture or a contact sheet. The subjects become scenes, each
 * with its takes and the one frame that they share. The libraries are built first, then the scenes
 * are filmed, and then a camera develops the takes at a size that depends on how many there are
 * and on the largest frame.
 */
#include "art_sheet.h"

#include <fstream>
#include <regex>

#include "sheet/contact_sheet.h"
#include "takes.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

// The margin is in stage units, and is added on all four sides of a fitted frame.
constexpr float kMargin = 10;
constexpr float kLargestZoom = 4;
// Limits on a cell's width divided by its height.
constexpr float kNarrowestCell = 0.7f, kWidestCell = 3;
constexpr std::uint32_t kOutline = 0xFFFF00C8;

// The takes of one subject, which share one frame.
struct Scene {
  std::vector<Take> takes;
  Rect frame;
};

bool isFile(const fs::path& subject) {
  return subject.extension() == ".svg" || subject.extension() == ".yaml";
}

// The folder that the options name, or else the one that a subject lies in.
std::vector<fs::path> ownFolders(const fs::path& assets, const PreviewOptions& options) {
  fs::path folder = options.folder;
  for (const std::string& subject : options.subjects) {
    // The first file among the subjects decides, unless --in did: assets/bublin/a.yaml is
    // bublin/a.yaml relative to assets, so the folder is "bublin".
    if (folder.empty() && isFile(subject)) folder = *fs::relative(subject, assets).begin();
  }
  // These two are in the shared library already, beneath whatever is returned here.
  if (folder.empty() || folder == "cast" || folder == "common") return {};
  // A subject outside assets gives "..", which needs its own test because assets/.. is itself a
  // directory.
  if (folder == ".." || !fs::is_directory(assets / folder)) {
    throw std::runtime_error("no folder " + folder.string() + " in " + assets.string());
  }
  return {assets / folder};
}

// Those of the known names that the file defines, in its order.
std::vector<std::string> namesIn(const fs::path& file, const std::vector<std::string>& known) {
  std::ifstream text(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  // In a sheet an id may stand anywhere in a line, several to a line. In a clip file a key counts
  // only at the very start of a line, so indented keys are passed over.
  const std::regex definition(file.extension() == ".svg" ? R"re(\bid="([^"]+)")re" : R"(^([\w-]+):)");
  std::vector<std::string> names;
  for (std::string line; std::getline(text, line);) {
    for (std::sregex_iterator match(line.begin(), line.end(), definition), end; match != end; ++match) {
      if (std::ranges::count(known, match->str(1)) > 0) names.push_back(match->str(1));
    }
  }
  return names;
}

// A clip class wins over a sketch: the subject is read as a line of art only if no class has that
// name.
Scene sceneOf(const Library& library, const std::string& subject, const PreviewOptions& options) {
  const ClipDef* def = library.find(subject);
  Scene scene{film(def ? *def : library.sketch(subject), subject, options)};
  Rect box;
  for (const Take& take : scene.takes) {
    box = box.united(take.list.bounds());
    // Touch areas widen the frame only when they are to be drawn.
    if (!options.areas) continue;
    for (const Rect& area : take.touchAreas) box = box.united(area);
  }
  const Rect fitted{box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
  // A fitted frame that covers the whole stage is cut to exactly the stage, which also lets
  // previewArt() recognise it by comparing for equality.
  scene.frame = options.view.value_or(fitted.intersection(kStageRect) == kStageRect ? kStageRect : fitted);
  return scene;
}

void outline(Image& image, const Rect& box) {
  // A box may run past the edge of the picture, so pixels outside are skipped; writing them would
  // go beyond the buffer or into a neighbouring row.
  const auto plot = [&image](int x, int y) {
    if (x >= 0 && x < image.width && y >= 0 && y < image.height) image.pixels[y * image.width + x] = kOutline;
  };
  for (int x = box.x; x <= box.right(); ++x) plot(x, box.y), plot(x, box.bottom());
  for (int y = box.y; y <= box.bottom(); ++y) plot(box.x, y), plot(box.right(), y);
}

Image develop(Camera& camera, const Take& take, const Rect& view, Size size, const PreviewOptions& options) {
  Image image = camera.shoot(take.list, options.background, size, view);
  if (!options.areas) return image;
  // Takes the view's corner to pixel 0,0 and then scales. With a view of 200x100 at 100,50 drawn
  // at 400x200, the point 150,75 lands on pixel 100,50.
  const Matrix toPixels =
      Matrix{}.scaled(size.width / view.width, size.height / view.height).translated({-view.x, -view.y});
  for (const Rect& area : take.touchAreas) outline(image, toPixels(area));
  return image;
}

// With `toScale` off, each scene is made to fill its cells.
ContactSheet sheetOf(Camera& camera, const Library& library, const std::vector<Scene>& scenes, bool toScale,
                     const PreviewOptions& options) {
  Rect largest;
  int count = 0;
  for (const Scene& scene : scenes) {
    // Frames are laid at the origin, so only their sizes count: 100x40 and 60x80 make 100x80,
    // which is no single scene's frame.
    largest = largest.united({0, 0, scene.frame.width, scene.frame.height});
    count += static_cast<int>(scene.takes.size());
  }
  const float shape =
      toScale ? std::clamp(largest.width / largest.height, kNarrowestCell, kWidestCell) : 1.2f;
  ContactSheet::Layout layout = ContactSheet::layOut(count, shape, options.columns);
  // Beyond this width a cell would gain only empty space, as the zoom is capped. A largest frame
  // of 40x20 has shape 2, so the cell is held to 160x80.
  const float widest = kLargestZoom * std::max(largest.width, largest.height * shape);
  if (layout.cell.width > widest) layout.cell = Size(widest, widest / shape);

  ContactSheet sheet(camera, library, layout);
  const Size cell = layout.cell;
  for (const Scene& scene : scenes) {
    const Rect& fit = toScale ? largest : scene.frame;
    const float zoom = std::min({cell.width / fit.width, cell.height / fit.height, kLargestZoom});
    // The view is given the cell's proportions, so nothing is stretched. A 100x100 frame in a
    // 300x250 cell gets zoom 2.5 and a view of 120x100, with 10 more units on either side.
    const Point extent{cell.width / zoom, cell.height / zoom}, corner = scene.frame.centre() - extent * 0.5f;
    for (const Take& take : scene.takes) {
      sheet.add(develop(camera, take, {corner.x, corner.y, extent.x, extent.y}, cell, options), take.caption);
    }
  }
  return sheet;
}

}  // namespace

std::vector<fs::path> previewArt(const fs::path& assets, const PreviewOptions& options) {
  std::vector<fs::path> shared{assets / "cast", assets / "common"};
  std::erase_if(shared, [](const fs::path& folder) { return !fs::exists(folder); });
  // The second library keeps to this one as its base, so this must be declared first and outlive
  // it.
  const Library common(shared);
  const Library library(ownFolders(assets, options), &common);

  std::vector<Scene> scenes;
  for (const std::string& subject : options.subjects) {
    if (!isFile(subject)) {
      scenes.push_back(sceneOf(library, subject, options));
      continue;
    }
    const auto namesOf = subject.ends_with(".svg") ? &Library::drawingNames : &Library::classNames;
    std::vector<std::string> known = (common.*namesOf)();
    std::ranges::copy((library.*namesOf)(), std::back_inserter(known));
    for (const std::string& name : namesIn(subject, known)) scenes.push_back(sceneOf(library, name, options));
  }
  if (scenes.empty()) throw std::runtime_error("nothing to show (try --help)");

  Camera camera;
  // One picture of exactly the stage is saved bare, without a caption. It is also the one case
  // here where the size option sets the picture's size.
  if (scenes.size() == 1 && scenes[0].takes.size() == 1 && scenes[0].frame == kStageRect) {
    develop(camera, scenes[0].takes[0], kStageRect, options.size, options).savePng(options.output);
    return {options.output};
  }
  // The drawings of a file can differ widely in size, so each fills its cell unless a view was
  // given.
  const bool toScale = options.view || std::ranges::none_of(options.subjects, isFile);
  return sheetOf(camera, library, scenes, toScale, options).save(options.output);
}

}  // namespace glowbox
