#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "stage/draw_list.h"

namespace glowbox {

// Where and when a picture is painted.
struct Easel {
  DrawList& list;
  Matrix matrix;
  int frame = 0;          // how far the picture's own action has come, from 0
  int clock = 0;          // the stage's ticks, for what lives on regardless: breathing, blinking
  std::string_view text;  // what a text field says
  // If set, a puppet calls this at each of its sockets, at the socket's depth, with its place on the stage.
  const std::function<void(std::string_view socket, const Matrix&)>* atSocket = nullptr;
};

// What a clip shows by itself: a drawing, a puppet's performance, a text, a snapshot. Never changes once
// made.
class Picture {
 public:
  virtual ~Picture() = default;

  virtual void paint(const Easel& easel) const = 0;
  // Adds every drawing that paint() may ever use, when the picture is shown at `scale`.
  virtual void collect(float scale, Needs& needs) const = 0;
};
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace glowbox
