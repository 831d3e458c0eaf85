#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{

      {"Furlow 1", "h_lumi", Flaw::Spills},

      {"Furlow 2", "h_mug1", Flaw::TailAway},
      {"Furlow 2", "h_soap", Flaw::TailAway},
      {"Furlow 2", "h_brush", Flaw::TailAway},
      {"Furlow 2", "h_mug2", Flaw::TailAway},
      {"Furlow 2", "pickLumiHand", Flaw::HandOverFace},
      {"Furlow 2", "h_cloth", Flaw::TailAway},
      {"Furlow 2", "h_injection", Flaw::TailAway},
      {"Furlow 2", "h_bandage", Flaw::TailAway},
      {"Furlow 2", "putbunny", Flaw::HandOverFace},
      {"Furlow 2", "h_bunny", Flaw::TailAway},

      {"Furlow 3", "h_fridge", Flaw::Spills},
      {"Furlow 3", "h_milkjug1", Flaw::Spills},
      {"Furlow 3", "h_lecttuse3", Flaw::TailAway},
      {"Furlow 3", "h_eggplant", Flaw::TailAway},
      {"Furlow 3", "h_lecttuse1", Flaw::TailAway},
      {"Furlow 3", "h_lecttuse2", Flaw::TailAway},
      {"Furlow 3", "h_carrot1", Flaw::TailAway},
      {"Furlow 3", "h_eggplant1", Flaw::TailAway},
      {"Furlow 3", "h_carrot2", Flaw::TailAway},
      {"Furlow 3", "h_tomato", Flaw::TailAway},
      {"Furlow 3", "eatbowl", Flaw::Spills},
      {"Furlow 3", "eatbowl", Flaw::TailAway},
      {"Furlow 3", "h_bunny2", Flaw::Spills},

      {"Furlow 4", "h_box1", Flaw::Spills},
      {"Furlow 4", "boxHand", Flaw::HandOverFace},

      {"Furlow 5", "h_ball", Flaw::TailAway},
      {"Furlow 5", "h_bunny", Flaw::TailAway},
      {"Furlow 5", "h_slide", Flaw::TailAway},
      {"Furlow 5", "h_racket", Flaw::TailAway},
      {"Furlow 5", "pickBunnyHand", Flaw::HandOverFace},
      {"Furlow 5", "h_broom", Flaw::TailAway},
      {"Furlow 5", "h_ball1", Flaw::TailAway},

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
