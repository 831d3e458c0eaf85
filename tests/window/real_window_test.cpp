/*
 * Drives the built program from outside, through mouse, keys and screen pictures, and checks it
 * against an in-process twin that gets the same input. A step such as click or escape stores the
 * twin's picture from before the press; await then moves the twin on and polls the real screen
 * until the pixels that should have changed look like the twin's. The tests play a first wish,
 * open the games from an installed and moved copy, and start copies with damaged art to read their
 * error reports.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "art/sheets.h"
#include "desktop.h"
#include "driver/driver.h"
#include "driver/walkthrough.h"
#include "host/camera.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 90s, kGlance = 30ms;
constexpr int kLikeColour = 40;
constexpr double kLikePicture = 0.85;
constexpr int kPreloaderTicks = 90, kSettlingTicks = 20;

// Compares the three low bytes and leaves the top one out. Channels 39 apart still match; 40 apart
// do not.
bool alike(std::uint32_t one, std::uint32_t other) {
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)) < kLikeColour;
  });
}

// Asks before looking at the clock, so the condition is tried at least once, then again after each
// pause until the patience runs out.
bool eventually(const std::function<bool()>& holds) {
  for (const auto end = std::chrono::steady_clock::now() + kPatience; !holds();
       std::this_thread::sleep_for(kGlance)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

// The program is known only by what its window shows. A twin without a window is given the same presses, and
// tells where things are and what they should look like.
class RealWindow : public testing::Test {
 protected:
  void start(const fs::path& program) {
    // Started from the root directory, so the program cannot lean on the test's working directory
    // to find its files.
    game.emplace("env -C / " + desktop.here("SDL_AUDIODRIVER=dummy '" + program.string() + "' --fullscreen"));
    before = desktop.look();
  }

  // The picture must be taken before the twin is pressed, or await would find nothing changed. The
  // point is kept so that the press can be repeated.
  void click(std::string_view path) {
    before = twinsPicture();
    clicked = twin.pointOn(path);
    twin.move(clicked);
    twin.click(clicked);
    desktop.click(clicked);
  }

  void escape() {
    before = twinsPicture();
    twin.back();
    desktop.type("Escape");
  }

  // Until the object's box looks as the twin's does so many ticks on, wherever that differs from before.
  void await(
      std::string_view path, int ticks = kSettlingTicks, const std::function<void()>& meanwhile = [] {}) {
    // The twin jumps ahead at once, while the program gets there in its own time.
    twin.tick(ticks);
    const Image expected = twinsPicture();
    const Rect box = twin.clip(path).box().intersection(kStageRect);
    const auto shows = [&] {
      const Image seen = desktop.look();
      int changed = 0, matched = 0;
      for (int y = box.y; y < box.bottom(); ++y) {
        for (int x = box.x; x < box.right(); ++x) {
          // Pixels that look the same before and after prove nothing and are left out.
          if (alike(expected.rgbAt(x, y), before.rgbAt(x, y))) continue;
          ++changed;
          matched += alike(expected.rgbAt(x, y), seen.rgbAt(x, y));
        }
      }
      // With 1000 changed pixels, more than 850 must match. With none changed, 0 > 0 is false, so
      // awaiting something that the last step left unaltered runs into the timeout.
      return matched > kLikePicture * changed;
    };
    // The comma expression runs meanwhile after each look that failed and then counts as false, so
    // polling goes on. A program that has ended stops the polling too, but is a failure.
    if (eventually([&] { return game->status() || shows() || (meanwhile(), false); }) && !game->status())
      return;

    const fs::path picture = programFolder() / "real_window_failure.png";
    desktop.look().savePng(picture);
    // The output is read only once the program has ended; from a running one the read would block.
    throw std::runtime_error("never saw " + std::string(path) + ", but " + picture.string() + "\n" +
                             (game->status() ? game->readRest() : ""));
  }

  // A button that is still arriving does not answer, so it is clicked until it does.
  void passTheStartButton() {
    await("start2", kPreloaderTicks);
    click("start2");
    await("btn_Games.Bublin", 1, [this] { desktop.click(clicked); });
  }

  void openGame(const std::string& module) {
    click("btn_Games." + module);
    await("BtnPlay");
  }

  void quitFromTheMenu() {
    escape();
    await("btnYes");
    const Point yes = twin.pointOn("btnYes");
    // Pressed again at every poll, since the dialog may not answer the first time; the program's
    // end is the sign that it did.
    ASSERT_TRUE(eventually([&] { return desktop.click(yes), game->status().has_value(); }));
    EXPECT_EQ(game->status(), 0);
    EXPECT_EQ(game->readRest(), "") << "a missing file or a failed drawing is reported there";
  }

  // Shot at the size of the virtual screen, so one pair of coordinates fits both pictures.
  Image twinsPicture() { return twin.camera().shoot(twin.stage(), {800, 480}); }

  Desktop desktop;
  Driver twin;
  std::optional<Process> game;
  Image before;
  Point clicked;
};

TEST_F(RealWindow, MouseAndKeysMeetTheFirstWishAndQuit) {
  start(programFolder() / "glowbox");
  passTheStartButton();
  EXPECT_TRUE(eventually([&] { return desktop.showsAnIcon(); }));
  openGame("Bublin");
  click("BtnPlay");
  await("btnStart");
  click("btnStart");
  await("hintH", 2 * kTicksPerSecond);

  click("bucket");
  // The next press goes to the middle of the box rather than to what pointOn gives, so it bypasses
  // click and has to renew the before picture itself.
  twin.tick();
  before = twinsPicture();
  const Point lumi = twin.clip("baby1.babyhit").box().centre();
  twin.click(lumi);
  desktop.click(lumi);
  await("scoreText");
  EXPECT_EQ(twin.get("scoreText").text, "100");

  escape();
  await("btn_Games.Bublin");
  quitFromTheMenu();
}

// The space in the new folder's name also tests that paths with spaces work.
TEST_F(RealWindow, InstalledCopyOpensEveryGameAfterItIsMoved) {
  const TemporaryFolder scratch("glowbox-");
  const fs::path prefix = scratch.path() / "moved here";
  const std::string install = CMAKE_PROGRAM " --install '" + programFolder().string() + "' --prefix '" +
                              (scratch.path() / "first").string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  fs::rename(scratch.path() / "first", prefix);
  EXPECT_TRUE(fs::exists(prefix / "share/applications/glowbox.desktop"));
  EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/glowbox.svg"));
  // A link would lead back to the build folder, and the copy would not stand alone.
  EXPECT_FALSE(fs::is_symlink(prefix / "lib/glowbox/assets"));

  start(prefix / "bin/glowbox");
  passTheStartButton();
  for (const Walkthrough& level : walkthroughs()) {
    if (level.module == twin.shell().classname()) continue;
    openGame(level.module);
    escape();
    await("btn_Games." + level.module);
  }
  // Has to be read while the program runs. A mapped file from the build folder would mean that the
  // moved copy still loads something from there.
  std::ifstream maps("/proc/" + std::to_string(game->id()) + "/maps");
  for (std::string line; std::getline(maps, line);)
    EXPECT_THAT(line, Not(testing::HasSubstr(programFolder())));
  quitFromTheMenu();
}

// The program beside its own copy of the shell's art, to be damaged.
struct ProgramCopy {
  // Libraries, digests, sounds and the other art are linked to save copying. The shell's art is
  // copied as real files because the tests alter it, and writing through a link would damage the
  // build's own.
  ProgramCopy() {
    fs::create_directories(folder / "assets");
    for (const auto& file : fs::directory_iterator(programFolder())) {
      const std::string name = file.path().filename();
      if (name.ends_with(".so") || name.ends_with(".digest") || name == "sounds")
        fs::create_symlink(file, folder / name);
    }
    fs::copy_file(programFolder() / "glowbox", folder / "glowbox");
    for (const auto& art : fs::directory_iterator(programFolder() / "assets")) {
      const fs::path to = folder / "assets" / art.path().filename();
      if (art.path().filename() == "shell")
        fs::copy(art, to);
      else
        fs::create_directory_symlink(fs::canonical(art), to);
    }
  }
  void replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = readFile(folder / "assets/shell" / file);
    // Changes the first occurrence only. If the text is not in the file, find gives npos and
    // replace throws, so a case that no longer fits the art cannot pass unnoticed.
    text.replace(text.find(from), from.size(), to);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program starts.
    std::ofstream(folder / "assets/shell" / file) << text;
  }

  // Must come before folder, which is initialised from it; its destructor removes the whole copy.
  const TemporaryFolder place{"glowbox-copy-"};
  const fs::path& folder = place.path();
};

TEST_F(RealWindow, DamagedArtEndsTheProgramWithItsFileAndLine) {
  using Damage = void (*)(const ProgramCopy&);
  const std::pair<Damage, const char*> cases[] = {
      {[](const ProgramCopy& copy) { fs::remove(copy.folder / "assets/shell/icon.svg"); }, "icon.svg:1: "},
      {[](const ProgramCopy& copy) { copy.replace("icon.svg", R"(width="120")", R"(width="1e7")"); },
       R"(icon.svg:3: "icon" has no sensible size)"},
      {[](const ProgramCopy& copy) {
         copy.replace("preloader.yaml", "GoButton on=61-", "GoButton on=61-[]");
       },
       "preloader.yaml:29: "},
      {[](const ProgramCopy& copy) { fs::remove(copy.folder / "assets/shell/shell.yaml"); },
       "assets/shell:1: no clip SWCClass"},
      {[](const ProgramCopy& copy) { copy.replace("preloader.yaml", "- start2:", "- start3:"); },
       "assets/shell:1: no start button start2"},
  };
  for (const auto& [damage, report] : cases) {
    SCOPED_TRACE(report);
    // Made anew for each case, so that one damage does not hide behind another.
    const ProgramCopy copy;
    damage(copy);
    start(copy.folder / "glowbox");
    ASSERT_TRUE(eventually([&] { return game->status().has_value(); }));
    // Tells an orderly exit from death by a signal, for which WEXITSTATUS below would mean
    // nothing.
    EXPECT_TRUE(WIFEXITED(*game->status())) << "no crash";
    EXPECT_EQ(WEXITSTATUS(*game->status()), EXIT_FAILURE);
    EXPECT_THAT(game->readRest(), testing::HasSubstr(report));
  }
}

}  // namespace
}  // namespace glowbox
