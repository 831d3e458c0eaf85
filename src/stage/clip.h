#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip_def.h"
#include "stage/event.h"
#include "stage/scripts.h"

namespace glowbox {

class Stage;

// A node of the display tree: a timeline with children, and perhaps a picture of its own. Made by
// Stage::create or by its parent's placements. Screens and levels derive from it.
//
// A reference to a clip is good until the outermost event ends. To keep one longer, keep a ClipRef, unless
// the clip is placed on every frame of its keeper.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  Stage& stage() const { return *stage_; }
  const ClipDef& def() const { return *def_; }
  const std::string& className() const { return def_->className; }
  // "instance" and a number if it was given none.
  std::string name() const;
  bool hasName() const { return !name_.empty(); }
  void setName(std::string name) { name_ = std::move(name); }
  // The names from the root down, joined by dots; a class stands in for a missing name.
  std::string path() const;
  // False for the inert stand-in that a failed look-up returns.
  bool exists() const { return stage_ != nullptr; }
  static Clip& nobody();

  // Timeline

  int currentFrame() const { return frame_; }
  int totalFrames() const { return def_->frames; }
  bool atLastFrame() const { return frame_ == def_->frames; }
  bool playing() const { return playing_; }
  // The nearest label at or before the frame, and the frame's own. Empty if there is none.
  std::string_view currentLabel() const;
  std::string_view currentFrameLabel() const;

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(const Frame& frame) { go(frame, false); }
  void gotoAndPlay(const Frame& frame) { go(frame, true); }
  void nextFrame() { go(frame_ + 1, false); }
  void prevFrame() { go(frame_ - 1, false); }
  // Stops every clip inside, depth first, and this one.
  void stopAll();

  // Tree

  // nobody() at the top.
  Clip& parent() const { return parent_ ? *parent_ : nobody(); }
  bool onDisplay() const;
  // True also of the clip itself.
  bool contains(const Clip& other) const;
  // Bottom first.
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  // A child by name, or a deeper one by names joined with dots. Unnamed placements are seen through.
  // child() complains and returns nobody() where find() returns null.
  Clip& child(std::string_view path) const;
  Clip* find(std::string_view path) const;

  // Adding a present child only restacks it.
  void addChild(std::shared_ptr<Clip> child);
  void addChildAt(std::shared_ptr<Clip> child, size_t index);
  void removeFromParent();
  void removeChildren();
  // Above all its siblings.
  void raise();

  // Look

  Stance stance() const;
  Point position() const { return stance().position; }
  float x() const { return position().x; }
  float y() const { return position().y; }
  void setPosition(Point position) { position_ = position; }
  void setX(float x) { setPosition({x, y()}); }
  void setY(float y) { setPosition({x(), y}); }
  void setScale(Point scale) { scale_ = scale; }
  void setRotation(float degrees) { rotation_ = degrees; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  // Turns it left to right; a second call turns it back.
  void mirror();

  bool visible() const { return visible_ && exists(); }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // Whether it can be seen: on the display, and neither it nor an ancestor is hidden or unseen.
  bool seen() const;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const PicturePtr& picture() const { return picture_; }
  void setPicture(PicturePtr picture) { picture_ = std::move(picture); }
  const Glow& glow() const { return glow_; }
  void setGlow(const Glow& glow) { glow_ = glow; }
  // In its own space.
  void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  // It shows only where the mask is drawn, and the mask itself no longer shows. Null ends that.
  void setMask(Clip* mask);
  // How it and all inside it look now, in its own space.
  PicturePtr snapshot() const;
  void paint(DrawList& list, const Matrix& parentMatrix) const;

  // Presses

  Presses presses() const { return presses_; }
  void setPresses(bool self, bool children) { presses_ = {self, children}; }
  void setPressable(bool self) { presses_.self = self; }
  void setChildrenPressable(bool children) { presses_.children = children; }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool hand) { handCursor_ = hand; }

  // From its own space to the stage's.
  Matrix stageMatrix() const;
  // On the stage, children included, whatever the visibility or the switches.
  Rect box() const;
  bool meets(const Clip& other) const { return box().meets(other.box()); }
  // What its own picture covers on the stage, without children or touch area.
  Rect inkBox() const;
  // Where on the stage its crop or mask lets it and its children show, if either narrows it.
  std::optional<Rect> cropBox() const;
  // Each socket of the puppet that it shows, with its place on the stage.
  void sockets(const std::function<void(std::string_view socket, const Matrix&)>& each) const;
  // Whether something drawn in it, or a touch area, lies at that point of the stage.
  bool shapeCovers(Point point) const;

  Listener on(On type, Handler handler);

 protected:
  // The two hooks of Stage::create. script() comes before any child exists; created() once the first frame
  // stands and its scripts have run.
  virtual void script(Scripts&) {}
  virtual void created() {}

 private:
  friend class Stage;

  struct BoundScript {
    int frame;
    const Script* script;
  };
  struct Hit {
    bool found = false;
    Clip* target = nullptr;  // null while the hit is on a picture that no clip has claimed yet
  };
  // What a batch of hit tests learns of a clip, each with the matrix it was found at. Good while the stage
  // stands still, that is for one batch.
  struct Learnt {
    std::optional<Matrix> local;
    std::optional<Matrix> paintedAt, maskedAt, reachedAt;
    DrawList picture, mask;
    Rect reach;
    bool missed = false;  // a point found nothing in it
  };

  void build(Stage& stage, const ClipDef& def);
  void bindScripts();
  void start();
  void go(const Frame& frame, bool playing);
  void enter(int frame);
  void place();
  void instantiate(const Placement& placement);
  void startChildren();
  void runScripts();
  void detach(Clip& child);
  void drop();
  bool placedHere(const Clip& child) const;
  Clip* findChild(std::string_view name) const;

  bool isPicture() const { return placement_ && name_.empty(); }
  bool isDecoration() const;
  bool drawn() const;
  const std::optional<Rect>& touchArea() const;
  int frameOn(const Timing& timing) const;
  bool rides(const Clip& host) const;
  Matrix localMatrix() const;
  Matrix placedMatrix() const;
  Learnt* learnt() const;
  void paintSockets(const Matrix& matrix,
                    const std::function<void(std::string_view, const Matrix&)>& each) const;

  void paintContent(DrawList& list, const Matrix& matrix) const;
  const DrawList& ownPicture(const Matrix& matrix) const;
  Rect boxAt(const Matrix& matrix) const;
  Rect reachAt(const Matrix& matrix, Learnt& learnt) const;
  bool ownShapeCovers(Point point, const Matrix& matrix) const;
  bool cutAway(Point point, const Matrix& parentMatrix, const Matrix& matrix) const;
  bool inkAt(Point point, const Matrix& parentMatrix) const;
  Hit hit(Point point, const Matrix& parentMatrix);

  Stage* stage_ = nullptr;
  const ClipDef* def_;
  const Placement* placement_ = nullptr;
  Clip* parent_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  std::string name_;
  int serial_ = 0;

  int frame_ = 1;
  int placedFrame_ = 0;  // the frame whose placements stand
  int entries_ = 0;      // counts arrivals at a frame, to tell when a go-to has been overtaken
  int bornAt_ = 0, sentAt_ = 0;
  bool playing_ = false, started_ = false, restacked_ = false;
  bool dropped_ = false;  // its placement has ended: it is inert from then on
  std::unique_ptr<Scripts> book_;
  std::vector<BoundScript> scripts_;
  std::vector<std::shared_ptr<Listener::Entry>> listeners_;

  // What a script has set outranks the placement's motion.
  std::optional<Point> position_, scale_;
  std::optional<float> rotation_, alpha_;
  bool visible_ = true, isMask_ = false, handCursor_ = false;
  Presses presses_;
  PicturePtr picture_;
  std::string text_;
  Glow glow_;
  std::optional<Rect> clipRect_;
  std::weak_ptr<Clip> mask_;
  mutable std::unique_ptr<Learnt> learnt_;
  mutable int learntIn_ = 0;  // the batch that it was learnt in
};

// A handle that outlives its clip safely: it then stands for Clip::nobody().
class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

  explicit operator bool() const { return !clip_.expired(); }
  Clip& operator*() const { return *this ? *clip_.lock() : Clip::nobody(); }
  Clip* operator->() const { return &**this; }
  bool is(const Clip& clip) const { return clip_.lock().get() == &clip; }

 private:
  std::weak_ptr<Clip> clip_;
};

}  // namespace glowbox
