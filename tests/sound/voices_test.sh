#!/bin/bash
# voices_test.sh [VOICES]: every two children lie 3 semitones or 10% of throat apart, both as they speak and as a
# child's recording becomes theirs, and no two of them laugh or sob in the same takes.
set -eu
source "${1:-$(dirname "$0")/../../assets/common/sounds/voices.sh}"

# THROAT SEMITONES TEMPO for speech and for recordings (an empty shape leaves the sound as it is), then the takes.
shape() { echo "${adult_voice:-1 0 1} ${child_voice:-1 0 1} ${laughs:--} ${sobs:--}"; }

for child in "${children[@]}"; do echo "$child $("$child" shape)"; done | awk '
  function apart(throat1, semitones1, throat2, semitones2) {
    pitch = 12 * log(throat1 / throat2) / log(2) + semitones1 - semitones2
    return pitch >= 3 - 1e-9 || -pitch >= 3 - 1e-9 || throat1 / throat2 >= 1.1 - 1e-9 || throat2 / throat1 >= 1.1 - 1e-9
  }
  { line[NR] = $0 }
  END {
    if (NR < 2) { print "there are no children to tell apart"; exit 1 }
    for (i = 1; i <= NR; ++i) for (j = i + 1; j <= NR; ++j) {
      split(line[i], a); split(line[j], b)
      if (!apart(a[2], a[3], b[2], b[3])) { print a[1] " and " b[1] " speak too much alike"; failed = 1 }
      if (!apart(a[5], a[6], b[5], b[6])) { print a[1] " and " b[1] " laugh and cry too much alike"; failed = 1 }
      if (a[8] == b[8]) { print a[1] " and " b[1] " laugh in the same takes"; failed = 1 }
      if (a[9] == b[9]) { print a[1] " and " b[1] " sob in the same takes"; failed = 1 }
    }
    exit failed
  }'
