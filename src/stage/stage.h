#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/tween.h"

namespace glowbox {

constexpr Rect kStageRect{0, 0, 800, 480};
constexpr int kTicksPerSecond = 25;
constexpr int kTickMs = 1000 / kTicksPerSecond;

enum class Cursor { Arrow, Hand, Hidden };

// The display tree's root, its time and its events. It knows no device: a host or a driver feeds it.
class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  Clip& root() const { return *root_; }

  // Makes a T from the definition of that class, on its first frame and off the display. An empty class name
  // gives an empty clip, and so does an unknown one, with a complaint.
  template <class T = Clip, class... Args>
  std::shared_ptr<T> create(const ClipSource& source, std::string_view className, Args&&... args) {
    auto clip = std::make_shared<T>(std::forward<Args>(args)...);
    bringToLife(*clip, source, className);
    return clip;
  }

  // What the device feeds in

  void tick();
  // Moves the tweens on.
  void advanceClock(double milliseconds);
  // Puts the pointer and the dragged clip there without an event.
  void trackPointer(Point point);
  // Each returns the object that the event named: the root if none did. It is good until the next event.
  Clip& move(Point point);
  Clip& press(Point point);
  Clip& release(Point point);
  // These two return false if a listener has cancelled the default.
  bool back();
  bool turnTo(Orientation orientation);
  void activate();
  void deactivate();
  // Runs anything else, such as a dialog's answer, as an event: what it removes outlives it.
  void run(const std::function<void()>& event);

  // What the device shows

  void paint(DrawList& list) const;
  Colour colour() const { return colour_; }
  Cursor cursor() const;

  // What the game asks

  int ticks() const { return ticks_; }
  Point pointer() const { return pointer_; }
  // The object that a press there would name.
  Clip& objectAt(Point point) const;
  // The first of the points where a press would name an object that `wanted` accepts. Asked together, the
  // points share what each clip's picture and place cost to find; `wanted` must change nothing.
  std::optional<Point> firstPointAt(std::span<const Point> points,
                                    const std::function<bool(const Clip&)>& wanted) const;
  void setColour(Colour colour) { colour_ = colour; }
  void setPointerHidden(bool hidden) { pointerHidden_ = hidden; }
  // One clip at a time is dragged, with its pivot on the pointer.
  void startDrag(Clip& clip);
  void stopDrag() { dragged_ = {}; }
  Clip& dragged() const { return *dragged_; }
  Tween tween(Clip& clip, TweenPlan plan);
  bool tweening() const;

  // Something that a story asked for and the art does not have. The player never hears of it.
  void complain(std::string complaint);
  std::vector<std::string> takeComplaints();
  // The live tick and device subscriptions, on the display or not.
  size_t listenerCount() const;

 private:
  friend class Clip;

  // Keeps removed clips alive until the outermost one ends.
  class EventScope {
   public:
    explicit EventScope(Stage& stage) : stage_(stage) { ++stage_.depth_; }
    ~EventScope();

   private:
    Stage& stage_;
  };
  using Path = std::vector<std::shared_ptr<Clip>>;

  void bringToLife(Clip& clip, const ClipSource& source, std::string_view className);
  void checkScripts(const Scripts& book, const ClipSource& source);
  void subscribe(const std::shared_ptr<Listener::Entry>& entry);
  bool broadcast(On type, Orientation turningTo = Orientation::Unknown);
  void deliver(Clip& clip, Event& event);
  void bubble(On type, Clip& target);
  Clip& pointAt(Point point);
  void leftDisplay(Clip& clip);

  std::shared_ptr<Clip> root_;
  std::vector<std::weak_ptr<Listener::Entry>> subscribers_;
  std::vector<std::shared_ptr<Tween::State>> tweens_;
  std::vector<std::shared_ptr<Clip>> removed_;
  std::vector<std::string> complaints_;
  int depth_ = 0, ticks_ = 0, serials_ = 0;

  // The running batch of firstPointAt, or 0.
  mutable int survey_ = 0, surveys_ = 0;

  Point pointer_{-100, -100};
  ClipRef hovered_, pressed_, dragged_;
  std::shared_ptr<Clip> named_;
  bool pointerHidden_ = false;
  Colour colour_ = Colour::rgb(0xFFFFFF);
};

}  // namespace glowbox
