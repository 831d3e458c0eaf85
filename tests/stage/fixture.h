/*
 * Lets a test write clip definitions in place and show them on a stage. show() hands the new clip
 * a copy of the scripts, so they must be filled in beforehand. Those made by note() write to the
 * log as they run.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "stage/stage.h"

namespace glowbox {

// Hand-made definitions, and a clip on the display that owns the test's scripts.
class StageTest : public testing::Test, public ClipSource {
 protected:
  class Scripted : public Clip {
   public:
    explicit Scripted(const Scripts& book) : given_(book) {}

   private:
    void script(Scripts& book) override { book = given_; }
    Scripts given_;
  };

  const ClipDef* find(std::string_view className) const override {
    const auto found = std::ranges::find(defs_, className, &ClipDef::className);
    return found == defs_.end() ? nullptr : &*found;
  }
  const ClipDef* define(ClipDef def) { return &defs_.emplace_back(std::move(def)); }
  Clip& show(ClipDef def) {
    const auto clip = stage.create<Scripted>(*this, define(std::move(def))->className, scripts);
    stage.root().addChild(clip);
    return *clip;
  }
  Script note(std::string what) {
    return [this, what](Clip&) { log.push_back(what); };
  }
  void tick(int count = 1) {
    while (count-- > 0) stage.tick();
  }

 private:
  // A deque, because define() hands out pointers that must stay valid as more definitions are
  // added at the end.
  std::deque<ClipDef> defs_;

 protected:
  std::vector<std::string> log;
  Scripts scripts;
  Stage stage;
};

}  // namespace glowbox
