#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{
      {"MainClass_Splasha 3", "baby", Flaw::CutOff},

      {"Romparoo 1", "hand", Flaw::HandOverFace},
      {"Romparoo 1", "h_chilli1", Flaw::CoversFace},
      {"Romparoo 1", "h_bunny2", Flaw::CoversFace},
      {"Romparoo 1", "bird", Flaw::UnderTopBand},

      {"Romparoo 2", "hand", Flaw::HandOverFace},
      {"Romparoo 2", "r_bunny2", Flaw::CoversFace},
      {"Romparoo 2", "bird2", Flaw::UnderTopBand},
      {"Romparoo 2", "bird1", Flaw::UnderTopBand},
      {"Romparoo 2", "r_carrot1", Flaw::CoversFace},
      {"Romparoo 2", "hatB", Flaw::CutOff},

      {"Romparoo 3", "h_baby2", Flaw::Spills},
      {"Romparoo 3", "c_tramp", Flaw::Spills},
      {"Romparoo 3", "hand", Flaw::HandOverFace},
      {"Romparoo 3", "h_baby8", Flaw::Spills},
      {"Romparoo 3", "ch_bird21", Flaw::CoversFace},
      {"Romparoo 3", "j_tramp", Flaw::CoversFace},
      {"Romparoo 3", "b_chilli1", Flaw::SamePicture},
      {"Romparoo 3", "b_chilli2", Flaw::SamePicture},
      {"Romparoo 3", "j_jake3", Flaw::Spills},
      {"Romparoo 3", "r_tub", Flaw::Spills},
      {"Romparoo 3", "h_baby4", Flaw::Spills},
      {"Romparoo 3", "j_jake2", Flaw::Spills},
      {"Romparoo 3", "j_jake2", Flaw::CoversFace},
      {"Romparoo 3", "t_tub", Flaw::Spills},
      {"Romparoo 3", "hoop", Flaw::CutOff},
      {"Romparoo 3", "Dfish1", Flaw::OtherSize},
      {"Romparoo 3", "h_baby5", Flaw::Spills},
      {"Romparoo 3", "h_hoop", Flaw::Spills},
      {"Romparoo 3", "h_baby2", Flaw::CoversFace},
      {"Romparoo 3", "b_chilli1", Flaw::CoversFace},

      {"Romparoo 4", "stick", Flaw::CutOff},
      {"Romparoo 4", "rx_roxy3", Flaw::CoversFace},
      {"Romparoo 4", "hoop", Flaw::CutOff},

      {"Vetmend 1", "h_click1", Flaw::TailAway},

  };
  return known;
}

}  // namespace glowbox
