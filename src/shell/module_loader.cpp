/*
 * Loads a game in two waits on the background worker: the first reads the module and its art, the
 * second lets the welcome screen's drawings be prepared before the game is handed over. Reading
 * carries what the worker needs and what it finds, and the finishing callback moves that into
 * modules_, the map of what has been loaded so far. release() drops the art but leaves the map
 * entry, so a later load() reads the art alone.
 */
#include "shell/module_loader.h"

#include <malloc.h>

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
  const Profile* known = nullptr;  // of a module read before, whose art alone is read again

  // Set when the module itself is read, and left empty when its art alone is.
  std::optional<Module> module;
  Needs firstScreen;
  ModuleLoader::Failure failure = ModuleLoader::Failure::Unreadable;
  std::string reason;

  // Turns an exception into data for the finishing callback: a failed read leaves art null, with
  // failure and reason to report.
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
    if (known) {
      art = readArt(*known);
      return;
    }
    Profile profile = readModuleFile(file);
    auto library = readArt(profile);
    // The record comes from the profile, so it must be made before the profile is moved.
    auto record = profile.createRecord();
    module = Module{std::move(profile), library, std::move(record)};
    art = std::move(library);
  }

  std::shared_ptr<const Library> readArt(const Profile& profile) {
    const fs::path folder = assets / profile.assets;
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": no such folder");
    auto library = std::make_shared<Library>(std::vector{folder}, commonArt.get());
    // A clip that the profile names but the art lacks fails the load here, before a game is made
    // from it.
    for (const std::string& className : profile.classNames()) {
      if (!library->find(className)) throw std::runtime_error(folder.string() + ": no clip " + className);
    }
    if (const ClipDef* welcome = library->find(profile.screens.welcome.className))
      firstScreen = welcome->needs();
    return library;
  }

  std::shared_ptr<const Library> art;
};

}  // namespace

ModuleLoader::ModuleLoader(Background& background, fs::path folder, std::shared_ptr<const Library> commonArt)
    : background_(background), folder_(std::move(folder)), commonArt_(std::move(commonArt)) {}

void ModuleLoader::load(const std::string& name, OnLoaded loaded, OnFailed failed) {
  const auto known = modules_->find(name);
  if (known != modules_->end() && known->second.art) {
    loaded(known->second);
    return;
  }

  const auto reading =
      std::make_shared<Reading>(Reading{folder_ / fileName(name), folder_ / "assets", commonArt_,
                                        known != modules_->end() ? &known->second.profile : nullptr});
  // Expires with the loader, so the callback can tell whether it may still use this.
  const std::weak_ptr<Modules> alive = modules_;
  background_.run([reading] { reading->run(); },
                  [=, this] {
                    if (alive.expired()) return;
                    if (!reading->art) {
                      failed(reading->failure, reading->reason);
                      return;
                    }
                    // emplace keeps an entry that is already there, and its record with it.
                    Module& module = reading->module
                                         ? modules_->emplace(name, std::move(*reading->module)).first->second
                                         : modules_->at(name);
                    module.art = reading->art;
                    deliver(name, module, std::move(reading->firstScreen), loaded, failed);
                  });
}

void ModuleLoader::deliver(const std::string& name, Module& module, Needs firstScreen, OnLoaded loaded,
                           OnFailed failed) {
  background_.changeScene();
  background_.prepare(std::move(firstScreen));
  // Waits its turn behind those drawings, so that the menu stays lively until the game can show. The art may
  // have been let go of meanwhile.
  const std::weak_ptr<Modules> alive = modules_;
  background_.run([] {},
                  [=, this, &module] {
                    if (alive.expired()) return;
                    // The reference has stayed good, as map entries do not move and release()
                    // empties the art without erasing the entry.
                    if (module.art) {
                      loaded(module);
                    } else {
                      load(name, loaded, failed);
                    }
                  });
}

void ModuleLoader::release(const std::string& name) {
  const auto known = modules_->find(name);
  if (known == modules_->end() || !known->second.art) return;
  std::shared_ptr<const Library> art = std::move(known->second.art);
  // Must come before the art is freed, because the art itself says which drawings it owns.
  background_.forget([&art](const Drawing* drawing) { return art->owns(drawing); });
  // Its many small pieces take a while to take apart, and leave holes in the heap: not on the main thread.
  background_.run(
      [art = std::move(art)]() mutable {
        art.reset();
        malloc_trim(0);
      },
      [] {});
}

}  // namespace glowbox
