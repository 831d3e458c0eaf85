/*
 * Plays a level through the driver and turns it into captioned pictures. The driver reports its
 * moves to a Reporter, which gathers waits and rubs and pictures other moves at once, after
 * thinning out what was gathered before them. Pictures go to an Album, which adds them to a
 * contact sheet or writes each to its own file. The closing picture must follow the play, as it
 * also releases the last gathered action.
 */
#include "walkthrough_sheet.h"

#include <cstdio>
#include <fstream>

#include "driver/driver.h"
#include "driver/walkthrough.h"
#include "sheet/contact_sheet.h"

namespace glowbox {
namespace {

constexpr int kColumns = 3;
// The pointer's hand would otherwise lie over whoever acts.
constexpr Point kOutOfTheWay{799, 479};
// A wait shorter than this is only a bubble opening.
constexpr int kShortestAction = 16;
// An action of 16 to 53 ticks gets 2 pictures, one of 54 gets 3, and from 162 ticks on it stays at
// 9.
constexpr int kTicksPerMoment = 18, kFewestMoments = 2, kMostMoments = 9;

// Where the pictures go: a contact sheet, or one file each.
struct Album {
  Size cell;
  std::function<void(Image, std::string)> add;
};

// Picks the moments worth a picture as a walkthrough goes by.
class Reporter {
 public:
  Reporter(Driver& driver, Album album, Rect view)
      : driver_(driver), album_(std::move(album)), view_(view), start_(driver.stage().ticks()) {}

  void observe(const Move& move) {
    if (move.kind == Move::Kind::Wait && !driver_.stage().dragged().exists()) driver_.move(kOutOfTheWay);
    // Rubbing goes on for many ticks, so it is sampled like an action.
    if (move.kind == Move::Kind::Wait) return action_.push_back(now("after " + lastMove_));
    if (move.kind == Move::Kind::Rub) return action_.push_back(now(lastMove_ = move.describe()));
    lastMove_ = move.describe();
    show(move.kind == Move::Kind::Press ? move.reason + ": " + lastMove_ : lastMove_);
  }

  void show(const std::string& caption) {
    // The gathered action came before this moment, so its pictures must go in first.
    endAction();
    develop(now(caption));
  }

 private:
  // Keeps what is needed to shoot the scene later, when the stage has moved on. Moments that are
  // dropped never cost an image.
  struct Moment {
    DrawList list;
    Colour background;
    std::string caption;
  };

  Moment now(const std::string& caption) const {
    const Stage& stage = driver_.stage();
    Moment moment{{}, stage.colour(), "tick " + std::to_string(stage.ticks() - start_) + ", " + caption};
    stage.paint(moment.list);
    return moment;
  }

  void endAction() {
    const std::vector<Moment> action = std::exchange(action_, {});
    const int ticks = static_cast<int>(action.size());
    if (ticks < kShortestAction) return;
    const int moments = std::clamp(ticks / kTicksPerMoment, kFewestMoments, kMostMoments);
    // The picks are spread evenly and leave out the first tick: 54 ticks give 3 moments, at
    // indices 13, 27 and 40.
    for (int i = 1; i <= moments; ++i) develop(action[i * ticks / (moments + 1)]);
  }

  void develop(const Moment& moment) {
    album_.add(driver_.camera().shoot(moment.list, moment.background, album_.cell, view_), moment.caption);
  }

  Driver& driver_;
  Album album_;
  Rect view_;
  int start_;
  std::string lastMove_ = "the start";
  std::vector<Moment> action_;
};

}  // namespace

std::vector<std::filesystem::path> previewWalkthrough(const PreviewOptions& options, std::string& trouble) {
  Driver driver({.seed = static_cast<unsigned>(options.seed)});
  driver.level(options.module, options.level);

  const Rect view = options.view.value_or(kStageRect);
  const Library lettering({});
  // How many pictures will come is not known before the play, so the columns are settled here and
  // the sheet grows by rows and pages.
  ContactSheet sheet(
      driver.camera(), lettering,
      ContactSheet::layOut(1, view.width / view.height, options.columns ? options.columns : kColumns));
  std::vector<std::filesystem::path> files;
  std::ofstream key;
  Album album{sheet.cell(),
              [&](Image picture, std::string caption) { sheet.add(std::move(picture), caption); }};
  if (options.apart) {
    const std::filesystem::path& out = options.output;
    const auto named = [&](const std::string& ending) {
      return out.parent_path() / (out.stem().string() + ending);
    };
    files.push_back(named(".txt"));
    key.open(files.back());
    // The lambda copies named, which ends with this block, while the album is used until the last
    // picture. The key file already stands in files, so the first picture gets -001.
    album = {Size(view.width / 2, view.height / 2), [&, named](Image picture, const std::string& caption) {
               char number[16];
               std::snprintf(number, sizeof number, "-%03zu", files.size());
               files.push_back(named(number + out.extension().string()));
               picture.savePng(files.back());
               key << files.back().filename().string() << '\t' << caption << '\n';
             }};
  }
  Reporter reporter(driver, album, view);
  trouble = driver.play({.observer = [&](const Move& move) { reporter.observe(move); }}).trouble;
  reporter.show("the end");
  // Complaints follow one to a line, so trouble can be filled even when the play itself reported
  // none.
  for (const std::string& complaint : driver.log().complaints) {
    trouble += (trouble.empty() ? "" : "\n") + complaint;
  }
  if (options.apart) return files;
  return sheet.save(options.output);
}

}  // namespace glowbox
