/*
 * Checks what a pause does to the scene, the record and the volumes, whether it comes from
 * pauseGame() or from the stage being deactivated. A pause that takes hold lays the Pause screen
 * over the level and silences both channels until unpauseGame(). One that is refused only mutes,
 * and activation alone brings the sound back. Volumes are pairs, music first and effects second.
 */
#include "rig.h"

namespace glowbox {
namespace {

using Loudness = std::pair<int, int>;
constexpr Loudness kSilent{0, 0};

TEST(Pause, ALevelStaysPausedAndSilentUntilItIsResumed) {
  // The pair is the loudness after a resume, which may differ from that before it: Bublin plays
  // level 1 with music at 70 and comes back at 80.
  const std::pair<const char*, Loudness> games[] = {
      {"Bublin", {80, 80}}, {"Whisko", {100, 100}}, {"Lorikin", {40, 100}}, {"Furlow", {80, 80}}};
  for (const auto& [module, resumed] : games) {
    SCOPED_TRACE(module);
    Rig rig(module);
    rig.startLevel(1);
    EXPECT_TRUE(rig.game->pauseGame());
    // Deactivation asks for a pause again, and activation would unmute a game that is not paused.
    // Neither may add a second still or let sound through.
    rig.stage.deactivate();
    rig.stage.activate();
    EXPECT_EQ(rig.scene(), "container Pause MUSIC_INGAME1");
    EXPECT_EQ(rig.game->children().back()->children().size(), 1) << "one still, however often it is paused";
    EXPECT_TRUE(rig.record->Paused);
    EXPECT_EQ(rig.volumes(), kSilent);

    // In a running level this point hits the toy. Under the pause the press is kept from the
    // level, while the tick still arrives.
    rig.stage.press({120, 120});
    rig.stage.tick();
    EXPECT_THAT(rig.level()->heard, testing::ElementsAre("tick"));

    rig.game->unpauseGame();
    EXPECT_EQ(rig.scene(), "container MUSIC_INGAME1 SOUND_CLICK");
    EXPECT_FALSE(rig.record->Paused);
    EXPECT_EQ(rig.volumes(), resumed);
    // Also fails if the click is not sounding, as an empty optional is not greater than 0.
    EXPECT_GT(rig.device.audio.gainOf("SOUND_CLICK"), 0);
  }
}

TEST(Pause, TheStillShowsTheLevelAsItWas) {
  Rig rig("Bublin");
  rig.profile.levels[0] = levelOf<ProbeLevel>("PaintedLevel");
  rig.startLevel(1);
  rig.level()->setPosition({30, 40});
  rig.game->pauseGame();
  // Moved after the pause began, so the still has to keep the place it was taken at, {30, 40}.
  rig.level()->setPosition({500, 0});

  DrawList list;
  rig.stage.paint(list);
  ASSERT_EQ(list.ops.size(), 3) << "the level, the ground that hides it, the still";
  EXPECT_EQ(list.ops[2].drawing, list.ops[0].drawing);
  EXPECT_EQ(list.ops[2].matrix.origin(), (Point{30, 40}));
}

TEST(Pause, WithoutALevelOrUnderAPanelItOnlyMutesUntilActivation) {
  for (const bool underPanel : {false, true}) {
    Rig rig("Bublin");
    if (underPanel) rig.startLevel(1);
    rig.record->isLevelUp = underPanel;
    EXPECT_FALSE(rig.game->pauseGame());
    EXPECT_FALSE(rig.record->Paused);
    EXPECT_EQ(rig.volumes(), kSilent);
    rig.stage.activate();
    // Activation gives 40 and 100, not the 80 and 80 of a resume.
    EXPECT_EQ(rig.volumes(), (Loudness{40, 100}));
  }
}

TEST(Pause, AGameThatPausesOverItsPanelResumesToIt) {
  Rig rig("Bublin",
          [](Profile& profile) { profile.policies.pauseOverPanel = Policies::PauseOverPanel::Allowed; });
  rig.startLevel(1);
  rig.record->isLevelUp = true;
  EXPECT_TRUE(rig.game->pauseGame());
  EXPECT_EQ(rig.scene(), "container Pause MUSIC_INGAME1");
  rig.game->unpauseGame();
  EXPECT_EQ(rig.scene(), "container MUSIC_INGAME1 SOUND_CLICK");
  EXPECT_TRUE(rig.record->isLevelUp);
}

TEST(Pause, AResumeKeepsMusicThatALevelHoldsDown) {
  Rig rig("Bublin");
  rig.startLevel(1);
  // Makes the resume give 0 and 80 where it would otherwise give 80 and 80.
  rig.record->musicFlag = true;
  rig.game->pauseGame();
  rig.game->unpauseGame();
  EXPECT_EQ(rig.volumes(), (Loudness{0, 80}));
}

TEST(Pause, AChannelThatIsSwitchedOffStaysOff) {
  Rig rig("Bublin");
  rig.startLevel(1);
  rig.record->musicOff = true;
  rig.game->pauseGame();
  rig.game->unpauseGame();
  EXPECT_EQ(rig.volumes(), (Loudness{0, 80}));

  rig.record->musicOff = false;
  rig.record->soundOff = true;
  rig.game->pauseGame();
  rig.game->unpauseGame();
  // Sets the volumes once more after the resume: music goes to its activation value of 40, and the
  // effects have to stay at 0.
  rig.stage.activate();
  EXPECT_EQ(rig.volumes(), (Loudness{40, 0}));
}

TEST(Pause, AClosingGameNeitherPausesNorMutes) {
  Rig rig("Bublin");
  rig.startLevel(1);
  rig.game->goingToClose = true;
  rig.stage.deactivate();
  EXPECT_EQ(rig.scene(), "container MUSIC_INGAME1");
  EXPECT_EQ(rig.volumes().first, 70);
}

}  // namespace
}  // namespace glowbox
