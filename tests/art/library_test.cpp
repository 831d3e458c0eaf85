/*
 * Writes small drawing sheets, clip files and styles into a temporary folder, loads them as a
 * `Library` and checks what comes out, from the wording of a fault to the colour of a pixel. Tests
 * on the fixture write their files first and then either build a `Library` of their own or call
 * `show`, which puts a clip on a stage where its box, crop and press target can be asked for. The
 * later tests need no such folder: they measure and rasterise drawings made from inline SVG, or go
 * through the folders of the real assets. One test starts new processes, because it has to change
 * the fonts a process sees.
 */
#include "art/library.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "art/raster.h"
#include "art/sheets.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The disc is centred on the origin with radius 20, so its box is (-20, -20, 40, 40). Boxes,
// presses and masks expected further down are worked out from that, and the skin test needs the
// class `paint`.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
<g id="disc"><circle r="20" class="paint"/></g>
</svg>)svg";

class ClipFiles : public testing::Test {
 protected:
  ClipFiles() {
    fs::create_directories(folder_);
    write("a.svg", kSheet);
  }
  // The folder must go after each test, since the next test in the same process gets the same name
  // and would load whatever files were left.
  ~ClipFiles() override { fs::remove_all(folder_); }

  void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
  // The library is built on the first call and kept for the rest of the test, so files written
  // after that are not seen. The reference is used once the local handle is gone and so relies on
  // the root keeping its child.
  Clip& show(const std::string& className) {
    if (!library_) library_.emplace(std::vector{folder_});
    const auto clip = stage->create(*library_, className);
    stage->root().addChild(clip);
    return *clip;
  }

  // The process id keeps test processes that run side by side out of each other's files.
  fs::path folder_ = fs::temp_directory_path() / ("glowbox-clips-" + std::to_string(getpid()));
  std::optional<Library> library_;
  // Declared after `library_`, so it is destroyed first: clips on the stage go before the library
  // they were created from.
  std::unique_ptr<Stage> stage = std::make_unique<Stage>();
};

TEST_F(ClipFiles, AFaultIsReportedWithItsFileAndLine) {
  struct Case {
    std::string file, text, report;
  };
  const Case cases[]{
      {"b.svg", "<svg>\n<g id=\"x\">\n</svg>", "b.svg:3"},
      {"b.svg", "", "b.svg:1"},
      {"b.svg", "<svg>\n<g id=\"x\">\n<use href=\"#nothing\"/></g></svg>", "b.svg:3: nothing has the id"},
      {"b.svg", "<svg>\n<g id=\"disc\"/></svg>", "b.svg:2: \"disc\" is also drawn at"},
      {"b.yaml", "A:\n  show: [disc\n", "b.yaml:"},
      {"b.yaml", "just words", "b.yaml:1"},
      {"b.yaml", "A:\n  shwo: disc", "b.yaml:2: a clip has no \"shwo\""},
      {"b.yaml", "A:\n  show:\n    - disc\n    - dsic", "b.yaml:4: there is no drawing"},
      {"b.yaml", "A:\n  show:\n    - disc at=1", "b.yaml:3: expected 2 numbers"},
      {"b.yaml", "A:\n  show:\n    - disc wobble=2", "b.yaml:3: \"wobble\" means nothing"},
      {"b.yaml", "A:\n  show:\n    - hit: area 1,2,30,0", "b.yaml:3: \"1,2,30,0\" has no width or no height"},
      {"b.yaml", "A:\n  show:\n    - disc touch=0,0,-5,10", "b.yaml:3: \"0,0,-5,10\" has no width"},
      {"b.yaml", "A:\n  frames: 3\n  show: disc on=2-4", "b.yaml:3: there is no frame"},
      {"b.yaml", "A:\n  show: B\nB:\n  show: A", "contains itself"},
      {"b.yaml", "A:\n  takes: {what: ~}\n  show: $what\nB: A", "b.yaml:4: A needs what="},
      {"b.yaml", "A:\n  takes: {size: ~}\n  show: disc scale=$size\nB: A size=huge",
       "b.yaml:4: \"huge\" is not a number (in A, " + (folder_ / "b.yaml:3)").string()},
  };
  for (const Case& c : cases) {
    write(c.file, c.text);
    EXPECT_THAT([&] { Library({folder_}); }, testing::ThrowsMessage<ArtError>(HasSubstr(c.report))) << c.text;
    // The cases alternate between `b.svg` and `b.yaml`, so a file left behind would raise its own
    // fault in a later case.
    fs::remove(folder_ / c.file);
  }
  EXPECT_THROW(Library({folder_ / "missing"}), ArtError);

  // `/dev/zero` never ends and reports a size of zero, so a limit that trusted the reported size
  // would let it through. The reading itself has to stop at the limit, for each kind of file.
  for (const char* endless : {"b.svg", "b.yaml", "b.css", "b.puppets"}) {
    fs::create_symlink("/dev/zero", folder_ / endless);
    EXPECT_THAT(
        [&] { Library({folder_}); },
        testing::ThrowsMessage<ArtError>(HasSubstr(std::string(endless) + ":1: is larger than 16 MB")));
    // This removes the link, not what it points to.
    fs::remove(folder_ / endless);
  }
}

TEST_F(ClipFiles, AFileIsReadAnewForEachLibraryOnceItHasChanged) {
  // The order covers a file rewritten with the same text, a changed one, and a return to an
  // earlier text. Each library must show the names of the text on disk at that moment.
  for (const char* name : {"First", "First", "Second", "First"}) {
    write("a.yaml", std::string(name) + ":\n  frames: 2\n  show: disc at=3,4");
    const Library library({folder_});
    EXPECT_THAT(library.classNames(), testing::ElementsAre(name));
    EXPECT_EQ(library.find(name)->frames, 2);
  }
  // The same broken text is loaded twice: a fault must be raised again the second time, not be
  // lost because the file has not changed since.
  for (int time = 0; time < 2; ++time) {
    write("a.yaml", "A:\n  show:\n    - disc\n    - dsic");
    EXPECT_THAT([&] { Library({folder_}); },
                testing::ThrowsMessage<ArtError>(HasSubstr("a.yaml:4: there is no drawing")));
  }
}

TEST_F(ClipFiles, AliasesThatWouldFillTheMemoryAreAFaultOfTheirFile) {
  // `x0` holds ten names and each later list holds ten aliases of the one before, so `x7` stands
  // for 10^8 names in a file of well under a thousand bytes. The fault has to come before they are
  // expanded.
  std::string text =
      "A:\n  show: disc\nx0: &x0 [disc, disc, disc, disc, disc, disc, disc, disc, disc, disc]\n";
  for (int depth = 1; depth <= 7; ++depth) {
    const std::string below = "*x" + std::to_string(depth - 1);
    text += "x" + std::to_string(depth) + ": &x" + std::to_string(depth) + " [" + below;
    // One alias is already in the text, so nine more make ten.
    for (int i = 1; i < 10; ++i) text += ", " + below;
    text += "]\n";
  }
  write("b.yaml", text);
  EXPECT_THAT([&] { Library({folder_}); },
              testing::ThrowsMessage<ArtError>(testing::ContainsRegex("b.yaml:[0-9]+: its aliases expand")));
}

TEST_F(ClipFiles, PosesTemplatesAndKeysBecomeTimelines) {
  write("a.yaml", R"(
Mover:
  takes: {to: 10}
  poses:
    still: ~
    going: disc clip=Going frames=5 ease=linear | 5 at=$to,0
Far: Mover to=100
)");
  Clip& far = show("Far");
  stage->tick();
  // `still` is an empty pose, so the clip has no extent until it is sent to `going`.
  EXPECT_TRUE(far.box().empty());
  // Only `far` is stopped. The motion belongs to its child clip `Going`, which plays on with the
  // tick.
  far.gotoAndStop("going");
  stage->tick();
  EXPECT_EQ(far.children().at(0)->className(), "Going");
  // Five frames make four steps, and one linear step towards x = 100 is 25. The disc reaches 20 to
  // the left of that, which gives 5. With the template's default of 10 the box would begin at
  // -17.5.
  EXPECT_EQ(far.box(), (Rect{5, -20, 40, 40}));
}

TEST_F(ClipFiles, APressGoesByTheDrawnShapeThroughSheetsAndCrops) {
  // The sheet refers to `disc`, which is in `a.svg`, so a reference must be found across sheets.
  write(
      "b.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="pair"><use href="#disc"/><use href="#disc" x="100"/></g></svg>)");
  write("a.yaml", "Scene:\n  show:\n    - pair: pair at=100,100 crop=0,0,800,110");
  Clip& pair = show("Scene").child("pair");
  // The discs are centred on (100, 100) and (200, 100), so this is the middle of the second one.
  // Addresses are compared, because the very object counts.
  EXPECT_EQ(&stage->objectAt({200, 100}), &pair);
  // The first point lies between the discs. The second is inside the first disc's box, but 17 off
  // on both axes is about 24 from its centre, beyond the radius of 20. The third is inside the
  // disc, but below the crop's edge at y = 110.
  for (const Point miss : {Point{150, 100}, {83, 83}, {100, 115}})
    EXPECT_EQ(&stage->objectAt(miss), &stage->root());
  // Where on the stage the crop lets it show, which the checks of the pictures go by as a press does.
  EXPECT_EQ(pair.cropBox(), (Rect{0, 0, 800, 110}));
  // The crop belongs to the child, so the scene itself reports none.
  EXPECT_EQ(show("Scene").cropBox(), std::nullopt);
}

TEST_F(ClipFiles, AMaskNarrowsWhereItsClipShowsAsACropDoes) {
  write(
      "b.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="bar"><rect x="-100" y="-10" width="200" height="20"/></g></svg>)");
  write("a.yaml",
        "Scene:\n  show:\n    - masked: bar mask=disc\n    - both: bar crop=0,-50,100,100 mask=disc");
  Clip& scene = show("Scene");
  // The mask's own box is the answer, although the bar it covers is wider and lower than the disc.
  EXPECT_EQ(scene.child("masked").cropBox(), (Rect{-20, -20, 40, 40}));
  // Crop and mask are intersected: x from 0 to 100 with -20 to 20 leaves 0 to 20, and y from -50
  // to 50 with -20 to 20 leaves -20 to 20.
  EXPECT_EQ(scene.child("both").cropBox(), (Rect{0, -20, 20, 40}));
}

TEST_F(ClipFiles, ASkinRecoloursADrawing) {
  write("a.css", ".paint{fill:#00F} .red .paint{fill:#F00}");
  write("a.yaml", "Plain: disc\nRed: disc skin=red");
  // Pixels are alpha, red, green, blue from the top byte down: opaque blue for the plain rule,
  // opaque red where the skin's more specific rule wins.
  for (const auto& [name, colour] : {std::pair{"Plain", 0xFF0000FFu}, {"Red", 0xFFFF0000u}}) {
    const Bitmap bitmap = show(name).def().needs().at(0).drawing->rasterise(2);
    // The middle pixel is well inside the disc, away from the blended edge.
    EXPECT_EQ(bitmap.pixels.at(size_t(bitmap.height / 2 * bitmap.width + bitmap.width / 2)), colour);
  }
}

TEST_F(ClipFiles, ADrawingOfNoSensibleSizeIsAFaultOfItsFileAndId) {
  // 1e39 is more than a float can hold. The case with `scale(1e-30)` needs the delimiter `x`,
  // because the bracket and quote after its number would end a plain raw string.
  const std::pair<const char*, const char*> cases[]{
      {R"(<circle r="1e7"/>)", "has no sensible size"},
      {R"(<rect x="-1e9" width="10" height="10"/>)", "has no sensible size"},
      {R"(<rect width="1e39" height="1e39"/>)", "draws nothing"},
      {R"x(<circle r="20" transform="scale(1e-30)"/>)x", "draws nothing"},
      {R"(<rect width="-20" height="-20"/>)", "draws nothing"},
      {R"(<circle r="0"/>)", "draws nothing"},
  };
  for (const auto& [inside, fault] : cases) {
    write("b.svg", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n<g id=\"odd\">") + inside +
                       "</g></svg>");
    // Loading must succeed: the fault is raised only when the drawing is looked at.
    const Library library({folder_});
    const Drawing& odd = *library.sketch("odd").needs().at(0).drawing;
    // All three ways of looking must raise it, also after an earlier one has already failed.
    for (const auto& look : std::initializer_list<std::function<void()>>{
             [&] { odd.bounds(); }, [&] { odd.rasterise(1); }, [&] { odd.covers({}); }}) {
      EXPECT_THAT(look, testing::ThrowsMessage<ArtError>(HasSubstr("b.svg:3: \"odd\" " + std::string(fault))))
          << inside;
    }
  }
}

// Fonts are read once in a process, so each case runs in a new one.
TEST(LetteringDeathTest, WithoutItsFontTheDigitsAreDrawnInAnotherAndThatIsSaid) {
  // This style starts the test program afresh instead of only forking it, so the child runs this
  // test from the top and has a process id, and so a folder, of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path folder = fs::temp_directory_path() / ("glowbox-fonts-" + std::to_string(getpid()));
  const fs::path font = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"missing", [](const fs::path&) {}},
      {"cut short", [&](const fs::path& copy) { std::ofstream(copy) << readFile(font).substr(0, 3000); }},
      {"blanked", [&](const fs::path& copy) {
         // Zeroing the middle third keeps the length and both ends, so a look at the size or the
         // header alone would not show the damage.
         std::string text = readFile(font);
         std::fill(text.begin() + text.size() / 3, text.end() - text.size() / 3, '\0');
         std::ofstream(copy) << text;
       }}};
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder / "fonts");
    damage(folder / "fonts/Quicksand-Bold.ttf");
    // The second directory offers a font to fall back on, and the cache lies in the test's folder
    // so that nothing cached elsewhere is used. The temporary stream closes at the end of the
    // statement, before anything reads the file.
    std::ofstream(folder / "fonts.conf")
        << "<?xml version=\"1.0\"?><fontconfig><dir>" << (folder / "fonts").string()
        << "</dir><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" << (folder / "cache").string()
        << "</cachedir></fontconfig>";
    // An expectation that failed in the child would not reach this process, so the result travels
    // as the exit code. "900" must be over 2.5 times as wide as "0", which digits drawn on top of
    // each other would not be.
    EXPECT_EXIT(
        {
          setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
          const auto width = [](const std::string& text) {
            return drawingFromSvg(text, std::nullopt, Ink::Optional,
                                  [=] { return "<text font-size=\"40\">" + text + "</text>"; })
                ->bounds()
                .width;
          };
          const bool apart = width("900") > 2.5f * width("0") && width("0") > 0;
          const bool advances = letterAdvance("9") > 0;
          // The case runs again in a process of its own, which made a folder of its own.
          fs::remove_all(folder);
          std::exit(apart && advances ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Quicksand Bold is missing or damaged: lettering is drawn in [A-Za-z]");
  }
  fs::remove_all(folder);
}

// The renderer would take a broken drawing for an empty one, so look at each.
TEST(Assets, EveryFolderLoadsAndEveryDrawingHasInk) {
  const fs::path assets = GLOWBOX_ASSETS;
  const auto check = [](const Library& library) {
    for (const std::string& name : library.drawingNames())
      EXPECT_FALSE(library.sketch(name).needs().at(0).drawing->bounds().empty()) << name;
  };
  // The other folders are loaded on top of this library and point to it, so it has to outlive
  // them.
  const Library common({assets / "cast", assets / "common"});
  check(common);
  for (fs::path folder : fs::directory_iterator(assets))
    if (fs::is_directory(folder) && folder.filename() != "cast" && folder.filename() != "common")
      check(Library({folder}, &common));
}

// A thick stroke round a tight bend reaches past what the path's own extent says; cut there, the bend is
// flat.
TEST(Drawings, AStrokeIsMeasuredWhole) {
  // The curve's highest point is y = -120² / (4 · 137), about -26.3, and half the stroke of 12
  // takes it to -32.3. The other sides are the end points grown by 6. The straight line is grown
  // by 5 all round.
  const std::pair<const char*, Rect> cases[]{
      {R"(<path d="M0 0Q8-60 30 17" fill="none" stroke="#FFF" stroke-width="12"/>)", {-6, -32.3f, 42, 55.3f}},
      {R"(<path d="M0 0L40 0" fill="none" stroke="#FFF" stroke-width="10"/>)", {-5, -5, 50, 10}},
  };
  for (const auto& [inside, whole] : cases) {
    const auto drawing =
        drawingFromSvg("arc", std::nullopt, Ink::Optional, [&] { return std::string(inside); });
    const Rect bounds = drawing->bounds();
    // The checks go one way only: bounds may be larger than the expected box, but not more than
    // half a unit short of it.
    EXPECT_LE(bounds.y, whole.y + 0.5f) << inside;
    EXPECT_LE(bounds.x, whole.x + 0.5f) << inside;
    EXPECT_GE(bounds.bottom(), whole.bottom() - 0.5f) << inside;
    EXPECT_GE(bounds.right(), whole.right() - 0.5f) << inside;
    // Drawn at any size, nothing of it reaches the raster's rim.
    for (const float scale : {1.f, 4.f}) {
      const Bitmap bitmap = drawing->rasterise(scale);
      // The first `width` pixels are the top row, the side the bend faces, and the shift leaves
      // the alpha.
      for (int x = 0; x < bitmap.width; ++x)
        EXPECT_EQ(bitmap.pixels[size_t(x)] >> 24, 0u) << inside << " at " << scale;
    }
  }
}

// A raster inked at its rim was cut: its drawing was measured short. Large rasters show what a coarse measure
// of a large drawing loses.
TEST(Assets, EveryDrawingIsRasterisedWithItsRimClear) {
  const fs::path assets = GLOWBOX_ASSETS;
  // An alpha of 0x50 is about 31% of full cover, so fainter edge pixels pass and only solid ink
  // counts as cut.
  const auto inkedRim = [](const Bitmap& bitmap) {
    const auto at = [&](int x, int y) {
      return bitmap.pixels[size_t(y) * size_t(bitmap.width) + size_t(x)] >> 24;
    };
    for (int x = 0; x < bitmap.width; ++x)
      if (at(x, 0) >= 0x50 || at(x, bitmap.height - 1) >= 0x50) return true;
    for (int y = 0; y < bitmap.height; ++y)
      if (at(0, y) >= 0x50 || at(bitmap.width - 1, y) >= 0x50) return true;
    return false;
  };
  const auto check = [&](const Library& library, const std::string& folder) {
    for (const std::string& name : library.drawingNames())
      for (const float scale : {1.f, 2.25f, 4.5f})
        EXPECT_FALSE(inkedRim(library.sketch(name).needs().at(0).drawing->rasterise(scale)))
            << folder << ": " << name << " at " << scale;
  };
  const Library common({assets / "cast", assets / "common"});
  check(common, "common");
  for (fs::path folder : fs::directory_iterator(assets))
    if (fs::is_directory(folder) && folder.filename() != "cast" && folder.filename() != "common")
      check(Library({folder}, &common), folder.filename().string());
}

}  // namespace
}  // namespace glowbox
