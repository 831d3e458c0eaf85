/*
 * Gives each tune and sound effect of the dolphin game a constant that pairs its number with its
 * own name as text. The show levels' effect table maps short names onto these constants, clips
 * play those short names, and some code stops a sound by its constant directly. Tunes and effects
 * are numbered apart, both from 0, so a number alone does not tell which is meant. Being inline
 * constexpr, the constants can be included in many source files without clashing.
 */
#pragma once

#include "sound/sound_table.h"

namespace glowbox::splasha {

// The dolphin show's sounds, numbered as the game numbers them. Level 4's tune came last, after the win and
// game-over tunes.

inline constexpr MusicId MUSIC_WELCOME{0, "MUSIC_WELCOME"};
// For the first three in-game tunes the id equals the digit in the name; the fourth breaks this
// with 6, so an id must not be worked out from a level number.
inline constexpr MusicId MUSIC_INGAME1{1, "MUSIC_INGAME1"};
inline constexpr MusicId MUSIC_INGAME2{2, "MUSIC_INGAME2"};
inline constexpr MusicId MUSIC_INGAME3{3, "MUSIC_INGAME3"};
inline constexpr MusicId MUSIC_YOUWIN{4, "MUSIC_YOUWIN"};
inline constexpr MusicId MUSIC_GAMEOVER{5, "MUSIC_GAMEOVER"};
inline constexpr MusicId MUSIC_INGAME4{6, "MUSIC_INGAME4"};

// The effects run from 0 to 93 without a gap or a repeat; a new one must not reuse a number, and
// its text must match its constant.
inline constexpr SoundId SOUND_WATCH{0, "SOUND_WATCH"};
// Stopped by constant together with SOUND_WATCH in the show's loop-sound check, whereas the cry
// and sob there go through the names stopCry and stopSob.
inline constexpr SoundId SOUND_TENSED{1, "SOUND_TENSED"};
inline constexpr SoundId SOUND_CRY{2, "SOUND_CRY"};
inline constexpr SoundId SOUND_CLAP{3, "SOUND_CLAP"};
inline constexpr SoundId SOUND_LAUGH{4, "SOUND_LAUGH"};
inline constexpr SoundId SOUND_SOB{5, "SOUND_SOB"};
inline constexpr SoundId SOUND_CLICK{6, "SOUND_CLICK"};
inline constexpr SoundId SOUND_DROP{7, "SOUND_DROP"};
inline constexpr SoundId SOUND_MOUSEOVER{8, "SOUND_MOUSEOVER"};
inline constexpr SoundId SOUND_SELECTION{9, "SOUND_SELECTION"};
inline constexpr SoundId SOUND_APPEAR{10, "SOUND_APPEAR"};
inline constexpr SoundId SOUND_OK{11, "SOUND_OK"};
inline constexpr SoundId SOUND_LAUGHASHLEY{12, "SOUND_LAUGHASHLEY"};
inline constexpr SoundId SOUND_LAUGHMOM{13, "SOUND_LAUGHMOM"};
inline constexpr SoundId SOUND_LAUGHDAD{14, "SOUND_LAUGHDAD"};
inline constexpr SoundId SOUND_TALK{15, "SOUND_TALK"};
inline constexpr SoundId SOUND_NOBABY{16, "SOUND_NOBABY"};
inline constexpr SoundId SOUND_SORRY{17, "SOUND_SORRY"};
inline constexpr SoundId SOUND_YESLOUD{18, "SOUND_YESLOUD"};
inline constexpr SoundId SOUND_ASHLEYOK{19, "SOUND_ASHLEYOK"};
inline constexpr SoundId SOUND_BABYHURRAY{20, "SOUND_BABYHURRAY"};
// Has a stop in the show levels' table, as the mom's clap and the group's yeah do; the crowd's
// clap at 84 has none there.
inline constexpr SoundId SOUND_GROUPCLAP{21, "SOUND_GROUPCLAP"};
inline constexpr SoundId SOUND_KISS{22, "SOUND_KISS"};
inline constexpr SoundId SOUND_THANKYOU{23, "SOUND_THANKYOU"};
inline constexpr SoundId SOUND_KNOCK{24, "SOUND_KNOCK"};
inline constexpr SoundId SOUND_CHUTKI{25, "SOUND_CHUTKI"};
inline constexpr SoundId SOUND_ALLSCARED{26, "SOUND_ALLSCARED"};
inline constexpr SoundId SOUND_MAMCLAP{27, "SOUND_MAMCLAP"};
inline constexpr SoundId SOUND_GROUPYEAH{28, "SOUND_GROUPYEAH"};
inline constexpr SoundId SOUND_WOW{29, "SOUND_WOW"};
// Played under the short name camera, on frame 7 of Lumi's photo pose.
inline constexpr SoundId SOUND_CAM{30, "SOUND_CAM"};
inline constexpr SoundId SOUND_JUMP{31, "SOUND_JUMP"};
inline constexpr SoundId SOUND_MOMNO{32, "SOUND_MOMNO"};
// Serves two throws: the instructor's rings and the toss of the fish.
inline constexpr SoundId SOUND_THROWRING{33, "SOUND_THROWRING"};
inline constexpr SoundId SOUND_RINGSPLASH{34, "SOUND_RINGSPLASH"};
// One of several ambience ids; the show table gives this one and the river's a short name and a
// stop.
inline constexpr SoundId SOUND_CROWDAMBIENCE{35, "SOUND_CROWDAMBIENCE"};
// The short name differs here: waterTouchSplash.
inline constexpr SoundId SOUND_TOUCHSPLASH{36, "SOUND_TOUCHSPLASH"};
inline constexpr SoundId SOUND_RINGJUMP{37, "SOUND_RINGJUMP"};
inline constexpr SoundId SOUND_SOBASHLEY{38, "SOUND_SOBASHLEY"};
inline constexpr SoundId SOUND_SECURITYNO{39, "SOUND_SECURITYNO"};
inline constexpr SoundId SOUND_TENSEASHLEY{40, "SOUND_TENSEASHLEY"};
inline constexpr SoundId SOUND_ASHYUMMY{41, "SOUND_ASHYUMMY"};
inline constexpr SoundId SOUND_AMBIENCE{42, "SOUND_AMBIENCE"};
inline constexpr SoundId SOUND_LEVELUP{43, "SOUND_LEVELUP"};
inline constexpr SoundId SOUND_BABYSCARED{44, "SOUND_BABYSCARED"};
inline constexpr SoundId SOUND_ASHHI{45, "SOUND_ASHHI"};
inline constexpr SoundId SOUND_DADYUMMY{46, "SOUND_DADYUMMY"};
inline constexpr SoundId SOUND_DADOK{47, "SOUND_DADOK"};
inline constexpr SoundId SOUND_ASHTHANKYOU{48, "SOUND_ASHTHANKYOU"};
inline constexpr SoundId SOUND_ASHHURRAY{49, "SOUND_ASHHURRAY"};
inline constexpr SoundId SOUND_ASHNEGATIVE{50, "SOUND_ASHNEGATIVE"};
// Used for the seven bounces of the ball game and again when that clip ends.
inline constexpr SoundId SOUND_BALLONE{51, "SOUND_BALLONE"};
inline constexpr SoundId SOUND_BALLTWO{52, "SOUND_BALLTWO"};
// Known to the clips as comeUpSound and shared by the dolphins' rises, jumps and dances.
inline constexpr SoundId SOUND_COMEUP{53, "SOUND_COMEUP"};
// Started on the first pass of dolly1's dance and stopped when its loop is left, so it needs the
// stop name stopPlayRing1.
inline constexpr SoundId SOUND_PLAYRING1{54, "SOUND_PLAYRING1"};
inline constexpr SoundId SOUND_PLAYRING2{55, "SOUND_PLAYRING2"};
inline constexpr SoundId SOUND_DIALLOVABLE{56, "SOUND_DIALLOVABLE"};
inline constexpr SoundId SOUND_DIALADORABLE{57, "SOUND_DIALADORABLE"};
inline constexpr SoundId SOUND_CUTE{58, "SOUND_CUTE"};
inline constexpr SoundId SOUND_DIALHIDOLPHY{59, "SOUND_DIALHIDOLPHY"};
inline constexpr SoundId SOUND_KNOCKGLASS{60, "SOUND_KNOCKGLASS"};
inline constexpr SoundId SOUND_TICKET{61, "SOUND_TICKET"};
inline constexpr SoundId SOUND_TYPINGSOUND{62, "SOUND_TYPINGSOUND"};
inline constexpr SoundId SOUND_DIALDARLING{63, "SOUND_DIALDARLING"};
inline constexpr SoundId SOUND_DIALINSIDE{64, "SOUND_DIALINSIDE"};
inline constexpr SoundId SOUND_SLIDE{65, "SOUND_SLIDE"};
// This and the next three are the instructor's lines; their short names start with dial_, which
// these constants lack.
inline constexpr SoundId SOUND_AWESOME{66, "SOUND_AWESOME"};
inline constexpr SoundId SOUND_BRAVO{67, "SOUND_BRAVO"};
inline constexpr SoundId SOUND_SUPERB{68, "SOUND_SUPERB"};
inline constexpr SoundId SOUND_WELCOME{69, "SOUND_WELCOME"};
inline constexpr SoundId SOUND_BABYYESPLAIN{70, "SOUND_BABYYESPLAIN"};
inline constexpr SoundId SOUND_ASHYES{71, "SOUND_ASHYES"};
inline constexpr SoundId SOUND_SHOUT2{72, "SOUND_SHOUT2"};
inline constexpr SoundId SOUND_EAT{73, "SOUND_EAT"};
inline constexpr SoundId SOUND_MOMEAT{74, "SOUND_MOMEAT"};
inline constexpr SoundId SOUND_GONEAR{75, "SOUND_GONEAR"};
inline constexpr SoundId SOUND_CHAIR{76, "SOUND_CHAIR"};
inline constexpr SoundId SOUND_DIALCOMEON{77, "SOUND_DIALCOMEON"};
inline constexpr SoundId SOUND_RIDESPLASH{78, "SOUND_RIDESPLASH"};
inline constexpr SoundId SOUND_AMBIENCESTEP2{79, "SOUND_AMBIENCESTEP2"};
inline constexpr SoundId SOUND_SPIN{80, "SOUND_SPIN"};
inline constexpr SoundId SOUND_DIALDOLPHY2{81, "SOUND_DIALDOLPHY2"};
inline constexpr SoundId SOUND_DIALMOMYES{82, "SOUND_DIALMOMYES"};
inline constexpr SoundId SOUND_RIVERAMBIENCE{83, "SOUND_RIVERAMBIENCE"};
inline constexpr SoundId SOUND_CROWDCLAP{84, "SOUND_CROWDCLAP"};
inline constexpr SoundId SOUND_DTEASE{85, "SOUND_DTEASE"};
inline constexpr SoundId SOUND_DIALLETSEAT{86, "SOUND_DIALLETSEAT"};
inline constexpr SoundId SOUND_DIALPOPCORN{87, "SOUND_DIALPOPCORN"};
inline constexpr SoundId SOUND_SPINNEW{88, "SOUND_SPINNEW"};
// The highest id that the show levels' own table uses.
inline constexpr SoundId SOUND_SHAKESPLASH{89, "SOUND_SHAKESPLASH"};
inline constexpr SoundId SOUND_TEASE{90, "SOUND_TEASE"};
inline constexpr SoundId SOUND_STAR1{91, "SOUND_STAR1"};
inline constexpr SoundId SOUND_STAR2{92, "SOUND_STAR2"};
// The last id, which makes 94 effects in all; the next free number is 94.
inline constexpr SoundId SOUND_STAR3{93, "SOUND_STAR3"};

// Only declared here, so a change to the table's contents does not touch the files that use the
// ids alone.
SoundTable soundTable();

}  // namespace glowbox::splasha
