#pragma once

#include <string>

#include "levels/effects.h"
#include "levels/mood.h"
#include "sounds.h"

// How Lumi and the kitten take being kept waiting, as far as the levels agree.
namespace glowbox::whisko {

inline const SoundGroup kCatComplaints{SOUND_CANGRY, SOUND_WATCH1};

// A family is the number on the labels of one way of standing: "normal1", "tense1", "sobbing1". "Up" is
// hers with both arms raised, to be picked up and carried.

// With time. With nothing in her hands she first watches.
inline const MoodTable kLumiFrets{
    {"normal", "watch", "watch"},  {"watch", "tense", "tense"},  {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"}, {"crying", "sobbing", "sob"},
};
inline MoodTable lumiFrets(const std::string& family) {
  return {{"normal" + family, "tense" + family, "tense"},
          {"tense" + family, "sobbing" + family, "sob"},
          {"sobbing" + family, "tense" + family, "tense"}};
}
inline const MoodTable kCatFrets{{"normal", "watch", "watch1"}, {"watch", "angry", "cAngry"}};

// After a wrong press
inline MoodTable lumiUpset(const std::string& family = "") {
  return {{"normal" + family, "tense" + family, "tense"},
          {"watch" + family, "tense" + family, "tense"},
          {"tense" + family, "sobbing" + family, "sob"}};
}
inline const MoodTable kCatUpset{{"normal", "angry", "cAngry"}, {"watch", "angry", "cAngry"}};

}  // namespace glowbox::whisko
