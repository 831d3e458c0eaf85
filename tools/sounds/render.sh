#!/bin/bash
# render.sh LIST OUTPUT SOUNDFONTS SPARE_CACHE LEVEL_TOOL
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

libraries=("$tools/recordings.sh" "$tools/studio.sh" "$tools"/../../assets/common/sounds/*.sh)
# Sourced one after another, a helper defined twice would quietly be the one read last, in every game.
twice=$(grep -HnoE '^[[:space:]]*[A-Za-z_][A-Za-z0-9_]*\(\)' "${libraries[@]}" | tr -d ' \t()' |
  awk -F: '{ where[$3] = where[$3] " " $1 ":" $2; count[$3]++ }
    END { for (name in count) if (count[name] > 1) print name " is defined more than once:" where[name] }')
[[ -z $twice ]] || { echo "$twice" >&2 && exit 1; }
for library in "${libraries[@]}"; do source "$library"; done
declare -A definitions
for word in $(compgen -A function); do definitions[$word]=$(declare -f "$word"); done

# Each level's loudness in LUFS, a mono sound counted as played on both speakers, and the ceiling of its true
# peak in dBTP. Sounds are levelled 1.5 dB under the ceiling, which leaves room for what the encoding adds.
declare -rA target_loudness=([music]=-24 [effect]=-20 [soft]=-24 [ambience]=-28)
declare -rA peak_ceiling=([music]=-9 [effect]=-7 [soft]=-9 [ambience]=-12)
readonly level_tool=$5 measure_tool=$(dirname "$5")/measure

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

# record KIND RECIPE: makes sound.ogg in the work folder, and its loudness, true peak and limiting in levels.
record() {
  local channels=1 peak
  [[ $2 != tune\ * ]] || channels=2
  [[ -n ${target_loudness[$1]:-} ]] || { echo "there is no level $1" && return 1; }
  eval "$2" >"$work/sound.f32"
  "$level_tool" "${target_loudness[$1]}" "$(awk "BEGIN { print ${peak_ceiling[$1]} - 1.5 }")" "$channels" "$work/levels" \
    <"$work/sound.f32" >"$work/levelled.f32"
  sox -t f32 -r "$rate" -c "$channels" "$work/levelled.f32" -C 4 "$work/sound.ogg"
  # The encoding may still push a sharp sound's peak over the ceiling: then it is encoded again, that much softer.
  peak=$(sox "$work/sound.ogg" -t f32 - | "$measure_tool" "$channels" | cut -d' ' -f2)
  if awk "BEGIN { exit !($peak > ${peak_ceiling[$1]} - 0.2) }"; then
    sox -t f32 -r "$rate" -c "$channels" "$work/levelled.f32" -C 4 "$work/sound.ogg" \
      gain "$(awk "BEGIN { print ${peak_ceiling[$1]} - 0.4 - $peak }")"
  fi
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
    mv "$work/levels" "${kept%.ogg}.levels"
    mv "$work/sound.ogg" "$kept"
  fi
  cp "$kept" "$output/$2.ogg"
}

mkdir -p "$output" "$store"
fetch_recordings
studio_hash=$(cat "$tools"/*.sh "$tools"/*.awk "$tools"/*.cpp "$tools"/../../assets/common/sounds/{lexicon.scm,words.txt} \
  "$recordings"/*/version | sha1sum)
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
