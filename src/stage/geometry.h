/*
 * Computes with points, boxes, affine transforms and colours as plain values: operations return a
 * new value and change nothing in place. Transforms compose from the outside in, so parent * child
 * takes the child's coordinates into the parent's, and calling a Matrix applies it to a point or a
 * box. An empty box is a valid value: intersection() can yield one, and the other operations pass
 * it on without giving it any area.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glowbox {

struct Point {
  float x = 0, y = 0;

  Point operator+(Point p) const { return {x + p.x, y + p.y}; }
  Point operator-(Point p) const { return {x - p.x, y - p.y}; }
  Point operator*(float f) const { return {x * f, y * f}; }
  bool operator==(const Point&) const = default;
};

// An empty rectangle holds no point and meets nothing.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside, so of two boxes that touch at x = 10 only the right
  // one holds a point there.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool meets(const Rect& r) const { return !intersection(r).empty(); }
  // Still empty if it was.
  Rect widened(float by) const {
    return empty() ? Rect{} : Rect{x - by, y - by, width + 2 * by, height + 2 * by};
  }

  Rect intersection(const Rect& r) const {
    const float left = std::max(x, r.x), top = std::max(y, r.y);
    // Boxes that do not meet give a negative size, which counts as empty: 0 to 10 and 15 to 20
    // give a width of -5.
    return {left, top, std::min(right(), r.right()) - left, std::min(bottom(), r.bottom()) - top};
  }
  Rect united(const Rect& r) const {
    // Skipping empty boxes lets a union start from Rect{} without drawing the origin into it.
    if (empty()) return r;
    if (r.empty()) return *this;
    const float left = std::min(x, r.x), top = std::min(y, r.y);
    return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
  }
  bool operator==(const Rect&) const = default;
};

inline float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// An affine transform, as in SVG: x' = ax + cy + tx, y' = bx + dy + ty.
// translated(), rotated() and scaled() each add a step in the local frame.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the transformed rectangle.
  Rect operator()(const Rect& r) const {
    if (r.empty()) return {};
    const Point middle = (*this)(r.centre());
    // A quarter turn has a = d = 0 and b and c of size 1, so a box of 20 by 10 becomes 10 by 20
    // about the same middle.
    const float width = std::abs(a) * r.width + std::abs(c) * r.height;
    const float height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
  }
  Matrix operator*(const Matrix& m) const {
    // The right-hand matrix acts on a point first, then this one.
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }

  Matrix translated(Point p) const { return *this * Matrix{1, 0, 0, 1, p.x, p.y}; }
  Matrix scaled(float sx, float sy) const { return *this * Matrix{sx, 0, 0, sy, 0, 0}; }
  Matrix scaled(float s) const { return scaled(s, s); }
  Matrix rotated(float degrees) const {
    // Skips the sine and cosine, so an unturned matrix stays exactly equal to itself.
    if (degrees == 0) return *this;
    const float sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return *this * Matrix{cosine, sine, -sine, cosine, 0, 0};
  }

  // A collapsed transform has no inverse; its result then sends every point out of reach.
  Matrix inverse() const {
    const float det = a * d - b * c;
    // Avoids dividing by almost zero. Every point maps to (1e9, 1e9), which lies in no ordinary
    // box.
    if (std::abs(det) < 1e-9f) return {0, 0, 0, 0, 1e9f, 1e9f};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  Point origin() const { return {tx, ty}; }
  // The longer of the two transformed unit axes, so scaling by 2 and 3 gives 3.
  float magnification() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
  bool operator==(const Matrix&) const = default;
};

struct Colour {
  float red = 0, green = 0, blue = 0, alpha = 1;

  static constexpr Colour rgb(unsigned hex, float alpha = 1) {
    // 0xFF8000 gives red 1, green 128 / 255, about 0.5, and blue 0.
    return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
  }
  bool operator==(const Colour&) const = default;
};

}  // namespace glowbox
