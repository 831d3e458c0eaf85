#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "art/direction.h"
#include "stage/picture.h"

namespace glowbox {

// What a performance is made from.
class Wardrobe {
 public:
  virtual ~Wardrobe() = default;
  // `skin` is a list of style classes. Null if there is no such drawing.
  virtual const Drawing* drawing(std::string_view id, std::string_view skin) = 0;
  // A prop or a garment, from a line of art: a drawing or another puppet, with its motion. Throws ArtError.
  virtual PicturePtr picture(std::string_view line, const Where& where) = 0;
};

// How a performance lies in time. Easel::frame and the direction's keys count from 0.
struct Pace {
  int frames = 0;     // the action is stretched to so many frames; 0 leaves it its own length
  bool loops = true;  // else it holds its last key
};

// The puppets and their actions, from .puppets files. A cast also knows all that its parent knows.
class Cast {
 public:
  Cast(const std::vector<std::filesystem::path>& files, const Cast* parent);
  ~Cast();

  bool has(std::string_view puppet) const;
  bool hasSocket(std::string_view puppet, std::string_view socket) const;
  // The direction's subject is the puppet. Throws ArtError for whatever it does not understand.
  PicturePtr perform(const Direction& direction, Pace pace, Wardrobe& wardrobe) const;

 private:
  struct Troupe;
  std::unique_ptr<Troupe> troupe_;
};

}  // namespace glowbox
