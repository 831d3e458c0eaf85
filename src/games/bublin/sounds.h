/*
 * Names the game's music and sounds by constants that the profile, the levels and the sound table
 * share. Each constant pairs a number with its own name as text. Music and sounds have separate
 * types and are numbered from 0 each, so MUSIC_WELCOME and SOUND_WATCH both hold 0 without
 * clashing.
 */
#pragma once

#include "sound/sound_table.h"

namespace glowbox::bublin {

// The numbers of the in-game music match the levels, 1 to 4, with the welcome music before them
// and the two endings after.
inline constexpr MusicId MUSIC_WELCOME{0, "MUSIC_WELCOME"};
inline constexpr MusicId MUSIC_INGAME1{1, "MUSIC_INGAME1"};
inline constexpr MusicId MUSIC_INGAME2{2, "MUSIC_INGAME2"};
inline constexpr MusicId MUSIC_INGAME3{3, "MUSIC_INGAME3"};
inline constexpr MusicId MUSIC_INGAME4{4, "MUSIC_INGAME4"};
inline constexpr MusicId MUSIC_YOUWIN{5, "MUSIC_YOUWIN"};
inline constexpr MusicId MUSIC_GAMEOVER{6, "MUSIC_GAMEOVER"};

inline constexpr SoundId SOUND_WATCH{0, "SOUND_WATCH"};
inline constexpr SoundId SOUND_TENSED{1, "SOUND_TENSED"};
inline constexpr SoundId SOUND_CRY{2, "SOUND_CRY"};
// The number 3 is not used here, so a sound's number is not its position in the list: SOUND_LAUGH
// is the fourth constant and holds 4, where counting from 0 would give 3.
inline constexpr SoundId SOUND_LAUGH{4, "SOUND_LAUGH"};
inline constexpr SoundId SOUND_SOB{5, "SOUND_SOB"};
inline constexpr SoundId SOUND_CLAP{6, "SOUND_CLAP"};
inline constexpr SoundId SOUND_NO{7, "SOUND_NO"};
inline constexpr SoundId SOUND_CLICK{8, "SOUND_CLICK"};
inline constexpr SoundId SOUND_DROP{9, "SOUND_DROP"};
inline constexpr SoundId SOUND_CAR{10, "SOUND_CAR"};
inline constexpr SoundId SOUND_DRIVE{11, "SOUND_DRIVE"};
inline constexpr SoundId SOUND_SPLASH{12, "SOUND_SPLASH"};
inline constexpr SoundId SOUND_DIG{13, "SOUND_DIG"};
inline constexpr SoundId SOUND_EAT{14, "SOUND_EAT"};
inline constexpr SoundId SOUND_LOLLY{15, "SOUND_LOLLY"};
inline constexpr SoundId SOUND_DRINK{16, "SOUND_DRINK"};  // has no sound
inline constexpr SoundId SOUND_WATER{17, "SOUND_WATER"};
inline constexpr SoundId SOUND_BALL{18, "SOUND_BALL"};
inline constexpr SoundId SOUND_BIRD{19, "SOUND_BIRD"};
inline constexpr SoundId SOUND_PHOTO{20, "SOUND_PHOTO"};
inline constexpr SoundId SOUND_SHOCK{21, "SOUND_SHOCK"};
inline constexpr SoundId SOUND_CAT{22, "SOUND_CAT"};
inline constexpr SoundId SOUND_GLOW{23, "SOUND_GLOW"};
inline constexpr SoundId SOUND_CARD{24, "SOUND_CARD"};
inline constexpr SoundId SOUND_BHAPPY{25, "SOUND_BHAPPY"};
inline constexpr SoundId SOUND_JUMP{26, "SOUND_JUMP"};
inline constexpr SoundId SOUND_BUBBLE{27, "SOUND_BUBBLE"};
inline constexpr SoundId SOUND_BTENSE{28, "SOUND_BTENSE"};
inline constexpr SoundId SOUND_BSOB{29, "SOUND_BSOB"};
inline constexpr SoundId SOUND_BWATCH{30, "SOUND_BWATCH"};
inline constexpr SoundId SOUND_MONEY{31, "SOUND_MONEY"};
inline constexpr SoundId SOUND_BUNNY{32, "SOUND_BUNNY"};
inline constexpr SoundId SOUND_THANKS{33, "SOUND_THANKS"};
inline constexpr SoundId SOUND_BSHOCK{34, "SOUND_BSHOCK"};
inline constexpr SoundId SOUND_WRITE{35, "SOUND_WRITE"};
inline constexpr SoundId SOUND_CUCKOO{36, "SOUND_CUCKOO"};

// Builds a new table at each call and returns it by value, so the caller owns it.
SoundTable soundTable();

}  // namespace glowbox::bublin
