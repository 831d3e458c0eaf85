/*
 * Turns a line of text into a call on the Driver and the result into a line of JSON. runCommand()
 * hands the line to carryOut(), which splits it, finds the name in kCommands, checks the number of
 * words and calls the function kept there. Those functions read their words, call the driver and
 * return the members of the answer. Whatever is wrong is thrown, and runCommand() alone turns it
 * into an answer.
 */
#include "driver/commands.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

#include "driver/driver.h"
#include "driver/json.h"

namespace glowbox {
namespace {

using Words = std::vector<std::string>;
using Answer = Json::Members;

// `run` may index its words up to fewestWords without a check, because carryOut() has counted
// them. A new entry in the table must keep the two in step.
struct Command {
  std::string_view usage;
  size_t fewestWords, mostWords;
  Answer (*run)(Driver&, const Words&);
};

// The whole word must be a number: "12x" stops short of the end and is refused, as is a value too
// large for the type. The test for finite values is there because from_chars reads "inf" and "nan"
// as floats.
template <class Number>
Number number(const std::string& word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
    throw DriverError("not a number: " + word);
  }
  return value;
}

// For ticks, steps and level numbers: 0 passes, -1 does not.
int count(const std::string& word) {
  const int value = number<int>(word);
  if (value < 0) throw DriverError("not a count: " + word);
  return value;
}

Json boxJson(const Rect& box) { return Json::array({box.x, box.y, box.width, box.height}); }

Json textsJson(const Words& texts) {
  return Json::array(texts, [](const std::string& text) { return text; });
}

Json soundsJson(const std::vector<Playback>& sounds) {
  return Json::array(sounds, [](const Playback& sound) {
    return Json::object({{"id", sound.id}, {"gain", sound.gain}});
  });
}

// The driver's method is a template argument, so that each use is a plain function that fits
// Command::run. One word is a path for the driver to locate, two are coordinates: "press 10 20"
// presses at (10, 20).
template <std::string (Driver::*kEvent)(Point)>
Answer pointerEvent(Driver& driver, const Words& words) {
  const Point point =
      words.size() == 1 ? driver.pointOn(words[0]) : Point{number<float>(words[0]), number<float>(words[1])};
  return {{"hit", (driver.*kEvent)(point)}};
}

template <void (Driver::*kEvent)()>
Answer deviceEvent(Driver& driver, const Words&) {
  (driver.*kEvent)();
  return {};
}

Answer tick(Driver& driver, const Words& words) {
  driver.tick(count(words[0]));
  return {};
}

Answer answer(Driver& driver, const Words& words) {
  // Checked here, since the comparison below would take any other word for a no.
  if (words[0] != "yes" && words[0] != "no") throw DriverError("neither yes nor no: " + words[0]);
  driver.answer(words[0] == "yes");
  return {};
}

Answer get(Driver& driver, const Words& words) {
  const Driver::Object object = driver.get(words[0]);
  return {{"found", object.found}, {"visible", object.visible}, {"frame", object.frame},
          {"label", object.label}, {"text", object.text},       {"box", boxJson(object.box)}};
}

Answer tree(Driver& driver, const Words&) {
  const auto entryJson = [](const Driver::TreeEntry& entry) {
    return Json::object({{"path", entry.path}, {"box", boxJson(entry.box)}, {"pressable", entry.pressable}});
  };
  return {{"objects", Json::array(driver.tree(), entryJson)}};
}

Answer game(Driver& driver, const Words& words) {
  driver.game(words[0]);
  return {};
}

Answer level(Driver& driver, const Words& words) {
  driver.level(words[0], count(words[1]));
  return {};
}

Answer play(Driver& driver, const Words& words) {
  PlayOptions options;
  // Without a word, the default of PlayOptions stands.
  if (!words.empty()) options.steps = count(words[0]);
  const PlayResult result = driver.play(options);
  // Only being stuck is an error; any other end answers with the ticks and presses so far.
  if (result.end == PlayResult::End::Stuck) throw DriverError(result.trouble);
  return {{"ticks", result.ticks}, {"presses", result.presses}};
}

Answer monkey(Driver& driver, const Words& words) {
  driver.monkey(count(words[0]));
  return {};
}

Answer log(Driver& driver, const Words&) {
  const Driver::Log log = driver.log();
  return {{"sounds", soundsJson(log.sounds)},
          {"sounding", soundsJson(log.sounding)},
          {"pages", textsJson(log.pages)},
          {"views", textsJson(log.views)},
          {"complaints", textsJson(log.complaints)},
          {"reports", textsJson(log.reports)},
          {"questions", Json::array(log.questions, [](const Question& question) { return question.title; })},
          {"quit", driver.recordings().application.hasQuit}};
}

Answer shot(Driver& driver, const Words& words) {
  driver.shot(words[0]);
  return {};
}

const std::map<std::string, Command> kCommands = {
    {"tick", {"N", 1, 1, tick}},
    {"press", {"X Y, or PATH", 1, 2, pointerEvent<&Driver::press>}},
    {"release", {"X Y, or PATH", 1, 2, pointerEvent<&Driver::release>}},
    {"click", {"X Y, or PATH", 1, 2, pointerEvent<&Driver::click>}},
    {"move", {"X Y, or PATH", 1, 2, pointerEvent<&Driver::move>}},
    {"back", {"nothing", 0, 0, deviceEvent<&Driver::back>}},
    {"deactivate", {"nothing", 0, 0, deviceEvent<&Driver::deactivate>}},
    {"activate", {"nothing", 0, 0, deviceEvent<&Driver::activate>}},
    {"answer", {"yes or no", 1, 1, answer}},
    {"get", {"PATH", 1, 1, get}},
    {"tree", {"nothing", 0, 0, tree}},
    {"game", {"MODULE", 1, 1, game}},
    {"level", {"MODULE N", 2, 2, level}},
    {"play", {"N, or nothing", 0, 1, play}},
    {"monkey", {"N", 1, 1, monkey}},
    {"log", {"nothing", 0, 0, log}},
    {"shot", {"FILE", 1, 1, shot}},
};

// Words are split at white space, so a path or file name with a space in it arrives as two. A
// blank line gives an empty name, which is reported as unknown.
Answer carryOut(Driver& driver, const std::string& line) {
  std::istringstream stream(line);
  std::string name;
  stream >> name;
  const Words words{std::istream_iterator<std::string>(stream), {}};

  const auto found = kCommands.find(name);
  if (found == kCommands.end()) throw DriverError("unknown command: " + name);
  const Command& command = found->second;
  if (words.size() < command.fewestWords || words.size() > command.mostWords) {
    throw DriverError(name + " takes " + std::string(command.usage));
  }
  return command.run(driver, words);
}

}  // namespace

// Exceptions derived from std::exception end here, so one bad command does not stop those after
// it. "tick x" answers with ok false and the error "not a number: x".
std::string runCommand(Driver& driver, const std::string& line) {
  try {
    Answer answer = carryOut(driver, line);
    // Put in front, so that "ok" leads the members whichever command ran.
    answer.insert(answer.begin(), {"ok", true});
    return Json::object(answer).text();
  } catch (const std::exception& error) {
    return Json::object({{"ok", false}, {"error", std::string(error.what())}}).text();
  }
}

}  // namespace glowbox
