/*
 * Arranges pictures of one size in a grid with a caption under each, and writes the grid as
 * numbered pages. The layout is settled before any picture is added, because the pictures must
 * already have the cell's size. Saving cuts the collected cells into pages, and each page draws
 * its captions first and then pastes the pictures in.
 */
#include "sheet/contact_sheet.h"

namespace glowbox {
namespace {

constexpr Size kPage{1600, 1100};
constexpr int kGap = 8, kCaptionHeight = 26;
constexpr int kSmallestCellArea = 210 * 200;
constexpr Colour kPaper = Colour::rgb(0xFFF7E8);
constexpr const char* kLettering = "text says=caption size=15 colour=3B2A3F align=centre";
constexpr float kNarrowestLettering = 0.7f;

// One gap goes to the left edge and one to the right of each column: 3 columns give 1592 / 3 - 8 =
// 522.
int cellWidth(int columns) { return (kPage.width - kGap) / columns - kGap; }
int rowsFor(size_t count, int columns) { return static_cast<int>((count + columns - 1) / columns); }

}  // namespace

ContactSheet::Layout ContactSheet::layOut(int count, float widthToHeight, int columns) {
  const auto withColumns = [&](int across, int rows) {
    const float tallest = (kPage.height - kGap) / rows - kCaptionHeight;
    // So many columns that no width is left would put the upper bound below 1, which std::clamp
    // does not allow, hence the inner max.
    const float width = std::clamp<float>(tallest * widthToHeight, 1, std::max(cellWidth(across), 1));
    return Layout{Size(width, std::max(width / widthToHeight, 1.f)), across};
  };
  // With the columns given, count plays no part and the page height limits a single row: 3 columns
  // at a shape of 1.6 give cells of 522 by 326.
  if (columns > 0) return withColumns(columns, 1);

  Layout best;
  for (int across = 1; across <= count; ++across) {
    const Layout layout = withColumns(across, rowsFor(count, across));
    if (layout.cell.width > best.cell.width) best = layout;
  }
  if (best.cell.width * best.cell.height >= kSmallestCellArea) return best;
  // The width at which a cell of this shape just reaches the smallest area: a shape of 1.6 gives
  // 259, so 1600 / 267 = 5 columns fit, and the pictures may run over several pages.
  const int narrowest = static_cast<int>(std::sqrt(kSmallestCellArea * widthToHeight));
  return withColumns(std::max(kPage.width / (narrowest + kGap), 1), 1);
}

ContactSheet::ContactSheet(Camera& camera, const Library& library, Layout layout)
    : camera_(camera), lettering_(library.sketch(kLettering).placements.front().picture), layout_(layout) {}

void ContactSheet::add(Image picture, std::string caption) {
  cells_.push_back({std::move(picture), std::move(caption)});
}

std::vector<std::filesystem::path> ContactSheet::save(const std::filesystem::path& file) const {
  // A page may run a little long, rather than leave one row for the next.
  const int rows = std::max(kPage.height * 5 / 4 / (layout_.cell.height + kCaptionHeight), 1);
  // Cells of 522 by 326 in 3 columns give 1375 / 352 = 3 rows, so 9 pictures a page.
  const size_t perPage = rows * layout_.columns;
  std::vector<std::filesystem::path> files;
  for (size_t first = 0; first < cells_.size(); first += perPage) {
    const std::string number = first == 0 ? "" : "-" + std::to_string(files.size() + 1);
    files.push_back(file.parent_path() / (file.stem().string() + number + file.extension().string()));
    page(first, std::min(perPage, cells_.size() - first)).savePng(files.back());
  }
  return files;
}

Image ContactSheet::page(size_t first, size_t count) const {
  const auto [cell, columns] = layout_;
  const Size pitch{cell.width + kGap, cell.height + kCaptionHeight};
  const auto left = [&](int i) { return kGap + i % layout_.columns * pitch.width; };
  const auto top = [&](int i) { return kGap + i / layout_.columns * pitch.height; };

  DrawList captions;
  for (size_t i = 0; i < count; ++i) {
    letter(captions, cells_[first + i].caption,
           Point(left(i) + cell.width / 2, top(i) + cell.height + kCaptionHeight / 2 - 1));
  }
  // A page that does not fill its first row shrinks to fit: 2 pictures of width 522 make it 8 + 2
  // * 530 = 1068 wide.
  const Size size{kGap + std::min<int>(columns, count) * pitch.width,
                  kGap + rowsFor(count, columns) * pitch.height};
  Image image = camera_.shoot(captions, kPaper, size, Rect(0, 0, size.width, size.height));
  for (size_t i = 0; i < count; ++i) image.paste(cells_[first + i].picture, left(i), top(i));
  return image;
}

// A long caption is set smaller, and then loses its middle.
void ContactSheet::letter(DrawList& list, const std::string& caption, Point middle) const {
  std::string text = caption;
  for (size_t kept = caption.size() / 2; !text.empty(); --kept) {
    // Painted at full size into a list that is thrown away, just to measure the width.
    DrawList trial;
    lettering_->paint({.list = trial, .text = text});
    const float scale = std::min(1.f, layout_.cell.width / std::max(trial.bounds().width, 1.f));
    // At 0 the text is drawn however small it gets, which also ends the loop before the unsigned
    // count would wrap.
    if (scale >= kNarrowestLettering || kept == 0) {
      lettering_->paint({.list = list, .matrix = Matrix{}.translated(middle).scaled(scale), .text = text});
      return;
    }
    // Keeps equal ends of the caption: with 4 kept, "abcdefghij" becomes "abcd..ghij".
    text = caption.substr(0, kept) + ".." + caption.substr(caption.size() - kept);
  }
}

}  // namespace glowbox
