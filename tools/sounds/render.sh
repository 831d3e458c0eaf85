#!/bin/bash
# render.sh LIST OUTPUT SOUNDFONTS SPARE_CACHE
#
# Renders each line of a game's sound list to OUTPUT/<name>.ogg. A sound is kept in the user's cache (or, where
# that cannot be written, in SPARE_CACHE) under a hash of all that goes into it, so only what changed is rendered.
set -euo pipefail
export LC_ALL=C

readonly list=$1 output=$2 soundfonts=$3
tools=$(dirname "$(realpath "$0")")
tunes=$(dirname "$list")/tunes
readonly jobs=4

cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/glowbox
{ mkdir -p "$cache" && [[ -w $cache ]]; } 2>/dev/null || cache=$4/cache
readonly recordings=$cache/recordings store=$cache/sounds

source "$tools/recordings.sh"
source "$tools/studio.sh"
for library in "$tools"/../../assets/common/sounds/*.sh; do source "$library"; done
declare -A definitions
for word in $(compgen -A function); do definitions[$word]=$(declare -f "$word"); done

# In dBFS: the RMS of the whole sound, and the most that its loudest moment may reach.
declare -rA average_level=([music]=-26 [effect]=-22 [soft]=-26 [ambience]=-30)
declare -rA loudest_level=([music]=-18 [effect]=-19 [soft]=-22 [ambience]=-26)
readonly peak_level=-9 silence_level=-70

# Prints the recipe and, once each, every function and tune that it draws on.
ingredients() {
  local word
  echo "$1"
  for word in ${1//[^A-Za-z0-9_-]/ }; do
    [[ -z ${seen[$word]:-} ]] || continue
    seen[$word]=yes
    if [[ ${definitions[$word]:-} ]]; then ingredients "${definitions[$word]}"; fi
    if [[ -f $tunes/$word.abc ]]; then cat "$tunes/$word.abc"; fi
  done
}

# measure FILE 'RMS lev' [EFFECT...]
measure() { sox "$1" -n "${@:3}" stats -w 0.1 2>&1 | awk -v row="^$2 dB" '$0 ~ row { print $4 }'; }

# levelling_gain FILE KIND: the largest gain that keeps to all three limits.
levelling_gain() {
  awk -v average="$(measure "$1" 'RMS lev')" -v loudest="$(measure "$1" 'RMS Pk' pad 1 1)" \
    -v peak="$(measure "$1" 'Pk lev')" "
    function min(a, b) { return a < b ? a : b }
    BEGIN {
      if (average !~ /[0-9]/ || average < $silence_level) { print \"it is silent\" > \"/dev/stderr\"; exit 1 }
      print min(min(${average_level[$2]} - average, ${loudest_level[$2]} - loudest), $peak_level - peak)
    }"
}

# record KIND RECIPE: makes sound.ogg in the work folder.
record() {
  local channels=1 gain
  [[ $2 != tune\ * ]] || channels=2
  eval "$2" | sox -t f32 -r "$rate" -c "$channels" - "$work/sound.wav"
  gain=$(levelling_gain "$work/sound.wav" "$1")
  sox -R "$work/sound.wav" -C 4 "$work/sound.ogg" gain "$gain"
}

# render LINE_NUMBER NAME KIND RECIPE
render() {
  local -A seen=()
  local kept
  kept=$store/$({ echo "$studio_hash $3"; ingredients "$4"; } | sha1sum | cut -c-40).ogg
  if [[ ! -f $kept ]]; then
    work=$(mktemp -d -p "$store")
    trap 'rm -rf "$work"' EXIT
    # The tools report many faults only in words, so any complaint counts as a failure.
    (record "$3" "$4") 2>"$work/complaints" &
    if ! wait $! || [[ -s $work/complaints ]]; then
      echo "$list:$1: cannot render $2 ($4):" >&2
      cat "$work/complaints" >&2
      exit 1
    fi
    mv "$work/sound.ogg" "$kept"
  fi
  cp "$kept" "$output/$2.ogg"
}

mkdir -p "$output" "$store"
fetch_recordings
studio_hash=$(cat "$tools"/*.sh "$tools"/*.awk "$recordings"/*/version | sha1sum)
rm -f "$output"/*.ogg

names=()
line=0
while read -r name kind recipe || [[ $name ]]; do
  line=$((line + 1))
  [[ $name && $name != \#* ]] || continue
  names+=("$name")
  (($(jobs -pr | wc -l) < jobs)) || wait -n || true
  render "$line" "$name" "$kind" "$recipe" </dev/null &
done <"$list"
wait

for name in "${names[@]}"; do [[ -f $output/$name.ogg ]] || exit 1; done
