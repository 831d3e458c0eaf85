#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{
      // Ink that pokes out between a cloud's puffs or across a corner of its box, further than its rim.
      {"Romparoo 3", "c_milk", Flaw::Spills},
      {"Romparoo 3", "c_tramp", Flaw::Spills},
      {"Romparoo 3", "ch_bird21", Flaw::Spills},
      {"Romparoo 3", "h_baby1", Flaw::Spills},
      {"Romparoo 3", "h_baby3", Flaw::Spills},
      {"Romparoo 3", "h_baby4", Flaw::Spills},
      {"Romparoo 3", "h_baby5", Flaw::Spills},
      {"Romparoo 3", "h_baby9", Flaw::Spills},
      {"Romparoo 3", "h_fish", Flaw::Spills},
      {"Romparoo 3", "j_jake2", Flaw::Spills},
      {"Romparoo 3", "j_jake3", Flaw::Spills},
      {"Romparoo 3", "l_tommy", Flaw::Spills},
      {"MainClass_Splasha 1", "clickMeForFinalTicket", Flaw::Spills},
      {"MainClass_Splasha 1", "clickMeWantCamera", Flaw::Spills},
      {"MainClass_Splasha 1", "clickUsForPopcorn", Flaw::Spills},
      {"MainClass_Splasha 1", "pickTicket", Flaw::Spills},
      {"MainClass_Splasha 1", "wantAshleySwing", Flaw::Spills},
      {"MainClass_Splasha 1", "wantBabyForIceCream", Flaw::Spills},
      {"MainClass_Splasha 1", "wantBabyForPatchUp", Flaw::Spills},
      {"MainClass_Splasha 1", "wantDadForStare", Flaw::Spills},
      {"MainClass_Splasha 1", "wantEntrance", Flaw::Spills},
      {"MainClass_Splasha 1", "wantGiveIceCreamToBaby", Flaw::Spills},
      {"MainClass_Splasha 1", "wantIceCreamCone", Flaw::Spills},
      {"MainClass_Splasha 1", "wantIceCreamSeller", Flaw::Spills},
      {"MainClass_Splasha 1", "wantPopcornCup", Flaw::Spills},
      {"MainClass_Splasha 1", "wantSeller", Flaw::Spills},
      {"MainClass_Splasha 1", "wantStatue", Flaw::Spills},
      {"MainClass_Splasha 1", "wantSwingA", Flaw::Spills},
      {"MainClass_Splasha 1", "wantSwingD", Flaw::Spills},
  };
  return known;
}

}  // namespace glowbox
