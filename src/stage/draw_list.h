#pragma once

#include <vector>

#include "stage/drawing.h"

namespace glowbox {

struct Glow {
  Colour colour;
  float radius = 0;  // in stage pixels; 0 is no glow

  bool operator==(const Glow&) const = default;
};

// One step of drawing a frame, in stage space. Brackets nest.
struct DrawOp {
  enum class Kind {
    Sprite,      // `drawing` through `matrix`, at `alpha`
    BeginCrop,   // until EndCrop, only what lies within `rect` shows
    EndCrop,     //
    BeginLayer,  // what follows is flattened, given `glow` around it, and shown at `alpha`
    BeginMask,   // optional, last in a layer: the layer shows only where what follows is drawn
    EndLayer,
  };

  Kind kind = Kind::Sprite;
  const Drawing* drawing = nullptr;
  Matrix matrix;
  float alpha = 1;
  Rect rect;
  Glow glow;

  bool operator==(const DrawOp&) const = default;
};

// Equal lists draw equal frames.
struct DrawList {
  std::vector<DrawOp> ops;

  void sprite(const Drawing& drawing, const Matrix& matrix, float alpha = 1) {
    if (alpha > 0) ops.push_back({.drawing = &drawing, .matrix = matrix, .alpha = alpha});
  }
  void beginCrop(const Rect& rect) { ops.push_back({.kind = DrawOp::Kind::BeginCrop, .rect = rect}); }
  void endCrop() { ops.push_back({.kind = DrawOp::Kind::EndCrop}); }
  void beginLayer(float alpha, const Glow& glow = {}) {
    ops.push_back({.kind = DrawOp::Kind::BeginLayer, .alpha = alpha, .glow = glow});
  }
  void beginMask() { ops.push_back({.kind = DrawOp::Kind::BeginMask}); }
  void endLayer() { ops.push_back({.kind = DrawOp::Kind::EndLayer}); }

  // The box around the sprites, and whether one of them has ink at the point. Both respect crops, and the
  // ink respects masks too. A margin widens each sprite's box before its crop cuts it.
  Rect bounds(float margin = 0) const;
  bool covers(Point point) const;

  bool operator==(const DrawList&) const = default;
};

}  // namespace glowbox
