/*
 * Loads game modules through the shell and checks what becomes of damaged or missing files, of
 * input that arrives during a load, and of a game's record and art between visits. The tests that
 * harm files work in an `Installation`, a temporary folder of links and copies, so that the
 * program's own folder stays as it is. A load is finished by later ticks, so most tests click,
 * tick and then look. The last one uses `ModuleLoader` directly, with a queue of background jobs
 * that it empties by hand.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "art/library.h"
#include "core/game.h"
#include "driver/driver.h"
#include "driver/recordings.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kLoadTicks = 3;

// A copy of the program's folder, to be damaged.
struct Installation {
  Installation() {
    fs::create_directories(folder / "assets");
    for (const auto& art : fs::directory_iterator(programFolder() / "assets")) {
      // Each art folder is only a link into the program's folder, so a test must replace the link
      // before it writes, or it would change the real art.
      fs::create_directory_symlink(art, folder / "assets" / art.path().filename());
    }
    for (const auto& file : fs::directory_iterator(programFolder())) {
      const std::string name = file.path().filename();
      if (name.starts_with("libglowbox_")) fs::create_symlink(file, folder / name);
    }
    // Copied and not linked, because the tests overwrite, shorten and remove these files, and
    // writing through a link would reach the originals.
    for (const char* module : {"Bublin.so", "Bublin.so.digest", "Whisko.so", "Whisko.so.digest"})
      fs::copy(programFolder() / module, folder);
  }
  // `remove_all` deletes the links themselves and does not follow them, so the art and libraries
  // they point to remain.
  ~Installation() { fs::remove_all(folder); }

  // The process number and a random number keep test runs at the same time out of each other's
  // folders. As a member initializer, this is set before the constructor's body uses it.
  const fs::path folder = fs::temp_directory_path() / ("glowbox-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(std::random_device()()));
};

// Puts a real, empty folder in place of the link; removing a link leaves its target alone. It
// suits only a link or an empty folder, as `fs::remove` throws on a folder that still has files.
void emptyFolder(const fs::path& folder) {
  fs::remove(folder);
  fs::create_directory(folder);
}

// The game's art, each file linked but `changed`, which takes the setting `content` or is linked to `target`.
void relinkArt(const fs::path& art, const std::string& changed, const std::string& content,
               const fs::path& target = {}) {
  const fs::path own = programFolder() / "assets" / art.filename();
  emptyFolder(art);
  for (const auto& file : fs::directory_iterator(own)) {
    if (file.path().filename() != changed) fs::create_symlink(file.path(), art / file.path().filename());
  }
  if (!target.empty()) {
    fs::create_symlink(target, art / changed);
  } else {
    std::ifstream in(own / changed);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // The first setting of that name takes the new value.
    const size_t at = text.find(content.substr(0, content.find('=') + 1));
    // With `size=1e40`, the search is for `size=`, and everything from there to the next blank or
    // line end is replaced, so `size=12 x` becomes `size=1e40 x`. If the file has no such setting,
    // `replace` throws `std::out_of_range` and the test fails instead of running on undamaged art.
    text.replace(at, text.find_first_of(" \n", at) - at, content);
    std::ofstream(art / changed) << text;
  }
}

TEST(Loading, ADamagedGameIsReportedWithTheFileAtFaultAndLeavesAWorkingMenu) {
  using Path = const fs::path&;
  // Where the report must name the file at fault, the name says how.
  const std::pair<const char*, void (*)(Path module, Path art)> damages[] = {
      {"missing", [](Path module, Path) { fs::remove(module); }},
      {"empty", [](Path module, Path) { fs::resize_file(module, 0); }},
      {"truncated", [](Path module, Path) { fs::resize_file(module, 6000); }},
      {"text", [](Path module, Path) { std::ofstream(module) << std::string(500, 'x'); }},
      {"no game",
       [](Path module, Path) {
         fs::copy(programFolder() / "libglowbox_links.so", module, fs::copy_options::overwrite_existing);
       }},
      {"bytes flipped",
       [](Path module, Path) {
         // Opened for reading as well as writing, since writing alone would empty the file first.
         // Only four bytes change and the size stays the same.
         std::fstream file(module, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(std::streamoff(fs::file_size(module) / 3));
         file.write("\xFF\x00\xFF\x00", 4);
       }},
      {"another game's",
       [](Path module, Path) {
         fs::copy(programFolder() / "Whisko.so", module, fs::copy_options::overwrite_existing);
       }},
      {"another game's, with its digest",
       [](Path module, Path) {
         // Here the module and its digest belong together, so comparing those two cannot reveal
         // the swap, and the load must still fail.
         for (const char* ending : {"", ".digest"})
           fs::copy(programFolder() / ("Whisko.so" + std::string(ending)), module.string() + ending,
                    fs::copy_options::overwrite_existing);
       }},
      {"no digest", [](Path module, Path) { fs::remove(module.string() + ".digest"); }},
      {"no art folder", [](Path, Path art) { fs::remove(art); }},
      {"no art", [](Path, Path art) { emptyFolder(art); }},
      {"faulty art",
       [](Path, Path art) {
         emptyFolder(art);
         std::ofstream(art / "screens.yaml") << "Welcome_Bublin: [";
       }},
      {"Bublin.so.digest: not a digest",
       [](Path module, Path) { std::ofstream(module.string() + ".digest") << "d1g3st"; }},
      {"Bublin.so: not a library",
       [](Path module, Path) {
         // `/dev/zero` never ends, so a loader that read up to the end of the file would never
         // come back to report it.
         fs::remove(module);
         fs::create_symlink("/dev/zero", module);
       }},
      {"beach.svg:1: is larger than", [](Path, Path art) { relinkArt(art, "beach.svg", "", "/dev/zero"); }},
      {"beach.yaml:1: is larger than", [](Path, Path art) { relinkArt(art, "beach.yaml", "", "/dev/zero"); }},
      {"beach.puppets:1: is larger than",
       [](Path, Path art) { relinkArt(art, "beach.puppets", "", "/dev/zero"); }},
      {"cards.yaml:5: \"1e40\" is not a number (in Carried",
       [](Path, Path art) { relinkArt(art, "cards.yaml", "size=1e40"); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // A new folder for each damage, harmed before the driver starts on it, so that no row sees the
    // traces of another.
    const Installation installation;
    damage(installation.folder / "Bublin.so", installation.folder / "assets/bublin");
    Driver driver({.folder = installation.folder});
    driver.menu();
    driver.click("Bublin");
    driver.tick(kLoadTicks);
    EXPECT_EQ(driver.shell().gtext(), "load failed");
    // A name with a colon, such as `Bublin.so.digest: not a digest`, has to appear in the report
    // itself; the other names are only labels for the trace.
    EXPECT_THAT(driver.log().reports,
                ElementsAre(AllOf(
                    StartsWith("Cannot load the specified file."),
                    HasSubstr(std::string_view(name).find(':') != std::string_view::npos ? name : ""))));

    driver.click("Whisko");
    driver.tick(kLoadTicks);
    EXPECT_EQ(driver.shell().GameState(), SWCClass::State::Play);
  }
}

TEST(Loading, AFailedLoadIsTriedAgainAndAGoodOneIsNeverRepeated) {
  const Installation installation;
  const fs::path module = installation.folder / "Bublin.so", aside = installation.folder / "aside";
  Driver driver({.folder = installation.folder});
  fs::rename(module, aside);
  EXPECT_THROW(driver.game("Bublin"), DriverError);
  fs::rename(aside, module);
  driver.game("Bublin");

  driver.back();
  // With the file gone, the game can open only from what the first good load left in memory.
  fs::remove(module);
  driver.click("Bublin");
  EXPECT_TRUE(driver.runningGame()) << "at once, without a tick";
}

TEST(Loading, InputDuringALoadStartsNoSecondGameAndStrandsNoPopup) {
  Driver driver;
  driver.menu();
  driver.click("Bublin");
  EXPECT_FALSE(driver.runningGame()) << "the file is read in the background";
  // Neither this click nor the popup opened below may outlive the load: Bublin must be the game
  // that runs, with popup and menu gone.
  driver.click("Whisko");
  driver.deactivate();
  driver.back();
  ASSERT_TRUE(driver.get("exitpopup").found);

  driver.tick(kLoadTicks);
  EXPECT_EQ(driver.runningGame()->profile().assets, "bublin");
  EXPECT_FALSE(driver.get("exitpopup").found);
  EXPECT_FALSE(driver.get("btn_Games").found);

  // The first step back only leaves the game, and the popup comes with the second, so nothing of
  // the one opened during the load is left over.
  driver.back();
  EXPECT_FALSE(driver.get("game").found);
  driver.back();
  EXPECT_TRUE(driver.get("exitpopup").found);
}

TEST(Loading, EachModuleOfEachShellKeepsOneRecordAcrossVisits) {
  Driver driver, other;
  driver.game("Bublin");
  Record& record = driver.record();
  // These values differ from those of a fresh record, so the next visit shows which are kept:
  // `showLogo` stays, while the other flags, the level and the stars start again.
  record.showLogo = record.musicOff = record.soundOff = record.Paused = record.isLevelUp = true;
  record.currentLevel = record.starCount = 3;

  other.game("Bublin");
  EXPECT_FALSE(other.record().showLogo);
  driver.game("Whisko");
  EXPECT_FALSE(driver.record().showLogo);

  driver.game("Bublin");
  const Record& again = driver.record();
  EXPECT_TRUE(again.showLogo);
  EXPECT_FALSE(again.musicOff || again.soundOff || again.Paused || again.isLevelUp);
  EXPECT_EQ(again.currentLevel, 1);
  EXPECT_EQ(again.starCount, 0);
}

TEST(Loading, AGamesArtLeavesWithItAndComesBackForItsNextVisit) {
  Stage stage;
  QueuedBackground background;
  const auto commonArt = std::make_shared<Library>(
      std::vector{programFolder() / "assets/cast", programFolder() / "assets/common"});
  ModuleLoader loader(background, programFolder(), commonArt);
  Module* loaded = nullptr;
  const auto load = [&] {
    // Cleared first, so that a load that never calls back returns null and not the module of the
    // load before. The queue is run until it is empty, which includes jobs added by earlier jobs.
    loaded = nullptr;
    loader.load(
        "Bublin", [&](Module& module) { loaded = &module; }, [](auto, auto&) { FAIL(); });
    while (!background.jobs.empty()) background.finish(stage);
    return loaded;
  };

  ASSERT_TRUE(load());
  Module& module = *loaded;
  // A weak pointer shows when the library is destroyed without keeping it alive, which a shared
  // one would do.
  const std::weak_ptr<const Library> art = module.art;
  const Record* record = module.record.get();
  const auto owned = [&](const Library& library) {
    return std::ranges::count_if(background.prepared,
                                 [&](const Need& need) { return library.owns(need.drawing); });
  };
  ASSERT_GT(owned(*module.art), 0) << "its welcome screen is prepared";
  // What the game's own art does not account for; exactly this many drawings must be left once
  // that art is gone.
  const size_t common = background.prepared.size() - owned(*module.art);
  ASSERT_GT(common, 0u);

  loader.release("Bublin");
  // The module gives up its art within the call, but the library lives on until the queued jobs
  // have run.
  EXPECT_FALSE(module.art);
  EXPECT_FALSE(art.expired()) << "taken apart off the main thread, not during the call";
  while (!background.jobs.empty()) background.finish(stage);
  EXPECT_TRUE(art.expired());
  EXPECT_EQ(background.prepared.size(), common) << "the pack's own drawings stay";

  // The same `Module` object and record come back, and only the art is loaded anew, so `module`
  // and `record` are still good to compare with.
  ASSERT_EQ(load(), &module);
  EXPECT_TRUE(module.art && module.art != art.lock());
  EXPECT_EQ(module.record.get(), record);
  EXPECT_GT(owned(*module.art), 0);
}

}  // namespace
}  // namespace glowbox
