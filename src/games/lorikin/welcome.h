#pragma once

#include "screens/welcome.h"

namespace glowbox::lorikin {

// Lumi laughs with her parrot on her hand while the dog barks beside them.
class Welcome_Lorikin : public Welcome {
 public:
  using Welcome::Welcome;

  void placed() override;
  void remove() override;

 private:
  void script(Scripts& clips) override;
};

}  // namespace glowbox::lorikin
