#pragma once

#include <string>
#include <vector>

#include "art/library.h"
#include "host/camera.h"

namespace glowbox {

// A grid of captioned pictures, as PNG pages that can be taken in at a glance.
class ContactSheet {
 public:
  struct Layout {
    Size cell;
    int columns = 1;
  };
  // The largest cells of that shape of which `count` fit a page, unless that makes them too small to judge.
  // With `columns` at 0 it chooses their number too.
  static Layout layOut(int count, float widthToHeight, int columns = 0);

  // Any library will do: it supplies the lettering.
  ContactSheet(Camera& camera, const Library& library, Layout layout);

  Size cell() const { return layout_.cell; }
  // The picture must be of the cell's size.
  void add(Image picture, std::string caption);
  // Further pages get "-2", "-3" and so on after the name. Returns the files written.
  std::vector<std::filesystem::path> save(const std::filesystem::path& file) const;

 private:
  struct Cell {
    Image picture;
    std::string caption;
  };

  Image page(size_t first, size_t count) const;
  void letter(DrawList& list, const std::string& caption, Point middle) const;

  Camera& camera_;
  PicturePtr lettering_;
  Layout layout_;
  std::vector<Cell> cells_;
};

}  // namespace glowbox
