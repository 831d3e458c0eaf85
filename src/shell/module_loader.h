#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/profile.h"
#include "stage/device.h"

namespace glowbox {

class Library;

// A game as it stays loaded for the rest of the run. Its art is there only while it is played.
struct Module {
  Profile profile;
  std::shared_ptr<const Library> art;
  std::unique_ptr<Record> record;
};

// Reads game modules and their art from one folder, each at most once and off the main thread.
class ModuleLoader {
 public:
  enum class Failure { Unreadable, Refused };
  using OnLoaded = std::function<void(Module&)>;
  using OnFailed = std::function<void(Failure, const std::string& reason)>;

  ModuleLoader(Background& background, std::filesystem::path folder,
               std::shared_ptr<const Library> commonArt);

  static std::string fileName(std::string_view name) { return std::string(name) + ".so"; }

  // A module that is loaded already, with its art, is handed over inside the call. Nothing is called once the
  // loader is gone.
  void load(const std::string& name, OnLoaded loaded, OnFailed failed);
  // Lets go of a module's art, which nothing may show any longer, and keeps its record.
  void release(const std::string& name);

 private:
  using Modules = std::map<std::string, Module>;

  void deliver(const std::string& name, Module& module, Needs firstScreen, OnLoaded loaded, OnFailed failed);

  Background& background_;
  std::filesystem::path folder_;
  std::shared_ptr<const Library> commonArt_;
  std::shared_ptr<Modules> modules_ = std::make_shared<Modules>();
};

}  // namespace glowbox
