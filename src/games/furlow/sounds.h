/*
 * Defines the ids by which the profile, the sound table and the levels refer to music and effects,
 * and declares the table's builder. Music and effects are separate types with separate numbering,
 * so 0 stands for one of each.
 */
#pragma once

#include "sound/sound_table.h"

namespace glowbox::furlow {

// As an inline constant, the id is one and the same object in every source file that includes this
// header.
inline constexpr MusicId MUSIC_WELCOME_FURLOW{0, "MUSIC_WELCOME_FURLOW"};
inline constexpr MusicId MUSIC_INGAME1{1, "MUSIC_INGAME1"};
inline constexpr MusicId MUSIC_INGAME2{2, "MUSIC_INGAME2"};
inline constexpr MusicId MUSIC_INGAME3{3, "MUSIC_INGAME3"};
inline constexpr MusicId MUSIC_INGAME4{4, "MUSIC_INGAME4"};
inline constexpr MusicId MUSIC_YOUWIN{5, "MUSIC_YOUWIN"};
inline constexpr MusicId MUSIC_GAMEOVER{6, "MUSIC_GAMEOVER"};
// Level five's music has number 7, since 5 and 6 belong to winning and losing. Counting on from
// MUSIC_INGAME1 would miss it: 1 + 4 gives MUSIC_YOUWIN.
inline constexpr MusicId MUSIC_INGAME5{7, "MUSIC_INGAME5"};

inline constexpr SoundId SOUND_WATCH{0, "SOUND_WATCH"};
inline constexpr SoundId SOUND_TENSED{1, "SOUND_TENSED"};
inline constexpr SoundId SOUND_CRY{2, "SOUND_CRY"};
// The number 3 is left out, so an id's number isn't its place in the table: SOUND_LAUGH has 4 but
// stands fourth, at index 3.
inline constexpr SoundId SOUND_LAUGH{4, "SOUND_LAUGH"};
inline constexpr SoundId SOUND_SOB{5, "SOUND_SOB"};
inline constexpr SoundId SOUND_CLAP{6, "SOUND_CLAP"};
inline constexpr SoundId SOUND_NO{7, "SOUND_NO"};
inline constexpr SoundId SOUND_CLICK{8, "SOUND_CLICK"};
inline constexpr SoundId SOUND_DROP{9, "SOUND_DROP"};
inline constexpr SoundId SOUND_INJECTION{10, "SOUND_INJECTION"};
inline constexpr SoundId SOUND_BHAPPY{11, "SOUND_BHAPPY"};
inline constexpr SoundId SOUND_BNO{12, "SOUND_BNO"};
inline constexpr SoundId SOUND_BSOB{13, "SOUND_BSOB"};
inline constexpr SoundId SOUND_JUMP{14, "SOUND_JUMP"};
inline constexpr SoundId SOUND_POTTY{15, "SOUND_POTTY"};
inline constexpr SoundId SOUND_DRINK{16, "SOUND_DRINK"};
inline constexpr SoundId SOUND_WALK{17, "SOUND_WALK"};
inline constexpr SoundId SOUND_TENNIS{18, "SOUND_TENNIS"};
inline constexpr SoundId SOUND_BRUSH{19, "SOUND_BRUSH"};
inline constexpr SoundId SOUND_HAY{20, "SOUND_HAY"};
inline constexpr SoundId SOUND_WATER{21, "SOUND_WATER"};
inline constexpr SoundId SOUND_SHOCK{22, "SOUND_SHOCK"};
inline constexpr SoundId SOUND_EAT{23, "SOUND_EAT"};
inline constexpr SoundId SOUND_POUR{24, "SOUND_POUR"};
inline constexpr SoundId SOUND_BALL{25, "SOUND_BALL"};
inline constexpr SoundId SOUND_SLIDE{26, "SOUND_SLIDE"};
inline constexpr SoundId SOUND_CLEAN{27, "SOUND_CLEAN"};
inline constexpr SoundId SOUND_FIND{28, "SOUND_FIND"};
inline constexpr SoundId SOUND_SMELL{29, "SOUND_SMELL"};

SoundTable soundTable();

}  // namespace glowbox::furlow
