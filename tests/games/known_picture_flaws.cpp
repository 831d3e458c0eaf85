#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{
      {"Bublin 1", "h_pool", Flaw::Spills},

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
