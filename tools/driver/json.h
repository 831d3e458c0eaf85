#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glowbox {

// A JSON value, kept as its text on one line.
class Json {
 public:
  using Members = std::vector<std::pair<std::string_view, Json>>;

  Json(bool value) : text_(value ? "true" : "false") {}
  Json(int value) : text_(std::to_string(value)) {}
  Json(double value);
  Json(const std::string& value);
  Json(const char*) = delete;  // would be taken for true

  static Json object(const Members& members);

  template <class Items, class Convert>
  static Json array(const Items& items, Convert convert) {
    std::vector<Json> elements;
    for (const auto& item : items) elements.push_back(convert(item));
    return array(elements);
  }
  static Json array(const std::vector<Json>& elements);

  const std::string& text() const { return text_; }

 private:
  Json() = default;

  std::string text_;
};

}  // namespace glowbox
