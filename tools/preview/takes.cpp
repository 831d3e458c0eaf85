/*
 * Films a clip: puts it on a stage of its own, brings it to the state that the options ask for,
 * and records draw lists and touch areas at chosen ticks. film() chooses the mode, and a Studio
 * does the work for one run of ticks. Where the options give no length, one is worked out from the
 * clip's own frames or from the parts that move on it.
 */
#include "takes.h"

#include "stage/stage.h"

namespace glowbox {
namespace {

constexpr int kStripMoments = 12, kLabelMoments = 4;
constexpr int kLongestAction = 250;

// The ticks after which a picture repeats itself or comes to rest.
int lengthOf(const Picture& picture) {
  // Twice the limit is painted, so that even the longest candidate is compared over more than 250
  // frames. A picture that repeats every 8 ticks matches its own start at 8; one that changes up
  // to frame 4 and then rests gives 5; a still one gives 1.
  std::vector<DrawList> frames(2 * kLongestAction);
  for (size_t i = 0; i < frames.size(); ++i) picture.paint({.list = frames[i], .frame = static_cast<int>(i)});
  for (int length = 1; length < kLongestAction; ++length) {
    const auto rest = frames.begin() + length;
    if (std::equal(rest, frames.end(), frames.begin()) || std::equal(rest, frames.end(), rest - 1))
      return length;
  }
  return kLongestAction;
}

// The ticks that it takes to see all that moves on one frame of a clip.
int lengthOf(const ClipDef& def, int frame) {
  int length = 1;
  for (const Placement& placement : def.placements) {
    if (!placement.span.contains(frame)) continue;
    // What follows the parent's clock stands still while the parent's frame is held, so it adds
    // nothing. Otherwise there must be at least one key, and a last key on frame 19 means 20
    // ticks, as they count from 0.
    if (placement.motionTiming.clock != Timing::Clock::Parent) {
      length = std::max({length, placement.motionTiming.period, placement.motion.keys.back().frame + 1});
    }
    if (placement.picture && placement.pictureTiming.clock != Timing::Clock::Parent) {
      const int period = placement.pictureTiming.period;
      // Without a period, the picture has to be painted to find its length.
      length = std::max(length, period > 0 ? period : lengthOf(*placement.picture));
    }
    if (const ClipDef* child = placement.clip) {
      // A child that plays counts its whole run; one that is held is measured on the frame where
      // it stands. The longest part decides, not a common multiple: parts of 6 and 8 ticks give 8.
      const bool plays = child->frames > 1 && !child->startsStopped && placement.startFrame == 0;
      length = std::max(length, plays ? child->frames : lengthOf(*child, std::max(placement.startFrame, 1)));
    }
  }
  return length;
}

// Up to five digits make a frame number, which keeps stoi in range. Anything else is a label,
// "12a" and the empty text included.
Frame frameNamed(const std::string& text) {
  const bool isNumber = !text.empty() && text.size() < 6 && text.find_first_not_of("0123456789") == text.npos;
  return isNumber ? Frame(std::stoi(text)) : Frame(text);
}

void findTouchAreas(const Clip& clip, std::vector<Rect>& areas) {
  // Returning here leaves out the children too, so nothing inside an unseen clip is outlined.
  if (!clip.seen()) return;
  const Matrix matrix = clip.stageMatrix();
  if (clip.def().touchArea) areas.push_back(matrix(*clip.def().touchArea));
  for (const Placement& placement : clip.def().placements) {
    if (!placement.touchArea || !placement.span.contains(clip.currentFrame())) continue;
    const Clip* named = placement.name.empty() ? nullptr : clip.find(placement.name);
    const Matrix own =
        named ? named->stageMatrix() : matrix * placement.motion.at(clip.currentFrame()).matrix();
    areas.push_back(own(*placement.touchArea));
  }
  for (const auto& child : clip.children()) findTouchAreas(*child, areas);
}

// A stage with one clip on it. It is its own clip source and answers def_ to whatever name is
// asked for. The order of the members matters: creating the clip needs both def_ and stage_. The
// definition is held by reference and must outlive this.
class Studio : ClipSource {
 public:
  Studio(const ClipDef& def, const std::string& frame, const PreviewOptions& options)
      : def_(def), clip_(stage_.create(*this, "subject")) {
    stage_.root().addChild(clip_);
    // The frame comes first, so that the changes apply to the children as they are on it.
    // Complaints from these steps are raised before the ticks pass, and only the first is
    // reported.
    if (!frame.empty()) send(*clip_, frame);
    for (const auto& [path, to] : options.changes) {
      Clip& child = clip_->child(path);
      if (to == "hidden" || to == "shown") {
        child.setVisible(to == "shown");
      } else {
        send(child, to);
      }
    }
    if (const auto complaints = stage_.takeComplaints(); !complaints.empty()) {
      throw std::runtime_error(complaints.front());
    }
    for (int i = 0; i < options.ticks; ++i) stage_.tick();
  }

  // Up to the frame `end`, if the clip plays.
  int length(int end) const {
    const int frame = clip_->currentFrame();
    // A playing clip on frame 11 with its end at 30 needs 20 ticks. A stopped one is measured by
    // what moves on its frame.
    return plays() ? std::max(end - frame + 1, 1) : lengthOf(def_, frame);
  }

  void shoot(const std::string& name, int length, int moments, std::vector<Take>& takes) {
    moments = std::min(moments, length);
    for (int moment = 0, now = 0; moment < moments; ++moment) {
      // Spreads the moments from the first tick to the last, rounding up: 4 moments over 12 ticks
      // fall after 0, 4, 8 and 11. With one moment both sides are 0, so no tick passes.
      for (; now * (moments - 1) < moment * (length - 1); ++now) stage_.tick();
      Take& take = takes.emplace_back(Take{.caption = name});
      if (moments > 1) take.caption += " @" + std::to_string(plays() ? clip_->currentFrame() : now + 1);
      stage_.paint(take.list);
      findTouchAreas(*clip_, take.touchAreas);
    }
  }

 private:
  const ClipDef* find(std::string_view) const override { return &def_; }
  bool plays() const { return clip_->playing() && def_.frames > 1; }

  static void send(Clip& clip, const std::string& frame) {
    // Keeps the clip playing or stopped as it was, since that later decides how its length is
    // found.
    clip.playing() ? clip.gotoAndPlay(frameNamed(frame)) : clip.gotoAndStop(frameNamed(frame));
  }

  const ClipDef& def_;
  Stage stage_;
  std::shared_ptr<Clip> clip_;
};

void filmLabels(const ClipDef& def, const PreviewOptions& options, std::vector<Take>& takes) {
  const int moments = options.moments > 0 ? options.moments : kLabelMoments;
  // Runs go from one label to the frame before the next: 30 frames with labels on 1 and 11 give 1
  // to 10 and 11 to 30. The labels must be in order of frame for the search to work.
  for (int frame = 1, end = 0; frame <= def.frames; frame = end + 1) {
    const auto label = std::ranges::find(def.labels, frame, &ClipDef::Label::frame);
    const auto next = std::ranges::upper_bound(def.labels, frame, {}, &ClipDef::Label::frame);
    // Each frame of a pose holder is a pose, labelled or not.
    end = def.startsStopped ? frame : next == def.labels.end() ? def.frames : next->frame - 1;
    // A new studio for each run keeps the ticks of one from showing in the next.
    Studio studio(def, std::to_string(frame), options);
    studio.shoot(label != def.labels.end() ? label->name : "frame " + std::to_string(frame),
                 options.length > 0 ? options.length : studio.length(end), moments, takes);
  }
}

}  // namespace

std::vector<Take> film(const ClipDef& def, const std::string& name, const PreviewOptions& options) {
  std::vector<Take> takes;
  if (options.mode == PreviewOptions::Mode::Labels) {
    filmLabels(def, options, takes);
    return takes;
  }
  Studio studio(def, options.frame, options);
  if (options.mode == PreviewOptions::Mode::Strip) {
    studio.shoot(name, options.length > 0 ? options.length : studio.length(def.frames),
                 options.moments > 0 ? options.moments : kStripMoments, takes);
  } else {
    // A single moment lets no tick pass, so the picture shows the state that the constructor left,
    // after any --ticks.
    studio.shoot(name, 1, 1, takes);
  }
  return takes;
}

}  // namespace glowbox
