#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glowbox {

class Clip;

// A frame of a clip, by number or by label.
struct Frame {
  Frame(int frame) : number(frame) {}
  Frame(const char* name) : label(name) {}
  Frame(std::string_view name) : label(name) {}
  Frame(std::string name) : label(std::move(name)) {}

  int number = 0;
  std::string label;
};

using Script = std::function<void(Clip&)>;

// The frame scripts of one clip class. Scripts on one frame run in the order they were added.
class ClipScripts {
 public:
  struct Entry {
    Frame frame;
    Script script;
  };

  ClipScripts& at(Frame frame, Script script);
  ClipScripts& stopsAt(Frame frame);
  // Stops the clip, then runs the script.
  ClipScripts& endsAt(Frame frame, Script script);
  // Sets the clip's two press switches.
  ClipScripts& pressesAt(Frame frame, bool self, bool children);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Frame scripts by clip class. A clip takes its scripts from the nearest ancestor, itself included, whose
// book has its class; so a script may safely hold on to the book's owner.
using Scripts = std::map<std::string, ClipScripts, std::less<>>;

}  // namespace glowbox
