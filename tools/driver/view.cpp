/*
 * Answers questions about a running level from its clips as they stand at the moment of the call.
 * Paths are resolved by object(), which gives Clip::nobody() and not null, so callers can read the
 * result without a null check. Nothing is cached here.
 */
#include "driver/view.h"

#include "driver/paths.h"
#include "stage/stage.h"

namespace glowbox {

const Clip& View::object(std::string_view path) const {
  const Clip* clip = level_.find(path);
  if (!clip) clip = seek(level_, path);
  return clip ? *clip : Clip::nobody();
}

// Being visible is not enough: a clip whose box misses the stage does not count as seen.
bool View::seen(std::string_view path) const {
  const Clip& clip = object(path);
  return clip.exists() && clip.seen() && clip.box().meets(kStageRect);
}

int View::frame(std::string_view path) const {
  const Clip& clip = object(path);
  return clip.exists() ? clip.currentFrame() : 0;
}

std::string View::label(std::string_view path) const { return std::string(object(path).currentLabel()); }

Rect View::box(std::string_view path) const {
  const Clip& clip = object(path);
  return clip.exists() ? clip.box() : Rect{};
}

bool View::pressable(std::string_view path) const { return pressPoint(object(path)).has_value(); }

// The box is not compared with the stage, so unlike seen() this can hold for a clip that lies off
// it.
bool View::rests(std::string_view path) const {
  const Clip& clip = object(path);
  return clip.exists() && clip.currentFrame() > 1 && !clip.playing() && clip.seen();
}

std::string View::wish(std::string_view bubble) const {
  const Clip* picture = rests(bubble) ? seek(object(bubble), "hint") : nullptr;
  return picture ? std::string(picture->currentLabel()) : "";
}

std::string View::carried() const {
  const Clip& dragged = level_.stage().dragged();
  return dragged.exists() ? dragged.name() : "";
}

bool View::gliding() const { return level_.stage().tweening(); }

std::string View::describe() const {
  std::string words = "carrying " + (carried().empty() ? "nothing" : carried()) + "; in sight:";
  // The extra one drops the separator: under "a.b" the offset is 4, and "a.b.cup" is cut to "cup".
  // The clips listed must lie below the level, as substr throws on an offset past the end.
  const size_t levelPath = level_.path().size() + 1;
  for (const Clip* clip : seenObjects(level_)) {
    if (!clip->box().meets(kStageRect)) continue;
    words += " " + clip->path().substr(levelPath);
    // Text goes before label, and label before frame number. On frame 1 with neither, the name
    // stands alone.
    if (!clip->text().empty()) {
      words += "=\"" + clip->text() + '"';
    } else if (!clip->currentLabel().empty()) {
      words += "=" + std::string(clip->currentLabel());
    } else if (clip->currentFrame() > 1) {
      words += "=" + std::to_string(clip->currentFrame());
    }
  }
  return words;
}

}  // namespace glowbox
