/*
 * Builds the parts of the application in order, checks the shell's art, and puts the shell on the
 * stage. The other methods hand out what the parts hold.
 */
#include "shell/pack.h"

#include "art/library.h"
#include "links/url_handler.h"
#include "shell/pack_clips.h"
#include "shell/swc_class.h"
#include "stage/stage.h"

namespace glowbox {

using Folders = std::vector<std::filesystem::path>;

struct Pack::Parts {
  Parts(const Device& device, const std::filesystem::path& folder, const Settings& settings)
      : commonArt(std::make_shared<Library>(Folders{folder / "assets/cast", folder / "assets/common"})),
        shellArt(Folders{folder / "assets/shell"}, commonArt.get()),
        links(device.browser, settings.links),
        loader(device.background, folder, commonArt),
        iconFile(folder / "assets/shell/icon.svg") {}

  // Members are built from the top down and destroyed from the bottom up: the shell's art and the
  // loader need the common art first, and this share of the shell goes before the loader, links
  // and art that the shell was given.
  std::shared_ptr<const Library> commonArt;
  Library shellArt;
  URLHandler links;
  ModuleLoader loader;
  std::shared_ptr<SWCClass> shell;
  std::filesystem::path iconFile;  // desktops read it alone
};

Pack::Pack(Stage& stage, const Device& device, const std::filesystem::path& folder, const Settings& settings)
    : parts_(std::make_unique<Parts>(device, folder, settings)) {
  requireShell(parts_->shellArt, folder / "assets/shell");
  stage.run([&] {
    Parts& parts = *parts_;
    parts.shell = stage.create<SWCClass>(parts.shellArt, "SWCClass", device, parts.shellArt, parts.loader,
                                         parts.links, settings);
    stage.root().addChild(parts.shell);
  });
}

Pack::~Pack() {
  // Runs before parts_ is destroyed, so the shell leaves the stage while its art still exists.
  shell().stage().run([this] { shell().removeFromParent(); });
}

const ClipSource& Pack::commonArt() const { return *parts_->commonArt; }

const Drawing& Pack::icon() const {
  try {
    // at(0) throws when the icon has no drawing, and the handler turns that into an ArtError.
    return *parts_->shellArt.sketch("icon").needs().at(0).drawing;
  } catch (const std::exception&) {
    throw ArtError({parts_->iconFile.string(), 1}, "has no drawing \"icon\"");
  }
}

SWCClass& Pack::shell() const { return *parts_->shell; }

Game* Pack::game() const { return shell().loadedObject(); }

}  // namespace glowbox
