#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{
      {"Bublin 1", "h_pool", Flaw::Spills},

      {"Jinglet 3", "fr_headPhone", Flaw::Spills},
      {"Jinglet 3", "fr_hanky", Flaw::Spills},

      {"MainClass_Splasha 1", "wantSeeSawH", Flaw::Spills},
      {"MainClass_Splasha 1", "hand1", Flaw::HandOverFace},
      {"MainClass_Splasha 1", "wantSwingA", Flaw::Spills},
      {"MainClass_Splasha 1", "wantToGoMom", Flaw::Spills},
      {"MainClass_Splasha 1", "wantToGoMom", Flaw::CoversFace},
      {"MainClass_Splasha 1", "wantAshleySwing", Flaw::Spills},
      {"MainClass_Splasha 1", "wantSwingD", Flaw::Spills},
      {"MainClass_Splasha 1", "wantIceCream", Flaw::Spills},
      {"MainClass_Splasha 1", "clickUsForPopcorn", Flaw::Spills},
      {"MainClass_Splasha 1", "wantIceCreamSeller", Flaw::Spills},
      {"MainClass_Splasha 1", "wantDadForStare", Flaw::Spills},
      {"MainClass_Splasha 1", "wantBabyForPatchUp", Flaw::Spills},
      {"MainClass_Splasha 1", "wantEntrance", Flaw::Spills},
      {"MainClass_Splasha 1", "wantStatue", Flaw::Spills},
      {"MainClass_Splasha 1", "DashleySob", Flaw::OtherSize},

      {"MainClass_Splasha 2", "wantTouchMirror", Flaw::Spills},
      {"MainClass_Splasha 2", "wantKnockMirror", Flaw::Spills},
      {"MainClass_Splasha 2", "wantToTease", Flaw::Spills},

      {"MainClass_Splasha 3", "clickMeToDance", Flaw::Spills},
      {"MainClass_Splasha 3", "baby", Flaw::CutOff},

      {"MainClass_Splasha 4", "hand1", Flaw::HandOverFace},
      {"MainClass_Splasha 4", "clickMeForDance", Flaw::Spills},
      {"MainClass_Splasha 4", "wantToGoNearEdge", Flaw::Spills},
      {"MainClass_Splasha 4", "wantDolphinSitPose", Flaw::Spills},
      {"MainClass_Splasha 4", "wantDolphinForKissing", Flaw::CoversFace},
      {"MainClass_Splasha 4", "flipMeForPhoto", Flaw::CoversFace},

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

      {"Vetmend 1", "h_tommy", Flaw::TailAway},
      {"Vetmend 1", "h_click1", Flaw::TailAway},
      {"Vetmend 1", "h_liam", Flaw::TailAway},
      {"Vetmend 1", "skipping", Flaw::CutOff},
      {"Vetmend 1", "hand", Flaw::HandOverFace},

      {"Vetmend 5", "h_tommy3", Flaw::SamePicture},
      {"Vetmend 5", "shower", Flaw::UnderTopBand},

      {"Whisko 1", "pickMe", Flaw::Spills},

      {"Whisko 2", "takeMe", Flaw::Spills},
      {"Whisko 2", "pickCat", Flaw::Spills},
      {"Whisko 2", "clickLumi", Flaw::Spills},

      {"Whisko 3", "wantPins", Flaw::Spills},

      {"Whisko 4", "pickMe", Flaw::Spills},
      {"Whisko 4", "wantCat", Flaw::Spills},
      {"Whisko 4", "wantFish", Flaw::Spills},
      {"Whisko 4", "takeMe", Flaw::Spills},
      {"Whisko 4", "saveFish", Flaw::Spills},
      {"Whisko 4", "putCatAside", Flaw::Spills},
      {"Whisko 4", "wannaSit", Flaw::Spills},
      {"Whisko 4", "makeStand", Flaw::Spills},
      {"Whisko 4", "hand1", Flaw::HandOverFace},
      {"Whisko 4", "wannaRead", Flaw::Spills},
  };
  return known;
}

}  // namespace glowbox
