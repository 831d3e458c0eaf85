/*
 * Builds JSON text piece by piece: each value is turned into text at once, and objects and arrays
 * join the finished texts of their members.
 */
#include "driver/json.h"

#include <cmath>
#include <cstdio>

namespace glowbox {

Json::Json(double value) {
  // %g keeps six significant digits, so 1234567.0 becomes 1.23457e+06. JSON has no infinity or
  // NaN; null stands in.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%g", value);
  text_ = std::isfinite(value) ? digits : "null";
}

Json::Json(const std::string& value) : text_("\"") {
  for (const unsigned char c : value) {
    if (c < ' ') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      text_ += escape;
      continue;
    }
    if (c == '"' || c == '\\') text_ += '\\';
    text_ += c;
  }
  text_ += '"';
}

Json Json::object(const Members& members) {
  Json json;
  for (const auto& [name, value] : members) {
    json.text_ += (json.text_.empty() ? "" : ",") + Json(std::string(name)).text_ + ":" + value.text_;
  }
  json.text_ = "{" + json.text_ + "}";
  return json;
}

Json Json::array(const std::vector<Json>& elements) {
  Json json;
  for (const Json& element : elements) json.text_ += (json.text_.empty() ? "" : ",") + element.text_;
  json.text_ = "[" + json.text_ + "]";
  return json;
}

}  // namespace glowbox
