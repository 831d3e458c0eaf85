#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/art_error.h"
#include "art/drawing_store.h"
#include "stage/drawing.h"

// All that the game asks of a vector graphics library.
namespace glowbox {

// Whether a drawing that shows nothing is a fault. A skin may hide the whole of one.
enum class Ink { Required, Optional };

// A drawing from the inside of an <svg> element, whose shared part comes first. Nothing is parsed until it is
// first needed. One from an art file, which is `where`, must have a sensible size: measuring it throws
// ArtError otherwise.
std::unique_ptr<Drawing> drawingFromSvg(std::string name, std::optional<Where> where, Ink ink,
                                        std::function<Source()> content);

// How far one letter moves the pen, at a font size of 1.
float letterAdvance(const std::string& letter);

}  // namespace glowbox
