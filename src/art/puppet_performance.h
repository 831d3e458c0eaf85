#pragma once

#include "art/puppet_rig.h"
#include "art/puppet_score.h"

namespace glowbox::puppet {

// A rig playing a score, with every drawing and prop found beforehand.
class Performance : public Picture {
 public:
  // `family` is the puppet's name and then its forebears': its parts are named for one of them. Throws
  // ArtError.
  Performance(std::shared_ptr<const Rig> rig, const std::vector<std::string>& family, Score score,
              Wardrobe& wardrobe);

  void paint(const Easel& easel) const override;
  void collect(float scale, Needs& needs) const override;

 private:
  // What a layer shows for one value of its word, in one skin.
  struct Choice {
    float word = 0, skin = 0;
    const Drawing* drawing = nullptr;
    PicturePtr thing;
  };

  std::vector<float> wordsOf(const Layer& layer) const;
  std::vector<Choice> findDrawings(const Layer& layer, const std::vector<std::string>& family,
                                   Wardrobe& wardrobe) const;
  std::vector<Choice> findThings(const Layer& layer, Wardrobe& wardrobe) const;

  std::shared_ptr<const Rig> rig_;
  Score score_;
  std::vector<std::vector<Choice>> choices_;  // for each layer
  int phase_ = 0;
};

}  // namespace glowbox::puppet
