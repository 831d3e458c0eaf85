#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "art/art_error.h"
#include "art/drawing_store.h"
#include "stage/drawing.h"

namespace glowbox {

// The drawings of some SVG sheets, and of its parent's.
class Sheets {
 public:
  // Throws ArtError.
  Sheets(const std::vector<std::filesystem::path>& sheets, const std::vector<std::filesystem::path>& styles,
         const Sheets* parent);

  // `skin` is a list of style classes. Null if there is no such drawing. Any thread may ask.
  const Drawing* drawing(std::string_view id, std::string_view skin = {}) const;
  // In the order of the sheets.
  std::vector<std::string> names() const;
  // Whether it made that drawing, rather than its parent.
  bool owns(const Drawing* drawing) const;

 private:
  friend class SheetReader;

  // A top-level element of a sheet as text. Ids carry the sheet's mark, so that those of two sheets never
  // meet.
  struct Element {
    struct Link {
      std::string id;
      Where where;
      size_t offset;  // where in `text` the mark of the target's sheet belongs
      const Element* target = nullptr;
    };
    std::string id, mark, text;
    Where where;
    bool styled = false;
    std::vector<Link> links;
  };

  const Element* element(std::string_view id) const;
  Source document(const Element& element, const std::string& skin) const;

  const Sheets* parent_;
  std::string style_;
  // The style element that every styled drawing's document begins with.
  std::unique_ptr<const SharedText> styleElement_;
  std::deque<Element> elements_;
  // Hashed: a puppet's parts are looked for by long names, many of which share their beginning.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, const Element*, NameHash, std::equal_to<>> byId_;
  mutable std::mutex mutex_;
  mutable std::unordered_map<std::string, std::unique_ptr<Drawing>> drawings_;
  mutable std::unordered_set<const Drawing*> made_;
};

// Throws ArtError.
std::string readFile(const std::filesystem::path& file);

}  // namespace glowbox
