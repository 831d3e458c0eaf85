#include "shell/module_loader.h"

#include <optional>
#include <system_error>

#include "art/library.h"
#include "shell/module_file.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

// All that the reading thread touches, so that it may outlive the loader.
struct Reading {
  fs::path file, assets;
  std::shared_ptr<const Library> commonArt;

  std::optional<Module> module;
  Needs firstScreen;
  ModuleLoader::Failure failure = ModuleLoader::Failure::Unreadable;
  std::string reason;

  void run() {
    try {
      read();
    } catch (const std::exception& error) {
      const auto* refusal = dynamic_cast<const std::system_error*>(&error);
      if (refusal && refusal->code() == std::errc::permission_denied)
        failure = ModuleLoader::Failure::Refused;
      reason = error.what();
    }
  }

  void read() {
    Profile profile = readModuleFile(file);
    const fs::path folder = assets / profile.assets;
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": no such folder");
    auto art = std::make_shared<Library>(std::vector{folder}, commonArt.get());

    for (const std::string& className : profile.classNames()) {
      if (!art->find(className)) throw std::runtime_error(folder.string() + ": no clip " + className);
    }
    if (const ClipDef* welcome = art->find(profile.screens.welcome.className)) firstScreen = welcome->needs();
    auto record = profile.createRecord();
    module = Module{std::move(profile), std::move(art), std::move(record)};
  }
};

}  // namespace

ModuleLoader::ModuleLoader(Background& background, fs::path folder, std::shared_ptr<const Library> commonArt)
    : background_(background), folder_(std::move(folder)), commonArt_(std::move(commonArt)) {}

void ModuleLoader::load(const std::string& name, OnLoaded loaded, OnFailed failed) {
  if (const auto known = modules_->find(name); known != modules_->end()) {
    loaded(known->second);
    return;
  }

  const auto reading =
      std::make_shared<Reading>(Reading{folder_ / fileName(name), folder_ / "assets", commonArt_});
  const std::weak_ptr<Modules> alive = modules_;
  background_.run([reading] { reading->run(); },
                  [=, this] {
                    if (alive.expired()) return;
                    if (!reading->module) {
                      failed(reading->failure, reading->reason);
                      return;
                    }
                    Module& module = modules_->emplace(name, std::move(*reading->module)).first->second;
                    background_.changeScene();
                    background_.prepare(std::move(reading->firstScreen));
                    // Waits its turn behind those drawings, so that the menu stays lively until the game can
                    // show.
                    background_.run([] {},
                                    [=, &module] {
                                      if (!alive.expired()) loaded(module);
                                    });
                  });
}

}  // namespace glowbox
