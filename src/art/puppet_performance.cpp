/*
 * Plays a score on a rig: it finds beforehand the drawings and props that the layers may need,
 * then paints any frame from them. The constructor asks the score which values a slot takes and
 * stores the choices by layer, in the rig's order. Painting takes the pose from the score, adds
 * the blink and the breath, solves the joints and draws the choices that match. Missing drawings
 * are thus reported when the performance is made, and painting changes none of its state.
 */
#include "art/puppet_performance.h"

namespace glowbox::puppet {
namespace {

// A breath, and a rest after it.
constexpr int kBreathTicks = 70, kBreathRound = 105;
constexpr float kBreathDepth = 0.011f;
constexpr float kBreathSteps = 3;
constexpr int kBlinkRound = 231, kBlinkTicks = 3;
constexpr int kBlinksAt[] = {110, 200};  // unevenly, and later than any phase, so all start with open eyes
constexpr Rect kAboveWater{-1000, -1000, 2000, 1000};

// By name, so that a character keeps its rhythm from one pose to the next. The factor keeps those
// who share a scene from blinking together.
int phaseOf(const std::string& name) {
  int phase = 0;
  // The remainder keeps the phase between 0 and 104, below the first blink at 110. "ab" gives 97,
  // then (97 * 52 + 98) % 105 = 102.
  for (const unsigned char letter : name) phase = (phase * 52 + letter) % kBreathRound;
  return phase;
}

bool blinksAt(int clock) {
  const int tick = clock % kBlinkRound;
  return std::ranges::any_of(kBlinksAt,
                             [&](int start) { return tick >= start && tick < start + kBlinkTicks; });
}

// In a few steps: a breath moves a figure by a pixel or two, and a frame for each tenth of one would cost
// as much as a frame of play.
float breathAt(int clock) {
  const int tick = clock % kBreathRound;
  if (tick >= kBreathTicks) return 1;
  const float depth = std::sin(radians(tick * 360.f / kBreathTicks));
  // Rounds to thirds of the full depth. At tick 10 the sine is about 0.78; times 3 and rounded
  // that is 2, so the result is about 1.0073. The second half of the sine goes below 1.
  return 1 + kBreathDepth * std::round(depth * kBreathSteps) / kBreathSteps;
}

}  // namespace

Performance::Performance(std::shared_ptr<const Rig> rig, const std::vector<std::string>& family, Score score,
                         Wardrobe& wardrobe)
    : rig_(std::move(rig)), score_(std::move(score)) {
  const float skin = score_.values(rig_->skinSlot(), rig_->channels()).front();
  phase_ = phaseOf(family.front() + score_.words[skin].text);
  for (const Layer& layer : rig_->layers()) {
    // A submerge layer gets an empty entry too, since paint() and collect() use one index for both
    // choices_ and the rig's layers.
    auto& choices = choices_.emplace_back();
    if (layer.kind == Layer::Kind::Part) choices = findDrawings(layer, family, wardrobe);
    if (layer.kind == Layer::Kind::Socket) choices = findThings(layer, wardrobe);
  }
}

// None for a layer that this performance never shows.
std::vector<float> Performance::wordsOf(const Layer& layer) const {
  for (const auto& test : layer.condition.tests) {
    const auto passes = [&](float word) { return (std::ranges::count(test.words, word) > 0) == test.wanted; };
    // Each slot is tested by itself, against all the values that the score gives it. If none
    // passes, no art is sought, so art missing from a layer that stays hidden is no error.
    if (std::ranges::none_of(score_.values(test.slot, rig_->channels()), passes)) return {};
  }
  if (!layer.slot) return {Vocabulary::kPlain};
  std::vector<float> words = score_.values(*layer.slot, rig_->channels());
  const float blinking = rig_->blinking()[*layer.slot];
  // The blink is laid over the score's pose while painting, so its word must be added here for
  // paint() to find a drawing for it.
  if (!std::isnan(blinking) && !std::ranges::count(words, blinking)) words.push_back(blinking);
  std::erase(words, Vocabulary::kNothing);
  return words;
}

std::vector<Performance::Choice> Performance::findDrawings(const Layer& layer,
                                                           const std::vector<std::string>& family,
                                                           Wardrobe& wardrobe) const {
  std::vector<Choice> choices;
  for (const float skin : score_.values(rig_->skinSlot(), rig_->channels())) {
    std::string classes;
    for (const std::string& name : family) classes += (classes.empty() ? "" : " ") + name;
    if (!layer.skin.empty()) classes += " " + layer.skin;
    if (skin != Vocabulary::kNothing) classes += " " + score_.words[skin].text;
    std::ranges::replace(classes, ',', ' ');

    for (const float word : wordsOf(layer)) {
      const auto& [text, where] = score_.words[word];
      const bool plain = word == Vocabulary::kPlain;
      const std::string suffix = "-" + layer.name + (plain ? "" : "-" + text);
      const Drawing* drawing = nullptr;
      for (const std::string& name : family) {
        // The puppet's own name is tried first and its forebears' after it, so its own drawing
        // wins over an inherited one.
        if (!drawing) drawing = wardrobe.drawing(name + suffix, classes);
      }
      // Failing that, a word other than the plain one may be the id of a drawing by itself,
      // without puppet or layer.
      if (!drawing && !plain) drawing = wardrobe.drawing(text, classes);
      if (drawing) {
        choices.push_back({word, skin, drawing, nullptr});
      } else if (!plain || !layer.optional) {
        throw ArtError(plain ? layer.where : where, "there is no drawing '" + family.front() + suffix + "'");
      }
    }
  }
  return choices;
}

std::vector<Performance::Choice> Performance::findThings(const Layer& layer, Wardrobe& wardrobe) const {
  std::vector<Choice> choices;
  for (const float word : wordsOf(layer)) {
    choices.push_back(
        {word, 0, nullptr, wardrobe.picture(score_.words[word].text, score_.words[word].where)});
  }
  return choices;
}

void Performance::paint(const Easel& easel) const {
  Pose pose, ages;
  score_.poseAt(easel.frame, rig_->channels(), pose, ages);
  // Must come before solve() and the conditions, so that both see the blinking pose.
  if (blinksAt(easel.clock + phase_)) rig_->blink(pose);
  Rig::Joints joints;
  rig_->solve(pose, breathAt(easel.clock + phase_), joints);

  bool submerged = false;
  for (size_t i = 0; i < choices_.size(); ++i) {
    const Layer& layer = rig_->layers()[i];
    if (!layer.condition.holds(pose)) continue;
    if (layer.kind == Layer::Kind::Submerge) {
      // The crop uses the easel's own matrix and not a joint's, so the water does not move with
      // the body. It covers the layers from here on, and a second submerge layer adds nothing.
      if (!submerged) easel.list.beginCrop(easel.matrix(kAboveWater));
      submerged = true;
      continue;
    }

    const Matrix matrix = easel.matrix * joints[layer.joint] * layer.offset;
    const float word = layer.slot ? pose[*layer.slot] : Vocabulary::kPlain;
    for (const Choice& choice : choices_[i]) {
      if (choice.word != word) continue;
      if (choice.thing) {
        // The prop's frame is the age of its slot and not the puppet's frame, while the clock is
        // passed on unchanged.
        choice.thing->paint(
            {easel.list, matrix, static_cast<int>(ages[*layer.slot]), easel.clock, {}, nullptr});
      } else if (choice.skin == pose[rig_->skinSlot()]) {
        easel.list.sprite(*choice.drawing, matrix);
      }
    }
    // Called even if the socket is empty, but not if its condition hides the layer.
    if (layer.kind == Layer::Kind::Socket && easel.atSocket) (*easel.atSocket)(layer.name, matrix);
  }
  if (submerged) easel.list.endCrop();
}

void Performance::collect(float scale, Needs& needs) const {
  Rig::Joints joints;
  // Sizes are measured in the rest pose with a breath of 1, and choices count even where a
  // condition would hide them.
  rig_->solve(rig_->channels().rest(), 1, joints);
  for (size_t i = 0; i < choices_.size(); ++i) {
    const Layer& layer = rig_->layers()[i];
    const float size = scale * (joints[layer.joint] * layer.offset).magnification();
    for (const Choice& choice : choices_[i]) {
      if (choice.thing) choice.thing->collect(size, needs);
      if (choice.drawing) needs.push_back({choice.drawing, size});
    }
  }
}

}  // namespace glowbox::puppet
