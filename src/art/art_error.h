#pragma once

#include <stdexcept>
#include <string>

namespace glowbox {

struct Where {
  std::string file;
  int line = 0;

  std::string text() const { return file + ":" + std::to_string(line); }
};

// A fault in an art file: "file:line: what", followed by "(in Name, file:line)" where it showed within a
// template that was given what it could not use.
class ArtError : public std::runtime_error {
 public:
  ArtError(const Where& where, const std::string& fault) : ArtError(where, fault, {}) {}
  // The same fault, told of the place that gave the template `name` what it could not use.
  ArtError(const Where& given, const ArtError& within, const std::string& name)
      : ArtError(given, within.fault_,
                 within.within_.empty() ? name + ", " + within.where_.text() : within.within_) {}

  const std::string& fault() const { return fault_; }

 private:
  ArtError(const Where& where, const std::string& fault, const std::string& within)
      : std::runtime_error(where.text() + ": " + fault + (within.empty() ? "" : " (in " + within + ")")),
        where_(where),
        fault_(fault),
        within_(within) {}

  Where where_;
  std::string fault_, within_;
};

}  // namespace glowbox
