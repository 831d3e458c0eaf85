/*
 * Names the music tracks and sound effects by typed ids, and declares the table that binds them to
 * recordings. An id holds a number and its own name as text; two ids of one kind with the same
 * number could not be told apart by it. Music and sounds are numbered separately, each from 0, so
 * a number means nothing without its kind.
 */
#pragma once

#include "sound/sound_table.h"

namespace glowbox::romparoo {

// inline constexpr gives one shared object across the sources that include this header, ready at
// compile time.
inline constexpr MusicId MUSIC_WELCOME{0, "MUSIC_WELCOME"};
inline constexpr MusicId MUSIC_INGAME1{1, "MUSIC_INGAME1"};
inline constexpr MusicId MUSIC_INGAME2{2, "MUSIC_INGAME2"};
inline constexpr MusicId MUSIC_INGAME3{3, "MUSIC_INGAME3"};
inline constexpr MusicId MUSIC_INGAME4{4, "MUSIC_INGAME4"};
inline constexpr MusicId MUSIC_YOUWIN{5, "MUSIC_YOUWIN"};
inline constexpr MusicId MUSIC_GAMEOVER{6, "MUSIC_GAMEOVER"};

inline constexpr SoundId SOUND_WATCH{0, "SOUND_WATCH"};
inline constexpr SoundId SOUND_TENSED{1, "SOUND_TENSED"};
// Loops in the table, so a level ends it with stopSob; SOUND_CRY has stopCry in the same way.
inline constexpr SoundId SOUND_SOB{2, "SOUND_SOB"};
inline constexpr SoundId SOUND_CRY{3, "SOUND_CRY"};
inline constexpr SoundId SOUND_CLAP{4, "SOUND_CLAP"};
inline constexpr SoundId SOUND_LAUGH{5, "SOUND_LAUGH"};
inline constexpr SoundId SOUND_TALK{6, "SOUND_TALK"};
inline constexpr SoundId SOUND_EAT{7, "SOUND_EAT"};
inline constexpr SoundId SOUND_MILK{8, "SOUND_MILK"};
inline constexpr SoundId SOUND_NO{9, "SOUND_NO"};
inline constexpr SoundId SOUND_CLICK{10, "SOUND_CLICK"};
inline constexpr SoundId SOUND_DROP{11, "SOUND_DROP"};
inline constexpr SoundId SOUND_DOORO{12, "SOUND_DOORO"};
inline constexpr SoundId SOUND_DOORC{13, "SOUND_DOORC"};
inline constexpr SoundId SOUND_SWICHON{14, "SOUND_SWICHON"};
inline constexpr SoundId SOUND_SHOCK{15, "SOUND_SHOCK"};
inline constexpr SoundId SOUND_DOORBELL{16, "SOUND_DOORBELL"};
inline constexpr SoundId SOUND_GN{17, "SOUND_GN"};
inline constexpr SoundId SOUND_SPRAY{18, "SOUND_SPRAY"};
inline constexpr SoundId SOUND_BALL{19, "SOUND_BALL"};
inline constexpr SoundId SOUND_JUMP{20, "SOUND_JUMP"};
inline constexpr SoundId SOUND_APPEAR{21, "SOUND_APPEAR"};
inline constexpr SoundId SOUND_JUMPF{22, "SOUND_JUMPF"};
inline constexpr SoundId SOUND_SPLASH{23, "SOUND_SPLASH"};
inline constexpr SoundId SOUND_DRINK{24, "SOUND_DRINK"};
// The four ids from here play bunny recordings, 29 to 34 the cat's and 35 to 37 the bird's.
inline constexpr SoundId SOUND_SOBR{25, "SOUND_SOBR"};
inline constexpr SoundId SOUND_LAUGHR{26, "SOUND_LAUGHR"};
inline constexpr SoundId SOUND_NOR{27, "SOUND_NOR"};
inline constexpr SoundId SOUND_EATR{28, "SOUND_EATR"};
inline constexpr SoundId SOUND_WATCHC{29, "SOUND_WATCHC"};
inline constexpr SoundId SOUND_ANGRYC{30, "SOUND_ANGRYC"};
inline constexpr SoundId SOUND_NOC{31, "SOUND_NOC"};
inline constexpr SoundId SOUND_LAUGHC{32, "SOUND_LAUGHC"};
inline constexpr SoundId SOUND_EATC{33, "SOUND_EATC"};
inline constexpr SoundId SOUND_DRINKC{34, "SOUND_DRINKC"};
inline constexpr SoundId SOUND_LAUGHB{35, "SOUND_LAUGHB"};
inline constexpr SoundId SOUND_ANGRYB{36, "SOUND_ANGRYB"};
inline constexpr SoundId SOUND_SINGB{37, "SOUND_SINGB"};
inline constexpr SoundId SOUND_SHAKE{38, "SOUND_SHAKE"};
inline constexpr SoundId SOUND_PIANO{39, "SOUND_PIANO"};
inline constexpr SoundId SOUND_DRUM{40, "SOUND_DRUM"};
// The B2 set of four comes before the B1 set and in the same order, so a B1 id is the B2 number
// plus 4: SOUND_SOBB2 is 43 and SOUND_SOBB1 is 47.
inline constexpr SoundId SOUND_WATCHB2{41, "SOUND_WATCHB2"};
inline constexpr SoundId SOUND_TENSEDB2{42, "SOUND_TENSEDB2"};
inline constexpr SoundId SOUND_SOBB2{43, "SOUND_SOBB2"};
inline constexpr SoundId SOUND_LAUGHB2{44, "SOUND_LAUGHB2"};
inline constexpr SoundId SOUND_WATCHB1{45, "SOUND_WATCHB1"};
inline constexpr SoundId SOUND_TENSEDB1{46, "SOUND_TENSEDB1"};
inline constexpr SoundId SOUND_SOBB1{47, "SOUND_SOBB1"};
inline constexpr SoundId SOUND_LAUGHB1{48, "SOUND_LAUGHB1"};
inline constexpr SoundId SOUND_MEOWC{49, "SOUND_MEOWC"};
inline constexpr SoundId SOUND_HI{50, "SOUND_HI"};
inline constexpr SoundId SOUND_HIB1{51, "SOUND_HIB1"};
inline constexpr SoundId SOUND_HIB2{52, "SOUND_HIB2"};
inline constexpr SoundId SOUND_CATSLEEP{53, "SOUND_CATSLEEP"};
// The numbers step from 53 to 55, so the 58 ids here reach up to 58, and an array indexed by them
// needs 59 places.
inline constexpr SoundId SOUND_THANX{55, "SOUND_THANX"};
inline constexpr SoundId SOUND_EATB{56, "SOUND_EATB"};
inline constexpr SoundId SOUND_PAPERC{57, "SOUND_PAPERC"};
inline constexpr SoundId SOUND_SINGCH{58, "SOUND_SINGCH"};

// Builds a new table on each call, so a caller keeps the result if it needs it again.
SoundTable soundTable();

}  // namespace glowbox::romparoo
