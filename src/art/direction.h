#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/art_error.h"

namespace glowbox {

// Bare words and name=value pairs. A value with spaces goes in (brackets), which nest, or in "quotes".
struct Settings {
  struct Pair {
    std::string name, value;
  };
  std::vector<std::string> words;
  std::vector<Pair> pairs;

  // Each removes what it finds, so that what nobody has understood is left over.
  bool takeWord(std::string_view word);
  std::optional<std::string> take(std::string_view name);
  bool empty() const { return words.empty() && pairs.empty(); }
};

// One line of art: `lumi sit eat at=20,0 | 6 mood=yum | 12 at=40,0`.
struct Direction {
  struct Key {
    int frame;
    Settings settings;
  };

  std::string subject;
  Settings settings;
  std::vector<Key> keys;  // in rising order
  Where where;
};

// All throw ArtError.
Settings parseSettings(std::string_view text, const Where& where);
Direction parseDirection(std::string_view text, const Where& where);
// Between `fewest` and `most` numbers, with commas between them.
std::vector<float> parseNumbers(std::string_view text, size_t fewest, size_t most, const Where& where);
float parseNumber(std::string_view text, const Where& where);
int parseWhole(std::string_view text, const Where& where);
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace glowbox
