/*
 * Names the ids by which this game's code plays and stops music and sounds, and declares the table
 * that gives them their clips. An id pairs a number with its own constant's name as text. The
 * constants are inline, so several source files can include them and still share one object per
 * id.
 */
#pragma once

#include "sound/sound_table.h"

namespace glowbox::lorikin {

// Music numbers run from 0 to 7, and sound numbers start at 0 again. The separate types MusicId
// and SoundId keep MUSIC_WELCOME and SOUND_WATCH, both number 0, from being mixed up.
inline constexpr MusicId MUSIC_WELCOME{0, "MUSIC_WELCOME"};
inline constexpr MusicId MUSIC_INGAME1{1, "MUSIC_INGAME1"};
inline constexpr MusicId MUSIC_INGAME2{2, "MUSIC_INGAME2"};
inline constexpr MusicId MUSIC_INGAME3{3, "MUSIC_INGAME3"};
inline constexpr MusicId MUSIC_INGAME4{4, "MUSIC_INGAME4"};
inline constexpr MusicId MUSIC_YOUWIN{5, "MUSIC_YOUWIN"};
inline constexpr MusicId MUSIC_GAMEOVER{6, "MUSIC_GAMEOVER"};
// The one music whose row does not loop; the level step plays it together with the result panel.
inline constexpr MusicId MUSIC_LEVELUP{7, "MUSIC_LEVELUP"};

// Numbers run from 0 to 49 without gaps, in the same order as the rows of soundTable(). A new
// sound would take 50, repeat its constant's name as text like the others, and need a row in the
// table as well.
inline constexpr SoundId SOUND_WATCH{0, "SOUND_WATCH"};
inline constexpr SoundId SOUND_TENSED{1, "SOUND_TENSED"};
inline constexpr SoundId SOUND_CRY{2, "SOUND_CRY"};
inline constexpr SoundId SOUND_CLAP{3, "SOUND_CLAP"};
inline constexpr SoundId SOUND_LAUGH{4, "SOUND_LAUGH"};
inline constexpr SoundId SOUND_SOB{5, "SOUND_SOB"};
inline constexpr SoundId SOUND_CLICK{6, "SOUND_CLICK"};
inline constexpr SoundId SOUND_DROP{7, "SOUND_DROP"};
inline constexpr SoundId SOUND_FLY{8, "SOUND_FLY"};
inline constexpr SoundId SOUND_BANGRY{9, "SOUND_BANGRY"};
inline constexpr SoundId SOUND_BYES{10, "SOUND_BYES"};
inline constexpr SoundId SOUND_BNO{11, "SOUND_BNO"};
inline constexpr SoundId SOUND_MLAUGH{12, "SOUND_MLAUGH"};
inline constexpr SoundId SOUND_DTENSE{13, "SOUND_DTENSE"};
inline constexpr SoundId SOUND_BARK{14, "SOUND_BARK"};
inline constexpr SoundId SOUND_EAT{15, "SOUND_EAT"};
inline constexpr SoundId SOUND_JUMP{16, "SOUND_JUMP"};
inline constexpr SoundId SOUND_DRINK{17, "SOUND_DRINK"};
inline constexpr SoundId SOUND_TALK{18, "SOUND_TALK"};
inline constexpr SoundId SOUND_DRAWER{19, "SOUND_DRAWER"};
inline constexpr SoundId SOUND_DUSTBIN{20, "SOUND_DUSTBIN"};
inline constexpr SoundId SOUND_WINDOW{21, "SOUND_WINDOW"};
inline constexpr SoundId SOUND_AIR{22, "SOUND_AIR"};
inline constexpr SoundId SOUND_HURT{23, "SOUND_HURT"};
inline constexpr SoundId SOUND_SHOCK{24, "SOUND_SHOCK"};
inline constexpr SoundId SOUND_WOUND{25, "SOUND_WOUND"};
inline constexpr SoundId SOUND_SHAMPOO{26, "SOUND_SHAMPOO"};
inline constexpr SoundId SOUND_SPRAY{27, "SOUND_SPRAY"};
inline constexpr SoundId SOUND_DRYER{28, "SOUND_DRYER"};
inline constexpr SoundId SOUND_COMB{29, "SOUND_COMB"};
inline constexpr SoundId SOUND_KISS{30, "SOUND_KISS"};
inline constexpr SoundId SOUND_SPLASH{31, "SOUND_SPLASH"};
inline constexpr SoundId SOUND_CHUTKI{32, "SOUND_CHUTKI"};
inline constexpr SoundId SOUND_JUICE{33, "SOUND_JUICE"};
inline constexpr SoundId SOUND_FISH{34, "SOUND_FISH"};
inline constexpr SoundId SOUND_SWITCHON{35, "SOUND_SWITCHON"};
inline constexpr SoundId SOUND_DOPEN{36, "SOUND_DOPEN"};
inline constexpr SoundId SOUND_DCLOSE{37, "SOUND_DCLOSE"};
inline constexpr SoundId SOUND_LOVE{38, "SOUND_LOVE"};
inline constexpr SoundId SOUND_HIT{39, "SOUND_HIT"};
inline constexpr SoundId SOUND_BTENSE{40, "SOUND_BTENSE"};
inline constexpr SoundId SOUND_BSOB{41, "SOUND_BSOB"};
inline constexpr SoundId SOUND_MOUSEOVER{42, "SOUND_MOUSEOVER"};
inline constexpr SoundId SOUND_SELECTION{43, "SOUND_SELECTION"};
inline constexpr SoundId SOUND_CHIRP{44, "SOUND_CHIRP"};
inline constexpr SoundId SOUND_BHAPPY{45, "SOUND_BHAPPY"};
inline constexpr SoundId SOUND_FOOD{46, "SOUND_FOOD"};
inline constexpr SoundId SOUND_AFRAID{47, "SOUND_AFRAID"};
inline constexpr SoundId SOUND_SHIVER{48, "SOUND_SHIVER"};
inline constexpr SoundId SOUND_SHAKEWATER{49, "SOUND_SHAKEWATER"};

// Built afresh and returned by value on a call; the ids above carry no clip name themselves.
SoundTable soundTable();

}  // namespace glowbox::lorikin
