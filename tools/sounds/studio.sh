# The words that recipes are written in. A recipe writes bare mono samples to its output, so one command after
# another is one sound after another, and a pipe passes a sound on. EFFECT is any chain of SoX effects.

readonly rate=44100
readonly raw=(-t f32 -r "$rate" -c 1)

# --- Sources. Each peaks at -12 dBFS, so that they can be balanced against each other and stacked.

# take PACKAGE/FILE [EFFECT...]: a recording.
take() { sox -V1 -R "$recordings/$1" "${raw[@]}" - gain -12 channels 1 rate "$rate" highpass 70 | finish "${@:2}"; }

# synth SECONDS WAVE HERTZ [EFFECT...]
synth() { sox -R -r "$rate" -n "${raw[@]}" - synth "${@:1:3}" gain -12 | finish "${@:4}"; }

# noise SECONDS [EFFECT...]: pink noise.
noise() { synth "$1" pinknoise 0 "${@:2}"; }

# notes BANK:PRESET ABC [EFFECT...]: an instrument of the soundfonts, or `drums`. A plain note lasts 1/8 s.
notes() {
  local score instrument="%%MIDI control 0 ${1%:*}"$'\n'"%%MIDI program ${1#*:}"
  [[ $1 != drums ]] || instrument='%%MIDI channel 10'
  score=$(mktemp -p "$work")
  printf '%s\n' X:1 M:none L:1/16 Q:1/4=120 K:C "$instrument" '%%MIDI beat 90 90 90 1' "$2" >"$score"
  perform "$score" "$score"
  sox "$score.wav" "${raw[@]}" - remix - gain -n -12 reverse silence 1 0.01 -60d reverse | finish "${@:3}"
}

# --- Speech. One voice speaks every text; each speaker (assets/common/sounds/voices.sh) turns it into their own.

readonly lexicon=$tools/../../assets/common/sounds/lexicon.scm words=$tools/../../assets/common/sounds/words.txt

# spoken TEXT: the plain voice.
spoken() {
  local file
  file=$(mktemp -p "$work" --suffix=.wav)
  echo "$1" | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -eval "$lexicon" -o "$file"
  sox -R "$file" "${raw[@]}" - gain -6 rate "$rate" highpass 70 gain -n -12
}

# utter TEXT [EFFECT...]: for sounds that are no words ("Hmm?"), spelled in lexicon.scm.
utter() { spoken "$1" | as_speaker adult | finish "${@:2}"; }

# say TEXT [EFFECT...]: words of words.txt. Before the speaker changes it, the take is heard by a recogniser
# that knows only those words, so that a garbled one fails the build.
say() {
  local take heard
  take=$(mktemp -p "$work")
  spoken "$1" >"$take"
  heard=$(hear "$take")
  [[ $heard == "$(plain "$1")" ]] || echo "\"$1\" was heard as \"$heard\"" >&2
  as_speaker adult <"$take" | finish "${@:2}"
}

# as_speaker adult|child: a sound of the plain voice or of a child's recording, as the speaker of the recipe
# (voices.sh) says it.
as_speaker() {
  local -n shape=$1_voice
  if [[ ! -v shape ]]; then
    echo "no speaker says this as $1" >&2
    return 1
  fi
  if [[ -z $shape ]]; then cat; else voice $shape; fi
}

plain() { echo "$1" | tr -d '.,;:!?' | tr '[:upper:]' '[:lower:]'; }

# hear FILE: the words of words.txt that a recogniser makes of bare samples.
hear() {
  local grammar=$work/words.gram
  [[ -f $grammar ]] || {
    printf '#JSGF V1.0;\ngrammar words;\npublic <word> = '
    sed 's/#.*//; /^ *$/d' "$words" | while read -r text; do plain "$text"; done | paste -sd '|' | sed 's/|/ | /g'
    echo ';'
  } >"$grammar"
  sox "${raw[@]}" "$1" -t wav -r 16000 -b 16 "$1.wav"
  pocketsphinx_continuous -infile "$1.wav" -jsgf "$grammar" -logfn /dev/null
}

# voice THROAT SEMITONES TEMPO: another speaker. THROAT scales the formants and the pitch together, as a
# smaller or larger throat would, then the pitch alone moves by so many semitones and the tempo by TEMPO.
voice() {
  local sized
  sized=$(mktemp -p "$work")
  sox -R "${raw[@]}" - -t wav "$sized.wav" speed "$1" rate "$rate"
  # It reports its settings on stderr, so only a failure shows what it said.
  rubberband -q -3 -F -p "$2" -t "$(awk -v throat="$1" -v tempo="$3" 'BEGIN { print throat / tempo }')" \
    "$sized.wav" "$sized.out.wav" >"$sized.log" 2>&1 || { cat "$sized.log" >&2 && return 1; }
  sox -V1 -R "$sized.out.wav" "${raw[@]}" -
}

# crackle SECONDS PER_SECOND JITTER [EFFECT...]: clicks, evenly spaced (JITTER 0) or at random (1), for what
# ticks, crackles or rustles. Each click rings at the frequencies that filters leave it.
crackle() {
  awk -v seconds="$1" -v per_second="$2" -v jitter="$3" -v rate="$rate" -v seed="$(echo "$*" | cksum | cut -d' ' -f1)" \
    -f "$tools/crackle.awk" | sox -t dat - "${raw[@]}" - | finish "${@:4}"
}

# rest SECONDS
rest() { sox -r "$rate" -n "${raw[@]}" - trim 0 "$1"; }

# --- Treatments, for the right of a pipe.

# fx EFFECT...
fx() {
  sox -R "${raw[@]}" - "${raw[@]}" - "$@"
  cat >/dev/null # what a trim left unread
}

# finish [EFFECT...]: also rounds off both ends and brings the peak to that of a source.
finish() { fx "$@" fade h 0.002 reverse fade h 0.015 reverse gain -n -12; }

# swell IN OUT: fades in and out over so many seconds.
swell() { fx fade h "$1" reverse fade h "$2" reverse; }

# firm: presses down a sharp peak, which would otherwise keep a tap or a snip too quiet.
firm() { fx overdrive 18 0 | finish lowpass 7000; }

# lasting SECONDS: cuts or pads to that length.
lasting() { fx pad 0 "$1" | fx trim 0 "$1" reverse fade h 0.015 reverse; }

# glide SPEED...: plays at a speed that moves evenly through the given ones, which gives a voice its intonation.
glide() {
  sox "${raw[@]}" - -t dat - | awk -v speeds="$*" -v rate="$rate" -f "$tools/glide.awk" | sox -t dat - "${raw[@]}" -
}

# seamless: for a loop without a pause. Blends the last 0.2 s into the beginning.
seamless() {
  local whole
  whole=$(mktemp -p "$work")
  fx trim 0.02 reverse trim 0.02 fade q 0.2 reverse fade q 0.2 >"$whole"
  together <(fx reverse trim 0.2 reverse <"$whole") <(fx reverse trim 0 0.2 reverse <"$whole")
}

# together <(SOUND) <(SOUND)...: at the same time.
together() {
  local inputs=() sound
  for sound; do inputs+=(-v 1 "${raw[@]}" "$sound"); done
  sox -m "${inputs[@]}" "${raw[@]}" -
}

# --- Music.

# perform SCORE STEM: plays an ABC file to STEM.mid and STEM.wav.
perform() {
  abc2midi "$1" -o "$2.mid" | awk '/Error|Warning/' >&2
  fluidsynth -niq -g 0.4 -r "$rate" -O float -T wav -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.6 \
    -F "$2.float" "$soundfonts/FluidR3_GM.sf2" "$soundfonts/FluidR3_GS.sf2" "$2.mid" >&2
  sox -V1 -t wav "$2.float" -b 32 -e signed "$2.wav"
}

# tune NAME [once]: tunes/NAME.abc, in stereo. To loop, what rings on after the last bar is laid over the first.
tune() {
  local length
  perform "$tunes/$1.abc" "$work/tune"
  if [[ ${2:-} == once ]]; then
    sox "$work/tune.wav" -t f32 - reverse silence 1 0.01 -70d fade h 0.1 reverse
    return
  fi
  length=$(mftext "$work/tune.mid" | awk -v rate="$rate" -f "$tools/loop_length.awk")s
  sox "$work/tune.wav" "$work/padded.wav" pad 0 10
  sox "$work/padded.wav" "$work/bars.wav" trim 0 "$length"
  sox "$work/padded.wav" "$work/tail.wav" trim "$length" 4 fade h 0 4 1
  sox -m -v 1 "$work/bars.wav" -v 1 "$work/tail.wav" -t f32 -
}
