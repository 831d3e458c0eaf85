/*
 * Parses a line of art into a subject, its settings and its keys, and holds the number and list
 * parsers that go with it. parseDirection cuts the line at each "|" outside brackets and quotes,
 * and parseSettings cuts each part at blanks into words and name=value pairs. Readers then take
 * settings out one by one, so that what is left over can be told. Faults are thrown as ArtError
 * with the given place.
 */
#include "art/direction.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glowbox {
namespace {

// Splits at the separators that stand outside brackets and quotes.
std::vector<std::string_view> splitOutside(std::string_view text, std::string_view separators,
                                           const Where& where) {
  // The pieces are views into `text`, which must outlive them. There is at least one, and
  // separators side by side give empty pieces.
  std::vector<std::string_view> pieces;
  int depth = 0;
  bool quoted = false;
  size_t start = 0;
  // Stops as soon as a bracket closes that was never opened, so ")(" is refused although its
  // counts balance.
  for (size_t i = 0; i < text.size() && depth >= 0; ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) continue;
    depth += (text[i] == '(') - (text[i] == ')');
    if (depth == 0 && separators.find(text[i]) != text.npos) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (depth != 0 || quoted)
    throw ArtError(where, "unmatched bracket or quote in \"" + std::string(text) + "\"");
  pieces.push_back(text.substr(start));
  return pieces;
}

// Strips one layer only: "((a b))" becomes "(a b)", whose inner brackets are left for a later
// parse.
std::string_view unwrapped(std::string_view value) {
  const bool wrapped = value.size() >= 2 && ((value.front() == '(' && value.back() == ')') ||
                                             (value.front() == '"' && value.back() == '"'));
  return wrapped ? value.substr(1, value.size() - 2) : value;
}

std::string takeFirstWord(Settings& settings, const Where& where, const char* what) {
  if (settings.words.empty()) throw ArtError(where, std::string("expected ") + what);
  std::string first = std::move(settings.words.front());
  settings.words.erase(settings.words.begin());
  return first;
}

}  // namespace

bool Settings::takeWord(std::string_view word) { return std::erase(words, word) > 0; }

// The last mention wins, so that a template's user can overrule it.
std::optional<std::string> Settings::take(std::string_view name) {
  std::optional<std::string> value;
  for (const Pair& pair : pairs)
    if (pair.name == name) value = pair.value;
  // Removes the overruled mentions too: "x=1 x=2" yields 2 and leaves no x behind.
  std::erase_if(pairs, [&](const Pair& pair) { return pair.name == name; });
  return value;
}

Settings parseSettings(std::string_view text, const Where& where) {
  Settings settings;
  for (const std::string_view token : splitOutside(text, " \t\r\n", where)) {
    if (token.empty()) continue;
    // The first '=' divides, so "a=b=c" is the name a with the value "b=c".
    const size_t equals = token.find('=');
    if (equals == token.npos)
      settings.words.emplace_back(token);
    else
      settings.pairs.push_back(
          {std::string(token.substr(0, equals)), std::string(unwrapped(token.substr(equals + 1)))});
  }
  return settings;
}

// "ball x=1 | 10 x=5" has the subject ball, the setting x=1 and one key at frame 10 with x=5. The
// frames after the bars must rise strictly.
Direction parseDirection(std::string_view text, const Where& where) {
  const auto pieces = splitOutside(text, "|", where);
  Direction direction{.settings = parseSettings(pieces.front(), where), .where = where};
  direction.subject = takeFirstWord(direction.settings, where, "the name of something to show");
  for (size_t i = 1; i < pieces.size(); ++i) {
    Settings settings = parseSettings(pieces[i], where);
    const int frame = parseWhole(takeFirstWord(settings, where, "a frame number after |"), where);
    if (!direction.keys.empty() && frame <= direction.keys.back().frame)
      throw ArtError(where, "the key at frame " + std::to_string(frame) + " is out of order");
    direction.keys.push_back({frame, std::move(settings)});
  }
  return direction;
}

float parseNumber(std::string_view text, const Where& where) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number, so blanks around it and a leading '+' are refused. The
  // comparison is negated so that NaN, which compares false with everything, is refused as well.
  if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) < 1e6f))
    throw ArtError(where, "\"" + std::string(text) + "\" is not a number");
  return number;
}

// "3.0" passes as 3. parseNumber's limit of a million keeps the value well within an int, and in a
// range where a float holds whole numbers exactly.
int parseWhole(std::string_view text, const Where& where) {
  const float number = parseNumber(text, where);
  if (number != std::round(number))
    throw ArtError(where, "\"" + std::string(text) + "\" is not a whole number");
  return int(number);
}

std::vector<float> parseNumbers(std::string_view text, size_t fewest, size_t most, const Where& where) {
  std::vector<float> numbers;
  // An empty text gives one empty piece, which parseNumber refuses, so even `fewest` = 0 does not
  // admit it.
  for (const std::string& piece : split(text, ',')) numbers.push_back(parseNumber(piece, where));
  if (numbers.size() < fewest || numbers.size() > most)
    throw ArtError(where, "expected " + std::to_string(most) + " numbers, not \"" + std::string(text) + "\"");
  return numbers;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // With <=, a separator at the end still yields a last empty piece: "a," gives "a" and "". An
  // empty text gives one empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace glowbox
