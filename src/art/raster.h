#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/drawing.h"

// All that the game asks of a vector graphics library.
namespace glowbox {

// The style of all lettering, as SVG attributes.
constexpr const char* kLettering = R"(font-family="Quicksand" font-weight="700")";

// A drawing from the inside of an <svg> element. Nothing is parsed until it is first needed.
std::unique_ptr<Drawing> drawingFromSvg(std::string name, std::function<std::string()> content);

// How far one letter moves the pen, at a font size of 1.
float letterAdvance(const std::string& letter);

}  // namespace glowbox
