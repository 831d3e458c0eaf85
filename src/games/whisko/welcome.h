#pragma once

#include "screens/welcome.h"

namespace glowbox::whisko {

// Lumi brushes the kitten before a mirror, and laughs once at each showing.
class Welcome_Whisko : public Welcome {
 public:
  using Welcome::Welcome;

  void placed() override;
  void remove() override;

 private:
  void script(Scripts& clips) override;

  bool sndFlag_ = false;
};

}  // namespace glowbox::whisko
