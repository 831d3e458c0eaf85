/*
 * Turns the command line into PreviewOptions, throwing on the first word that it cannot use. The
 * parser deals with flags and subjects itself and hands an option with one value to setValue().
 * Numbers go through scan(), which accepts a value only if all of it was read. Where an option
 * that sets one value is repeated, the last one wins; subjects and --set changes add up.
 */
#include "options.h"

#include <cstdio>

#include "stage/stage.h"

namespace glowbox {

// The defaults in brackets are copies and must be kept in step: 12 and 4 with kStripMoments and
// kLabelMoments in takes.cpp, preview.png and 1600x960 with PreviewOptions.
const char* const kPreviewHelp = R"(Draws art through the game's renderer into a PNG. No scripts run.

usage: preview [OPTIONS] SUBJECT...
       preview --walkthrough MODULE N [--seed N] [--columns N] [--view X,Y,W,H] [--apart] [-o FILE]

A SUBJECT is a clip class, a line of art in quotes (docs/art.md), a sheet (all drawings of that .svg) or
a clip file (all classes of that .yaml). Several go side by side, at one scale.
A walkthrough plays level N in the real game, and shows each wish, each carry and each action.

  --in FOLDER        put assets/FOLDER, a game's or the shell's, on top of cast/ and common/
  -o FILE            where to write (preview.png); a long sheet goes on in FILE-2.png and so forth

what to show
  --strip            a film strip of the clip's frames, or of the action that it shows
  --labels           every label; several moments of those that move
  --moments N        pictures in a strip (12), or for each label (4)
  --length N         ticks that a strip covers (as long as the action)
  --frame F          first go to that frame or label
  --set PATH=F       first send the child at PATH (names and dots) to a frame or label,
                     or make it `hidden` or `shown`; may be repeated
  --ticks N          then let N ticks pass

how to show it
  --stage            the whole stage, in place of a frame fitted to the subject
  --view X,Y,W,H     that part of the stage
  --size WxH         of a single picture of the stage (1600x960)
  --columns N        pictures in a row; fewer are larger
  --background RRGGBB
  --areas            outline the boxes of touch areas
  --apart            a walkthrough's pictures one a file, at half size and without captions:
                     FILE-001.png and so on, and their captions in FILE.txt

examples
  preview "lumi stand wave" "liam sit idle" bucket
  preview --strip "lumi sit eat" -o eat.png
  preview --in bublin --labels Mc_boysitting_103
  preview --in bublin --stage Step1_Bublin --set baby1=happy --ticks 10 --areas
  preview assets/common/hud.svg
  preview --walkthrough Bublin 1 -o beach.png
  preview --walkthrough Bublin 1 --apart -o naming/beach.png
)";

namespace {

[[noreturn]] void reject(const std::string& option, const std::string& value, const char* expected) {
  throw std::runtime_error(option + " takes " + expected + ", not '" + value + "'");
}

// Reads the whole of a value, or rejects it.
template <class... Fields>
void scan(const std::string& option, const std::string& value, const char* expected,
          const std::string& format, Fields*... fields) {
  // The added %c catches leftovers: "12" for one number gives 1 conversion and passes, "12x" gives
  // 2 and "x" gives 0, and both are rejected. The format must have one conversion for each field,
  // of its type; it is put together at run time, so the compiler cannot check it.
  char rest = 0;
  if (std::sscanf(value.c_str(), (format + "%c").c_str(), fields..., &rest) != sizeof...(Fields)) {
    reject(option, value, expected);
  }
}

// Six characters at most go into the number, so it cannot overflow an int. "1234567" leaves its 7
// to the added %c and is rejected. Zero passes.
int count(const std::string& option, const std::string& value) {
  int number = 0;
  scan(option, value, "a count", "%6d", &number);
  if (number < 0) reject(option, value, "a count");
  return number;
}

void setValue(PreviewOptions& options, const std::string& option, const std::string& value) {
  if (option == "--in") {
    options.folder = value;
  } else if (option == "-o") {
    options.output = value;
  } else if (option == "--frame") {
    options.frame = value;
  } else if (option == "--ticks") {
    options.ticks = count(option, value);
  } else if (option == "--seed") {
    options.seed = count(option, value);
  } else if (option == "--length") {
    options.length = count(option, value);
  } else if (option == "--moments") {
    options.moments = count(option, value);
  } else if (option == "--columns") {
    options.columns = count(option, value);
  } else if (option == "--set") {
    // The first equals sign splits the value, and later ones belong to the frame: "baby1=happy"
    // sends baby1 to happy.
    const size_t equals = value.find('=');
    if (equals == std::string::npos) reject(option, value, "PATH=FRAME");
    options.changes.push_back({value.substr(0, equals), value.substr(equals + 1)});
  } else if (option == "--view") {
    // This replaces a view set earlier, by --stage too. It is filled before it is checked, which
    // does no harm because a rejection throws and the options are not returned.
    Rect& view = options.view.emplace();
    scan(option, value, "X,Y,W,H", "%f,%f,%f,%f", &view.x, &view.y, &view.width, &view.height);
    if (view.empty()) reject(option, value, "X,Y,W,H");
  } else if (option == "--size") {
    // Each side has four digits at most: in "10000x5" the first number stops at 1000, the next
    // character is no x, and the value is rejected.
    scan(option, value, "WxH", "%4dx%4d", &options.size.width, &options.size.height);
    if (options.size.width < 1 || options.size.height < 1) reject(option, value, "WxH");
  } else if (option == "--background") {
    // Fewer than six digits pass and count from the right, so "FF" is read as 0000FF.
    unsigned rgb = 0;
    scan(option, value, "RRGGBB", "%6x", &rgb);
    options.background = Colour::rgb(rgb);
  } else {
    throw std::runtime_error("unknown option " + option + " (try --help)");
  }
}

}  // namespace

PreviewOptions parsePreviewOptions(const std::vector<std::string>& arguments) {
  PreviewOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--help" || word == "-h") {
      // Parsing goes on after this, so a bad option later in the line still throws and no help is
      // shown.
      options.help = true;
    } else if (word == "--strip") {
      options.mode = PreviewOptions::Mode::Strip;
    } else if (word == "--labels") {
      options.mode = PreviewOptions::Mode::Labels;
    } else if (word == "--stage") {
      options.view = kStageRect;
    } else if (word == "--areas") {
      options.areas = true;
    } else if (word == "--apart") {
      // This has to be tested before the branch for one value, since it takes two words. The index
      // moves past both, so they are not read again as subjects.
      options.apart = true;
    } else if (word == "--walkthrough" && i + 2 < arguments.size()) {
      options.module = arguments[++i];
      options.level = count(word, arguments[++i]);
    } else if (!word.starts_with('-')) {
      // The next word is taken as the value whatever it looks like. That lets --view accept a
      // negative X, as in "-10,0,200,100", though it starts with a dash.
      options.subjects.push_back(word);
    } else if (i + 1 < arguments.size()) {
      setValue(options, word, arguments[++i]);
    } else {
      throw std::runtime_error(word + " is unknown or lacks its value (try --help)");
    }
  }
  return options;
}

}  // namespace glowbox
