#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/clip.h"

// A path is names joined by dots. Each is an instance name or a clip's class, sought at any depth below the
// one before, topmost first.
namespace glowbox {

std::vector<Clip*> seekAll(const Clip& from, std::string_view path);
// The first match, or null.
Clip* seek(const Clip& from, std::string_view path);

// A point where a press names the clip or something in it, as near to its middle as there is one.
std::optional<Point> pressPoint(const Clip& clip);

// The named objects inside a clip that can be seen, bottom first, each before its children.
std::vector<Clip*> seenObjects(const Clip& from);

}  // namespace glowbox
