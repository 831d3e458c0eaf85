#include "level_up.h"

#include "core/game.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

// The frames of the star reveal where one, two and three stars stand.
constexpr int kThreeStars = 18, kTwoStars = 12, kOneStar = 7;

}  // namespace

void scriptLevelUp(LevelScripts clips, CareLevel& level, SplashaRecord& record) {
  clips["Levelup_536"]
      .at(1,
          [&record](Clip& panel) {
            panel.stop();
            // A reveal left standing by a panel that was never closed must not arm this one.
            record.clickLevelup = false;
          })
      .at("end", [](Clip& panel) {
        panel.stop();
        // From its start: a go-to to the frame already shown would not sound the first star again.
        Clip& stars = panel.child("scoreBox").child("mySmiley");
        stars.gotoAndStop(1);
        stars.gotoAndPlay(2);
      });
  // Star 1 is the best rating, and shows three stars.
  const auto stopsFor = [&record](int rating) {
    return [&record, rating](Clip& stars) {
      if (rating != 0 && int(record.star) != rating) return;
      stars.stop();
      record.clickLevelup = true;
    };
  };
  clips["star_apper_540"]
      .stopsAt(1)
      .at(2, [&level](Clip&) { level.sound().playSound(SOUND_STAR1); })
      .at(kOneStar, stopsFor(3))
      .at(kOneStar + 1, [&level](Clip&) { level.sound().playSound(SOUND_STAR2); })
      .at(kTwoStars, stopsFor(2))
      .at(kTwoStars + 1, [&level](Clip&) { level.sound().playSound(SOUND_STAR3); })
      .at(kThreeStars, stopsFor(0));
}

bool pressLevelUp(CareLevel& level, SplashaRecord& record, const std::string& name,
                  const std::function<void()>& next) {
  if (name != "btnNext" && name != "btnReplay" && name != "btnHome") return false;
  const Clip* panel = level.find("levelUp");
  if (!panel || panel->currentLabel() != "end" || !record.clickLevelup) return false;
  if (name != "btnNext") level.sound().stopAllSoundEffects();
  level.sound().playSound(SOUND_SELECTION);
  if (name == "btnNext") {
    next();
    return true;
  }
  record.clickLevelup = false;
  record.isLevelUp = false;
  if (name == "btnReplay") {
    record.isReplayCalled = true;
    level.game().startLevel();
  } else {
    record.currentLevel = 1;
    level.game().createWelcome();
  }
  return true;
}

}  // namespace glowbox::splasha
