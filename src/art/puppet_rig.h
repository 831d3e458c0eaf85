#pragma once

#include <optional>

#include "art/puppet_channels.h"
#include "art/puppet_file.h"
#include "stage/geometry.h"

namespace glowbox::puppet {

// Holds when each of some word channels has, or has not, one of some values.
struct Condition {
  struct Test {
    size_t slot;
    std::vector<float> words;
    bool wanted;
  };
  std::vector<Test> tests;

  bool holds(const Pose& pose) const;
};

// One step in painting a puppet.
struct Layer {
  enum class Kind { Part, Socket, Submerge };

  Kind kind = Kind::Part;
  std::string name;
  size_t joint = 0;
  Matrix offset;
  std::optional<size_t> slot;  // the word that chooses the drawing, or the thing in the socket
  std::string skin;
  bool optional = false;  // a part that only some puppets of the family have
  Condition condition;
  Where where;
};

// A puppet's joints, the layers that hang on them and the channels that move them.
class Rig {
 public:
  static constexpr size_t kJoints = 64;
  using Joints = std::array<Matrix, kJoints>;

  // The statements of the whole family, the eldest's first. Throws ArtError.
  explicit Rig(std::vector<Statement> statements);

  // In the puppet's own space. `breath` multiplies the squash.
  void solve(const Pose& pose, float breath, Joints& joints) const;
  void blink(Pose& pose) const;

  const Channels& channels() const { return channels_; }
  const Vocabulary& words() const { return words_; }
  const std::vector<Layer>& layers() const { return layers_; }
  const Pose& blinking() const { return blinking_; }
  size_t skinSlot() const { return skin_; }

 private:
  // A limb is three joints in a row: the upper bone, the lower bone and the end.
  struct Limb {
    size_t target = 0;
    Point lengths, hang;
    std::optional<size_t> bend;
    float thickness = 1;
  };
  struct Joint {
    std::string name;
    size_t parent = 0;
    Point at, gain{1, 1};
    float swing = 1;  // how much of its turn it takes
    Matrix attitude;
    std::optional<size_t> slide, turn, level;
    bool breathes = false, mirrored = false, solvedByLimb = false;
    std::optional<Limb> limb;
  };

  void addJoint(Statement& statement);
  void addLimb(Statement& statement);
  void addLayer(Statement& statement, Layer::Kind kind);
  void addManner(Statement& statement);
  Condition takeCondition(Statement& statement);
  size_t jointNamed(const std::string& name, const Where& where) const;
  void solveLimb(size_t index, const Pose& pose, Joints& joints) const;

  Channels channels_;
  Vocabulary words_;
  std::vector<Joint> joints_;
  std::vector<Layer> layers_;
  Pose blinking_ = unsetPose();
  Condition blinks_;
  size_t skin_ = 0, squash_ = 0;
};

}  // namespace glowbox::puppet
