/*
 * Names the musics and sounds of the game as compile-time ids, each a number paired with its own
 * name as text. The level code and the effect table in step.cpp refer to sounds by these ids, and
 * soundTable() ties them to clips. A new id therefore needs a row there as well. Being inline, the
 * constants can be included in many source files without clashing.
 */
#pragma once

#include "sound/sound_table.h"

namespace glowbox::whisko {

// Musics and sounds are numbered separately, both from 0. MUSIC_WELCOME and SOUND_WATCH thus share
// the number 0, and a bare number does not tell which is meant.
inline constexpr MusicId MUSIC_WELCOME{0, "MUSIC_WELCOME"};
inline constexpr MusicId MUSIC_INGAME1{1, "MUSIC_INGAME1"};
// Level 1 starts this one itself as it hands over to the bath.
inline constexpr MusicId MUSIC_INGAME2{2, "MUSIC_INGAME2"};
inline constexpr MusicId MUSIC_INGAME3{3, "MUSIC_INGAME3"};
inline constexpr MusicId MUSIC_INGAME4{4, "MUSIC_INGAME4"};
inline constexpr MusicId MUSIC_YOUWIN{5, "MUSIC_YOUWIN"};
inline constexpr MusicId MUSIC_GAMEOVER{6, "MUSIC_GAMEOVER"};

inline constexpr SoundId SOUND_WATCH{0, "SOUND_WATCH"};
inline constexpr SoundId SOUND_TENSED{1, "SOUND_TENSED"};
inline constexpr SoundId SOUND_CRY{2, "SOUND_CRY"};
inline constexpr SoundId SOUND_CLAP{3, "SOUND_CLAP"};
inline constexpr SoundId SOUND_LAUGH{4, "SOUND_LAUGH"};
inline constexpr SoundId SOUND_SOB{5, "SOUND_SOB"};
inline constexpr SoundId SOUND_CLICK{6, "SOUND_CLICK"};
inline constexpr SoundId SOUND_DROP{7, "SOUND_DROP"};
inline constexpr SoundId SOUND_PLANE{8, "SOUND_PLANE"};
inline constexpr SoundId SOUND_BANGRY{9, "SOUND_BANGRY"};
inline constexpr SoundId SOUND_DOOROPEN{10, "SOUND_DOOROPEN"};
inline constexpr SoundId SOUND_DOORCLOSE{11, "SOUND_DOORCLOSE"};
inline constexpr SoundId SOUND_SHOCK{12, "SOUND_SHOCK"};
inline constexpr SoundId SOUND_CREAM{13, "SOUND_CREAM"};
inline constexpr SoundId SOUND_SLEEP{14, "SOUND_SLEEP"};
inline constexpr SoundId SOUND_PTHROW{15, "SOUND_PTHROW"};
// The levels play this under the effect name "laugh2"; "laugh1" is SOUND_LAUGH1.
inline constexpr SoundId SOUND_BLAUGH{16, "SOUND_BLAUGH"};
inline constexpr SoundId SOUND_SING{17, "SOUND_SING"};
// The ids ending in 1 go with the clips named after the cat: SOUND_WATCH1 is "CatWatch", while
// SOUND_WATCH is "WatchSound".
inline constexpr SoundId SOUND_WATCH1{18, "SOUND_WATCH1"};
inline constexpr SoundId SOUND_TENSED1{19, "SOUND_TENSED1"};
inline constexpr SoundId SOUND_CRY1{20, "SOUND_CRY1"};
inline constexpr SoundId SOUND_LAUGH1{21, "SOUND_LAUGH1"};
inline constexpr SoundId SOUND_CNO{22, "SOUND_CNO"};
inline constexpr SoundId SOUND_MEOW{23, "SOUND_MEOW"};
inline constexpr SoundId SOUND_CANGRY{24, "SOUND_CANGRY"};
inline constexpr SoundId SOUND_EAT{25, "SOUND_EAT"};
inline constexpr SoundId SOUND_WATER{26, "SOUND_WATER"};
inline constexpr SoundId SOUND_JUICE{27, "SOUND_JUICE"};
inline constexpr SoundId SOUND_TALK{28, "SOUND_TALK"};
inline constexpr SoundId SOUND_JUMP{29, "SOUND_JUMP"};
inline constexpr SoundId SOUND_BELL{30, "SOUND_BELL"};
inline constexpr SoundId SOUND_BATH{31, "SOUND_BATH"};
inline constexpr SoundId SOUND_TOY{32, "SOUND_TOY"};
inline constexpr SoundId SOUND_TURN{33, "SOUND_TURN"};
inline constexpr SoundId SOUND_SHAMPOO{34, "SOUND_SHAMPOO"};
// Two effect names, "walk" and "walk1", lead here, so stopping this id ends either of them.
inline constexpr SoundId SOUND_WALK{35, "SOUND_WALK"};
inline constexpr SoundId SOUND_GO{36, "SOUND_GO"};
inline constexpr SoundId SOUND_YAWN{37, "SOUND_YAWN"};
inline constexpr SoundId SOUND_GRR{38, "SOUND_GRR"};
inline constexpr SoundId SOUND_COMB{39, "SOUND_COMB"};
inline constexpr SoundId SOUND_DRYER{40, "SOUND_DRYER"};
inline constexpr SoundId SOUND_NAIL{41, "SOUND_NAIL"};
inline constexpr SoundId SOUND_BALL{42, "SOUND_BALL"};
inline constexpr SoundId SOUND_ANGRY{43, "SOUND_ANGRY"};
inline constexpr SoundId SOUND_SWIM{44, "SOUND_SWIM"};
inline constexpr SoundId SOUND_NO{45, "SOUND_NO"};
inline constexpr SoundId SOUND_BSHAKE{46, "SOUND_BSHAKE"};
inline constexpr SoundId SOUND_CSHAKE{47, "SOUND_CSHAKE"};
inline constexpr SoundId SOUND_HWATER{48, "SOUND_HWATER"};

SoundTable soundTable();

}  // namespace glowbox::whisko
