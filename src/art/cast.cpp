#include "art/cast.h"

namespace glowbox {

struct Cast::Troupe {};

Cast::Cast(const std::vector<std::filesystem::path>&, const Cast*) {}
Cast::~Cast() = default;
bool Cast::has(std::string_view) const { return false; }
bool Cast::hasSocket(std::string_view, std::string_view) const { return false; }
PicturePtr Cast::perform(const Direction&, Pace, Wardrobe&) const { return nullptr; }

}  // namespace glowbox
