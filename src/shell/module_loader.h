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

// A game as it stays loaded for the rest of the run.
struct Module {
  Profile profile;
  std::shared_ptr<const ClipSource> art;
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

  // A module that is loaded already is handed over inside the call. Nothing is called once the loader is
  // gone.
  void load(const std::string& name, OnLoaded loaded, OnFailed failed);

 private:
  using Modules = std::map<std::string, Module>;

  Background& background_;
  std::filesystem::path folder_;
  std::shared_ptr<const Library> commonArt_;
  std::shared_ptr<Modules> modules_ = std::make_shared<Modules>();
};

}  // namespace glowbox
